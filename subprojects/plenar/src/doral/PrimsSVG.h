#pragma once
// The drawing target that writes a window's picture as an SVG document: one
// group holding one element per line, polygon, marker or text. OpenGL
// transforms and clips each primitive in feedback mode; the window
// coordinates that come back are scaled to the page and flipped so that y
// runs downward. Greys are inverted (the white foreground is black on the
// white page).
#include "ExportFile.h"
#include "FeedbackPrims.h"
#include "Raster.h"

#include <string>
#include <vector>

namespace plenar {

class PrimsSVG : public FeedbackPrims {
public:
  // Opens the file (beside its name until finish); throws std::runtime_error
  // when it cannot.
  PrimsSVG(Canvas& canvas, const Raster& raster, const std::string& file_name);
  ~PrimsSVG() override;

  void clear() override;
  void multimarker(const CoordsArray& points) override;
  void polyline(const CoordsArray& points) override;
  void polygon(const CoordsArray& points) override;
  using FeedbackPrims::stroke;
  // The text in the marker colour, which drawing code sets before a text
  // (its own colour, as on the screen and in PostScript).
  void stroke(const CoordsArray& point, const std::string& text, unsigned size,
              Graphics::TextPosition position) override;
  // 1, 2, 3, 5; throws std::out_of_range for an index outside 0 to 3.
  double line_width_value() const override;

  void start();
  // Closes the group and the document; then the file replaces any old file
  // of the name. Throws std::runtime_error when it could not be written.
  void finish();
  // Begins a polyline (line strip) or a closed, filled polygon (any other
  // mode) element, up to the opening quote of its points.
  void start_of_polyline(int mode);
  void end_of_polyline();
  // "rgb(R,G,B)", greys inverted.
  static std::string color_name(const Color& color);
  const std::string& line_style_string() const;
  void draw_one_poly(const CoordsArray& points, int mode);
  void draw_poly(const CoordsArray& points, int mode);

  // The text with the characters special in XML replaced by their entities.
  static std::string escaped(const std::string& text);

  double scale() const { return scale_; }
  double page_width() const { return page_width_; }
  double page_height() const { return page_height_; }

private:
  // A window point on the page.
  void write_point(float x, float y);
  double X(float x) const { return (double(x) - x0_) * scale_; }
  double Y(float y) const { return page_height_ - (double(y) - y0_) * scale_; }

  const Raster& raster_;
  ExportFile file_;
  double scale_ = 1;
  double page_width_ = 612;
  double page_height_ = 792;
  double x0_ = 0, y0_ = 0;
};

}  // namespace plenar
