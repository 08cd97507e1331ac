/*
 * Breaks batches, the 2-D frame and positioned text down into single polyline, polygon and stroke
 * calls, so that an exporter drawing those gets the rest; forms without such a breakdown throw.
 */
#include "FeedbackPrims.h"

#include "Feedback.h"

#include <array>
#include <stdexcept>

namespace plenar {

// Identity matrices with clipping suspended around the (virtual) polyline.
void FeedbackPrims::vdc_polyline(const CoordsArray& points) { Prims::vdc_polyline(points); }

// Colour i belongs to line i, so colors needs at least as many entries as lines.
void FeedbackPrims::multipolyline(std::span<const CoordsArray> lines, std::span<const Color> colors) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    line_color(colors[i]);
    polyline(lines[i]);
  }
}

void FeedbackPrims::multipolygon(std::span<const CoordsArray> polygons, std::span<const Color> colors) {
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    line_color(colors[i]);
    fill_color(colors[i]);
    polygon(polygons[i]);
  }
}

void FeedbackPrims::bounding_box(const Bounds2d& b) {
  // The first corner comes again to close the strip: a 2 by 1 box at the origin gives (0,0),
  // (2,0), (2,1), (0,1), (0,0).
  const std::array<double, 10> corners{b.xmin, b.ymin, b.xmax, b.ymin, b.xmax, b.ymax, b.xmin, b.ymax, b.xmin, b.ymin};
  polyline(CoordsArray(2, corners));
}

void FeedbackPrims::bounding_box(const Bounds3d&) { throw std::logic_error("not implemented"); }

void FeedbackPrims::triangle_strip(const CoordsArray&, const Color&) { throw std::logic_error("not implemented"); }

void FeedbackPrims::stroke(double x, double y, const std::string& text, unsigned size,
                           Graphics::TextPosition position) {
  const std::array<double, 2> point{x, y};
  stroke(CoordsArray(2, point), text, size, position);
}

std::vector<float> FeedbackPrims::get_feedback(const CoordsArray& points, unsigned long& count) {
  std::vector<float> buffer = Feedback::points(points);
  // Counts floats, not points: two visible 2-D points give two records of token, x and y, so 6.
  count = buffer.size();
  return buffer;
}

}  // namespace plenar
