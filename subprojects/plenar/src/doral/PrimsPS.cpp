/*
 * Turns lines, polygons, markers and world-point text into PostScript operators. The points pass
 * through OpenGL feedback, and the window coordinates that return are shifted by the offsets x0_
 * and y0_ and written as text. start comes before any drawing, since it sets those offsets and
 * writes the header and the page scale, and finish comes last. Line style, width and colours are
 * remembered by Prims, while the overrides here also write the matching operator to the file.
 */
#include "PrimsPS.h"

#include "Feedback.h"

#include <kestra/Canvas.h>
#include <kestra/GUI.h>

#include <FL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace plenar {

namespace {

// In raster units, which the scale set by start also shrinks or enlarges: at a scale of 0.5, width
// 3 prints 1.5 points wide.
constexpr std::array<double, 4> PS_LINE_WIDTHS{1.0, 3.0, 5.0, 10.0};

}  // namespace

// The raster is held by reference, so it must still exist when start reads it.
PrimsPS::PrimsPS(Canvas& canvas, const Raster& raster, const std::string& file_name)
    : FeedbackPrims(canvas), raster_(raster), file_(file_name) {}

PrimsPS::~PrimsPS() = default;

void PrimsPS::start(bool landscape) {
  const double W = raster_.width(), H = raster_.height();
  // The drawing area's lower left corner in window coordinates: the raster
  // sits at the top left of the canvas.
  x0_ = raster_.viewport().x;
  // Flips from a y counted down from the top to OpenGL's, counted up from the bottom: canvas
  // height 600, viewport y 40 and height 500 give 60.
  y0_ = double(raster_.canvas_height()) - raster_.viewport().y - double(raster_.viewport().height);
  // The longer side must fit 792 points and the shorter 612, whichever way the picture lies. A
  // 1000 x 500 raster gives min(0.792, 1.224) = 0.792, hence a box of 792 x 396.
  const double s = std::min(792.0 / std::max(W, H), 612.0 / std::min(W, H));
  std::ostream& os = file_.stream();
  os << "%!PS-Adobe-1.0 EPSF-1.0\n";
  os << "%%BoundingBox: 0 0 ";
  if (landscape)
    os << H * s << ' ' << W * s << '\n';
  else
    os << W * s << ' ' << H * s << '\n';
  os << (landscape ? "%%Orientation: Landscape\n" : "%%Orientation: Portrait\n");
  os << "%%Pages: 1\n%%Creator: Plenar\n%%EndComments\n%%BeginProlog\n";
  // Turned a quarter counter-clockwise, the picture lies left of the y axis:
  // shifting it by its own height (in points, before scaling) brings it back
  // onto the page whatever its size.
  if (landscape) os << "90 rotate 0 " << -(H * s) << " translate\n";
  os << s << ' ' << s << " scale\n";
  os << "%%EndProlog\n%%BeginDocument: Plenar plot\n";
}

void PrimsPS::finish() {
  file_.stream() << "%%EndDocument\n%%EOF\n";
  file_.commit();
}

void PrimsPS::clear() { file_.stream() << "erasepage\n"; }

void PrimsPS::set_color(const Color& c) {
  current_color_ = c;
  double r = c.r, g = c.g, b = c.b;
  // Only exact greys are inverted, so 0.25 becomes 0.75, while a colour with unequal components is
  // written unchanged.
  if (r == b && g == b) r = g = b = 1.0 - r;
  file_.stream() << r << ' ' << g << ' ' << b << " setrgbcolor\n";
}

double PrimsPS::line_width_value() const { return PS_LINE_WIDTHS.at(std::size_t(line_width())); }

void PrimsPS::set_line_width(Graphics::LineWidth width) {
  // Checked before the base call, which stores the width before looking it up, so a bad value
  // leaves the stored width and the file untouched.
  if (std::size_t(width) >= PS_LINE_WIDTHS.size()) throw std::out_of_range("PrimsPS::set_line_width");
  Prims::set_line_width(width);
  file_.stream() << line_width_value() << " setlinewidth\n";
}

void PrimsPS::set_line_style(Graphics::LineStyle style) {
  if (style < 0 || style > Graphics::FillBelow) throw std::out_of_range("PrimsPS::set_line_style");
  Prims::set_line_style(style);
  file_.stream() << line_style_string();
}

// The table is indexed by the style's numeric value, so its order must follow Graphics::LineStyle.
const std::string& PrimsPS::line_style_string() const {
  static const std::array<std::string, 7> strings{
      "[] 0 setdash\n",           "[16 8] 0 setdash\n", "[14 14 4 14] 0 setdash\n", "[4 8] 0 setdash\n",
      "[] 0 setdash\n",           "[] 0 setdash\n",     "[] 0 setdash\n"};
  const auto style = std::size_t(line_style());
  if (style >= strings.size()) throw std::out_of_range("PrimsPS::line_style_string");
  return strings[style];
}

void PrimsPS::draw_one_poly(const CoordsArray& points, int mode) {
  const unsigned d = points.dimension();
  if (points.coords().size() < d || !current()) return;
  const std::vector<float> buffer = Feedback::lines(points, unsigned(mode));
  // A token, then two vertices of d floats: 5 floats in 2-D, 7 in 3-D.
  const std::size_t record = 1 + 2 * std::size_t(d);
  std::ostream& os = file_.stream();
  os << "newpath ";
  double lastX = std::numeric_limits<double>::max(), lastY = lastX;
  bool written = false;
  for (std::size_t i = 0; i + record <= buffer.size() && Feedback::isLineToken(buffer[i]); i += record) {
    const double x1 = px(buffer[i + 1]), y1 = py(buffer[i + 2]);
    const double x2 = px(buffer[i + 1 + d]), y2 = py(buffer[i + 2 + d]);
    // A segment that begins where the last one ended continues the path, and a gap, such as one
    // left by clipping, starts a new subpath. The initial maximum matches no real point, so the
    // first segment gets its moveto.
    if (x1 != lastX || y1 != lastY) os << x1 << ' ' << y1 << " moveto\n";
    os << x2 << ' ' << y2 << " lineto\n";
    lastX = x2;
    lastY = y2;
    written = true;
  }
  if (written) os << (mode == GL_LINE_LOOP ? "fill " : "stroke\n");
}

void PrimsPS::draw_poly(const CoordsArray& points, int mode) {
  if (line_style() == Graphics::FillBelow) {
    // The area is painted before the line because PostScript paint is opaque and would cover it.
    // Without points the outline is empty and draw_one_poly returns at once.
    const std::vector<double> below = fill_below(points);
    set_color(fill_color());
    draw_one_poly(CoordsArray(points.dimension(), below), GL_LINE_LOOP);
  }
  set_color(line_color());
  draw_one_poly(points, mode);
}

void PrimsPS::polyline(const CoordsArray& points) { draw_poly(points, GL_LINE_STRIP); }

void PrimsPS::polygon(const CoordsArray& points) { draw_poly(points, GL_LINE_LOOP); }

void PrimsPS::write_marker_routine() {
  // Takes x and y from the stack and draws a cross 14 units wide: for 100 50, from (93, 43) to
  // (107, 57), then from (93, 57) to (107, 43).
  file_.stream() << "/drawmarker {newpath 7 sub exch 7 sub exch moveto 14 14 rlineto -14 0 rmoveto 14 -14 "
                    "rlineto stroke} def\n";
  marker_routine_written_ = true;
}

void PrimsPS::multimarker(const CoordsArray& points) {
  if (!current()) return;
  unsigned long count = 0;
  const std::vector<float> buffer = get_feedback(points, count);
  if (!marker_routine_written_) write_marker_routine();
  const std::size_t record = 1 + points.dimension();
  for (std::size_t i = 0; i + record <= count && buffer[i] == Feedback::POINT_TOKEN; i += record)
    file_.stream() << px(buffer[i + 1]) << ' ' << py(buffer[i + 2]) << " drawmarker\n";
}

void PrimsPS::stroke(const CoordsArray& point, const std::string& text, unsigned size,
                     Graphics::TextPosition position) {
  if (point.n_points() == 0 || !current()) return;
  clear_clip();
  // Restores the clip planes on each way out, including the early return below and an exception.
  struct Restore {
    ~Restore() { set_clip(); }
  } restore;
  const double T = GUI::default_textsize;
  // An estimate in the point's own units, not measured from a font: at the default text size, 8
  // characters are taken as 0.2 wide.
  const double width = size / (40.0 * T) * double(text.size()), height = size / (30.0 * T);
  const unsigned d = point.dimension();
  std::array<double, 3> at{point.point(0)[0], point.point(0)[1], d == 3 ? point.point(0)[2] : 0.0};
  shift_anchor(at[0], at[1], width, height, position);
  unsigned long count = 0;
  const std::vector<float> buffer = get_feedback(CoordsArray(d, std::span<const double>(at.data(), d)), count);
  // Anything but one complete point record means the anchor fell outside the view volume, so no
  // text is written.
  if (count != d + 1) return;
  const double L = GUI::default_labelsize;
  // Grows with the logarithm of the size: the default size T gives 1.75 L, and T / 4 would turn
  // negative and is held at 0.
  const long font = std::max(0L, long(L * 1.75 * (std::log(size / T) + 1.0)));
  std::ostream& os = file_.stream();
  os << "1 setlinewidth\n";
  os << "/Times-Roman findfont " << font << " scalefont setfont\n";
  os << line_style_string();
  os << "newpath " << px(buffer[1]) << ' ' << py(buffer[2]) << " moveto (" << escaped(text) << ") show\n";
}

std::string PrimsPS::escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace plenar
