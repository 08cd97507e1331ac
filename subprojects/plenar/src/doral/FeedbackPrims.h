#pragma once
// What the PostScript and SVG exporters share: drawing targets that let
// OpenGL transform and clip in feedback mode and write what comes back. The
// batch operations, the 2-D frame and the object-coordinate text go through
// the exporter's own polyline, polygon and stroke; the primitives that have
// no form in a file throw std::logic_error "not implemented".
#include "Prims.h"

#include <vector>

namespace plenar {

class FeedbackPrims : public Prims {
public:
  using Prims::Prims;

  void vdc_polyline(const CoordsArray& points) override;
  void multipolyline(std::span<const CoordsArray> lines, std::span<const Color> colors) override;
  void multipolygon(std::span<const CoordsArray> polygons, std::span<const Color> colors) override;
  void triangle_strip(const CoordsArray& points, const Color& color) override;
  // The frame as one line strip through the five corners.
  void bounding_box(const Bounds2d& box) override;
  void bounding_box(const Bounds3d& box) override;
  // (x, y) are object coordinates here.
  void stroke(double x, double y, const std::string& text, unsigned size, Graphics::TextPosition position) override;
  using Prims::stroke;

  // The point records of the visible points, and the number of floats.
  std::vector<float> get_feedback(const CoordsArray& points, unsigned long& count);
};

}  // namespace plenar
