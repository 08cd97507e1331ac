#pragma once
// The drawing target that writes a window's picture as Encapsulated
// PostScript. OpenGL transforms and clips every primitive in feedback mode;
// the window coordinates that come back, measured from the lower left corner
// of the window's drawing area, are written and scaled to fit a letter page.
// Greys are inverted (the white foreground prints black); closed outlines are
// filled in the line colour.
#include "ExportFile.h"
#include "FeedbackPrims.h"
#include "Raster.h"

#include <string>
#include <vector>

namespace plenar {

class PrimsPS : public FeedbackPrims {
public:
  // Opens the file (beside its name until finish); throws std::runtime_error
  // when it cannot.
  PrimsPS(Canvas& canvas, const Raster& raster, const std::string& file_name);
  ~PrimsPS() override;

  void clear() override;
  void multimarker(const CoordsArray& points) override;
  void polyline(const CoordsArray& points) override;
  void polygon(const CoordsArray& points) override;
  using FeedbackPrims::stroke;
  void stroke(const CoordsArray& point, const std::string& text, unsigned size,
              Graphics::TextPosition position) override;
  void set_color(const Color& color) override;
  double line_width_value() const override;
  void set_line_width(Graphics::LineWidth width) override;
  void set_line_style(Graphics::LineStyle style) override;

  // The header, with the page in landscape when asked.
  void start(bool landscape);
  // The trailer; then the file replaces any old file of the name. Throws
  // std::runtime_error when the file could not be written.
  void finish();
  void write_marker_routine();
  const std::string& line_style_string() const;
  void draw_one_poly(const CoordsArray& points, int mode);
  void draw_poly(const CoordsArray& points, int mode);

  // The text as the body of a PostScript string: parentheses and backslashes
  // escaped, so that no text can end the string early.
  static std::string escaped(const std::string& text);

private:
  // Window to drawing-area coordinates.
  double px(float x) const { return double(x) - x0_; }
  double py(float y) const { return double(y) - y0_; }

  const Raster& raster_;
  bool marker_routine_written_ = false;
  ExportFile file_;
  Color current_color_ = Color::FOREGROUND;
  double x0_ = 0, y0_ = 0;
};

}  // namespace plenar
