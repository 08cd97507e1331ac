/*
 * Writes drawing calls straight to an output stream as SVG elements, in the order they are made.
 * start must run before any drawing, because it derives the scale, page size and window offsets
 * that X and Y use and opens the tags that finish closes. Lines, polygons, markers and text
 * anchors pass through OpenGL feedback first, so the matrices and viewport in force at the call
 * decide where they land and what is clipped away. While current() is false the primitives write
 * nothing.
 */
#include "PrimsSVG.h"

#include "Feedback.h"

#include <kestra/Canvas.h>
#include <kestra/GUI.h>

#include <FL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace plenar {

namespace {

constexpr std::array<double, 4> SVG_LINE_WIDTHS{1.0, 2.0, 3.0, 5.0};

}  // namespace

PrimsSVG::PrimsSVG(Canvas& canvas, const Raster& raster, const std::string& file_name)
    : FeedbackPrims(canvas), raster_(raster), file_(file_name) {}

PrimsSVG::~PrimsSVG() = default;

// Fits the page into 792 by 612 with its long side along the long side of the window. A 1000 by
// 500 area gives min(0.792, 1.224) = 0.792 and a page of 792 by 396; a square one of 1000 gives
// 0.612 and 612 by 612.
void PrimsSVG::start() {
  const double W = raster_.width(), H = raster_.height();
  x0_ = raster_.viewport().x;
  // The viewport's y counts from the top of the canvas, window coordinates from the bottom. On a
  // canvas 800 high, a viewport at y 0 with height 600 has its lower edge at 200, and Y maps that
  // edge to the bottom of the page when the page was scaled from the same height.
  y0_ = double(raster_.canvas_height()) - raster_.viewport().y - double(raster_.viewport().height);
  scale_ = std::min(792.0 / std::max(W, H), 612.0 / std::min(W, H));
  page_width_ = W * scale_;
  page_height_ = H * scale_;
  std::ostream& os = file_.stream();
  os << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n\n<svg\n";
  os << "  width=\"" << page_width_ << "\"\n";
  os << "  height=\"" << page_height_ << "\"\n";
  // The view box is the page itself, so that the whole drawing shows.
  os << "  viewBox=\"0 0 " << page_width_ << ' ' << page_height_ << "\"\n";
  os << "  sodipodi:docname=\"t.svg\"\n";
  // The prefix has to be declared on the root: docname, the named view and the tspan role written
  // by stroke all use it, and XML readers reject an undeclared prefix.
  os << "  xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\n";
  os << "  xmlns=\"http://www.w3.org/2000/svg\"\n";
  os << "  xmlns:svg=\"http://www.w3.org/2000/svg\">\n";
  os << "  <sodipodi:namedview\n    id=\"namedview0\"\n    pagecolor=\"#ffffff\"\n    bordercolor=\"#999999\"\n"
        "    borderopacity=\"1\" />\n";
  // These two ids are what the url(#...) references in line_style_string point at, so rename them
  // in both places.
  os << "  <defs>\n";
  os << "    <marker id=\"SQUARE_DOTS\" viewBox=\"0 0 5 5\" refX=\"2.5\" refY=\"2.5\"\n";
  os << "        markerWidth=\"5\" markerHeight=\"5\">\n";
  os << "      <rect width=\"5\" height=\"5\"/>\n";
  os << "    </marker>\n";
  os << "    <marker id=\"BIG_SQUARES\" viewBox=\"0 0 8 8\" refX=\"4\" refY=\"4\"\n";
  os << "        markerWidth=\"8\" markerHeight=\"8\">\n";
  os << "      <rect width=\"8\" height=\"8\" style=\"fill:none;stroke-width:2;stroke:black\"/>\n";
  os << "    </marker>\n";
  os << "  </defs>\n";
  os << "  <g\n    id=\"layer1\">\n";
}

void PrimsSVG::finish() {
  file_.stream() << "  </g>\n</svg>\n";
  file_.commit();
}

// Elements already written stay in the document; there is no way to take them back from the
// stream.
void PrimsSVG::clear() {}

// Components are cut to whole numbers before they are compared, so colours that differ by less
// than one step can still count as grey. White becomes rgb(0,0,0), a grey of 0.5 goes from 127 to
// 128, and pure red stays rgb(255,0,0).
std::string PrimsSVG::color_name(const Color& c) {
  int r = int(255 * c.r), g = int(255 * c.g), b = int(255 * c.b);
  if (r == b && g == b) r = g = b = 255 - r;
  return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

// A negative index turns into a huge unsigned value in the cast, so at() rejects it as well.
double PrimsSVG::line_width_value() const { return SVG_LINE_WIDTHS.at(std::size_t(line_width())); }

const std::string& PrimsSVG::line_style_string() const {
  // Built once and kept for the whole run, so the reference handed out stays valid. Each entry is
  // a complete attribute line, ready to stand between the style and the points.
  static const std::array<std::string, 7> strings{
      "",
      "      stroke-dasharray=\"10, 5\"\n",
      "      stroke-dasharray=\"5, 5, 1, 5\"\n",
      "      stroke-dasharray=\"1, 5\"\n",
      "      marker-start=\"url(#SQUARE_DOTS)\"\n      marker-mid=\"url(#SQUARE_DOTS)\"\n"
      "      marker-end=\"url(#SQUARE_DOTS)\"\n",
      "      marker-start=\"url(#BIG_SQUARES)\"\n      marker-mid=\"url(#BIG_SQUARES)\"\n"
      "      marker-end=\"url(#BIG_SQUARES)\"\n",
      ""};
  const auto style = std::size_t(line_style());
  if (style >= strings.size()) throw std::out_of_range("PrimsSVG::line_style_string");
  return strings[style];
}

void PrimsSVG::start_of_polyline(int mode) {
  const bool line = mode == GL_LINE_STRIP;
  std::ostream& os = file_.stream();
  os << (line ? "    <polyline\n" : "    <polygon\n");
  os << "      style=\"fill:" << (line ? std::string("none") : color_name(fill_color()))
     << ";fill-rule:evenodd;stroke:" << color_name(line_color()) << ";stroke-width:" << line_width_value()
     << ";stroke-linecap:round;stroke-linejoin:round;stroke-opacity:1\"\n";
  os << line_style_string();
  if (line_style() == Graphics::SquareDots || line_style() == Graphics::BigSquares)
    os << "      stroke-dasharray=\"0, 1\"\n";
  os << "      points=\"";
}

// Closes the quote that start_of_polyline left open, so the two must be called in pairs with
// nothing but points written in between.
void PrimsSVG::end_of_polyline() { file_.stream() << "\" />\n"; }

void PrimsSVG::write_point(float x, float y) { file_.stream() << X(x) << ',' << Y(y) << ' '; }

void PrimsSVG::draw_one_poly(const CoordsArray& points, int mode) {
  const unsigned d = points.dimension();
  // Needs the coordinates of at least one full point.
  if (points.coords().size() < d || !current()) return;
  if (mode != GL_LINE_STRIP) {
    // Filled outlines go through polygon feedback: OpenGL clips the area, so
    // a polygon cut by the window edge follows the edge instead of being
    // closed by a chord between its last visible points.
    for (const std::vector<float>& polygon : Feedback::polygons(Feedback::polygon(points), d)) {
      start_of_polyline(mode);
      // The coordinates come as x, y pairs; the bound k + 1 keeps the read inside the vector.
      for (std::size_t k = 0; k + 1 < polygon.size(); k += 2) write_point(polygon[k], polygon[k + 1]);
      end_of_polyline();
    }
    return;
  }
  const std::vector<float> buffer = Feedback::lines(points, unsigned(mode));
  // A record is a token followed by two vertices of d values: 5 floats in 2-D, 7 in 3-D. The
  // second vertex therefore starts at i + 1 + d, and the depth of a 3-D vertex is skipped.
  const std::size_t record = 1 + 2 * std::size_t(d);
  start_of_polyline(mode);
  // No window coordinate reaches this value, so the first segment is sure to write its starting
  // point.
  float lastX = std::numeric_limits<float>::max(), lastY = lastX;
  for (std::size_t i = 0; i + record <= buffer.size() && Feedback::isLineToken(buffer[i]); i += record) {
    const float x1 = buffer[i + 1], y1 = buffer[i + 2];
    const float x2 = buffer[i + 1 + d], y2 = buffer[i + 2 + d];
    // A segment that starts exactly where the last one ended adds just its end point; a gap left
    // by clipping starts a new element. Segments (0,0)-(5,5), (5,5)-(9,5) and (20,5)-(30,5) give
    // one polyline of three points and another of two.
    if (x1 != lastX || y1 != lastY) {
      // The element for the first segment is already open, so there is nothing to close yet.
      if (i > 0) {
        end_of_polyline();
        start_of_polyline(mode);
      }
      write_point(x1, y1);
    }
    write_point(x2, y2);
    lastX = x2;
    lastY = y2;
  }
  end_of_polyline();
}

// The area below goes out first because SVG paints later elements over earlier ones; the line then
// stays visible on top of its fill.
void PrimsSVG::draw_poly(const CoordsArray& points, int mode) {
  if (line_style() == Graphics::FillBelow) {
    const std::vector<double> below = fill_below(points);
    draw_one_poly(CoordsArray(points.dimension(), below), GL_POLYGON);
  }
  draw_one_poly(points, mode);
}

void PrimsSVG::polyline(const CoordsArray& points) { draw_poly(points, GL_LINE_STRIP); }

void PrimsSVG::polygon(const CoordsArray& points) { draw_poly(points, GL_POLYGON); }

void PrimsSVG::multimarker(const CoordsArray& points) {
  if (!current()) return;
  unsigned long count = 0;
  const std::vector<float> buffer = get_feedback(points, count);
  const std::size_t record = 1 + points.dimension();
  // One diagonal cross 14 units wide per visible point, as on the screen.
  const double h = 7 * scale_;
  std::ostream& os = file_.stream();
  // Stops at the first incomplete record or at a token that is not a point.
  for (std::size_t i = 0; i + record <= count && buffer[i] == Feedback::POINT_TOKEN; i += record) {
    const double x = X(buffer[i + 1]), y = Y(buffer[i + 2]);
    os << "    <path\n      style=\"fill:none;stroke:" << color_name(marker_color()) << ";stroke-width:"
       << line_width_value() << ";stroke-linecap:round;stroke-opacity:1\"\n      d=\"M " << x - h << ',' << y - h
       << " L " << x + h << ',' << y + h << " M " << x - h << ',' << y + h << " L " << x + h << ',' << y - h
       << "\" />\n";
  }
}

void PrimsSVG::stroke(const CoordsArray& point, const std::string& text, unsigned size,
                      Graphics::TextPosition position) {
  if (point.n_points() == 0 || !current()) return;
  clear_clip();
  // The destructor turns clipping back on however the method is left, including the early return
  // for a hidden anchor and an exception.
  struct Restore {
    ~Restore() { set_clip(); }
  } restore;
  const double T = GUI::default_textsize;
  // For a size equal to T, six characters come out 0.2 wide and about 0.067 high.
  const double width = size / (30.0 * T) * double(text.size()), height = size / (15.0 * T);
  const unsigned d = point.dimension();
  // A 2-D anchor gets z = 0 because gluProject wants three coordinates. The anchor itself is kept
  // unchanged for the visibility test, and only the copy is shifted.
  const std::array<double, 3> anchor{point.point(0)[0], point.point(0)[1], d == 3 ? point.point(0)[2] : 0.0};
  std::array<double, 3> at = anchor;
  shift_anchor(at[0], at[1], width, height, position);
  const double L = GUI::default_labelsize;
  // The font grows with the logarithm of the size: size T gives L, twice T about 1.69 L. Below
  // about 0.37 T the formula turns negative and is held at 0.
  const long font = std::max(0L, long(L * (std::log(size / T) + 1.0)));
  // Whether the text is written is decided on its anchor as given, as on the
  // screen and in PostScript: the width above is a rough estimate, and the
  // anchor shifted by it may fall outside the window for a text that shows
  // (the numbers of an axis near the window's left edge).
  unsigned long count = 0;
  const std::vector<float> buffer = get_feedback(CoordsArray(d, std::span<const double>(anchor.data(), d)), count);
  // One visible point returns exactly a token and d coordinates; any other count means that the
  // anchor was clipped, and no text is written.
  if (count != d + 1) return;
  // The text starts at the shifted anchor, wherever that falls.
  std::array<double, 16> model{}, projection{};
  std::array<GLint, 4> viewport{};
  glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  double wx = buffer[1], wy = buffer[2], wz = 0;
  // The projection needs the same matrices and viewport as the feedback above, so that both
  // positions are in the same window coordinates. If it fails, the text starts at the unshifted
  // anchor.
  if (gluProject(at[0], at[1], at[2], model.data(), projection.data(), viewport.data(), &wx, &wy, &wz) != GL_TRUE) {
    wx = buffer[1];
    wy = buffer[2];
  }
  const double x = X(float(wx)), y = Y(float(wy));
  std::ostream& os = file_.stream();
  os << "    <text\n      xml:space=\"preserve\"\n";
  os << "      style=\"font-style:normal;font-weight:normal;font-size:" << font
     << ";line-height:125%;font-family:Sans;letter-spacing:0;word-spacing:0;fill:" << color_name(marker_color())
     << ";fill-opacity:1;stroke:none;stroke-width:" << line_width_value()
     << ";stroke-linecap:round;stroke-linejoin:round;stroke-opacity:1\"\n";
  os << "      x=\"" << x << "\"\n";
  os << "      y=\"" << y << "\"><tspan\n";
  os << "        sodipodi:role=\"line\"\n";
  os << "        style=\"stroke-width:" << line_width_value() << "\"\n";
  os << "        x=\"" << x << "\"\n";
  os << "        y=\"" << y << "\">" << escaped(text) << "</tspan></text>\n";
}

// Each input character is looked at once and the output is not scanned again, so an inserted
// ampersand is not escaped twice: a<b&c becomes a&lt;b&amp;c.
std::string PrimsSVG::escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace plenar
