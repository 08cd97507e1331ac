#include "Prims.h"

#include "DrawCache.h"

#include <kestra/Canvas.h>

#include <FL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <vector>

// OpenGL 1.4, which every library the program runs on has; the headers
// declare it only on request, and the request must come before their first
// inclusion.
extern "C" void glWindowPos3f(GLfloat x, GLfloat y, GLfloat z);

namespace plenar {

bool Prims::can_clip_3d_ = false;

namespace {

// 15 x 15 one-bit patterns, two bytes a row, bottom row first, most
// significant bit leftmost; drawn with their centre pixel on the point.
constexpr unsigned char MARKER[30] = {0x80, 0x02, 0x40, 0x04, 0x20, 0x08, 0x10, 0x10, 0x08, 0x20,
                                      0x04, 0x40, 0x02, 0x80, 0x01, 0x00, 0x02, 0x80, 0x04, 0x40,
                                      0x08, 0x20, 0x10, 0x10, 0x20, 0x08, 0x40, 0x04, 0x80, 0x02};
constexpr unsigned char SQUARE_DOTS[30] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x07, 0xC0, 0x07, 0xC0, 0x07,
                                           0xC0, 0x07, 0xC0, 0x07, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr unsigned char BIG_SQUARES[30] = {0xFF, 0xFE, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02,
                                           0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02,
                                           0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0xFF, 0xFE};

constexpr std::array<double, 4> LINE_WIDTHS{1.0, 3.0, 5.0, 10.0};

// The y (and z) of the corners a FillBelow polygon adds below its line: the
// single-precision -0.1.
constexpr double BELOW = double(-0.1f);

constexpr GLint VDC_VIEWPORT[4] = {-1, -1, 2, 2};

// A drawing into the front buffer is pushed to the screen at once; one into
// the back buffer is shown by the swap that ends its picture, which flushes
// it. A flush after every primitive of a back-buffer picture would hand each
// primitive to the renderer as a batch of its own: a software renderer then
// walks every tile of the window for each (a stored locus of many pieces,
// drawn anew, cost about half as much again).
void flushFront() {
  GLint buffer = GL_BACK;
  glGetIntegerv(GL_DRAW_BUFFER, &buffer);
  if (buffer != GL_BACK && buffer != GL_BACK_LEFT) glFlush();
}

void currentMatrices(GLdouble modelview[16], GLdouble projection[16]) {
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
}

void strip(const CoordsArray& points, GLenum mode) {
  glBegin(mode);
  points.flush();
  glEnd();
}

// Identity projection and model-view around drawing in device-normalised
// coordinates, with clipping suspended.
class DeviceSpace {
public:
  DeviceSpace() {
    Prims::clear_clip();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
  }
  ~DeviceSpace() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    Prims::set_clip();
  }
  DeviceSpace(const DeviceSpace&) = delete;
  DeviceSpace& operator=(const DeviceSpace&) = delete;
};

}  // namespace

Prims::Prims(Canvas& canvas)
    : line_style_(Graphics::default_linestyle()), line_width_(Graphics::default_linewidth()), canvas_(canvas) {}

bool Prims::current() const { return canvas_.make_current(); }

void Prims::clear() {
  if (!current()) return;
  glClear(GL_COLOR_BUFFER_BIT);
  DrawCache::next_picture(*this);
}

void Prims::drawPattern(const CoordsArray& points, const unsigned char* bitmap) const {
  const std::size_t n = points.n_points();
  for (std::size_t i = 0; i < n; ++i) {
    if (points.dimension() == 2)
      glRasterPos2dv(points.point(i));
    else
      glRasterPos3dv(points.point(i));
    glBitmap(15, 15, 7.0f, 7.0f, 0.0f, 0.0f, bitmap);
  }
}

void Prims::multimarker(const CoordsArray& points) {
  if (!current()) return;
  drawPattern(points, MARKER);
  flushFront();
}

void Prims::polyline(const CoordsArray& points) {
  if (!current()) return;
  const auto stippled = [&](GLushort pattern) {
    glPushAttrib(GL_ENABLE_BIT);
    glLineStipple(GLint(std::trunc(Graphics::default_stipple_factor())), pattern);
    glEnable(GL_LINE_STIPPLE);
    strip(points, GL_LINE_STRIP);
    glDisable(GL_LINE_STIPPLE);
    glPopAttrib();
  };
  switch (line_style_) {
    case Graphics::Dashed:
      stippled(0x00FF);
      break;
    case Graphics::DotDashed:
      stippled(0x1C47);
      break;
    case Graphics::Dotted:
      stippled(0x0101);
      break;
    case Graphics::SquareDots:
      drawPattern(points, SQUARE_DOTS);
      break;
    case Graphics::BigSquares:
      drawPattern(points, BIG_SQUARES);
      break;
    case Graphics::FillBelow: {
      const std::size_t n = points.n_points();
      if (n > 0) {
        const unsigned d = points.dimension();
        glBegin(GL_POLYGON);
        if (d == 2)
          glVertex2d(points.point(0)[0], BELOW);
        else
          glVertex3d(points.point(0)[0], BELOW, BELOW);
        points.flush();
        if (d == 2)
          glVertex2d(points.point(n - 1)[0], BELOW);
        else
          glVertex3d(points.point(n - 1)[0], BELOW, BELOW);
        glEnd();
      }
      strip(points, GL_LINE_STRIP);
      break;
    }
    default:
      strip(points, GL_LINE_STRIP);
      break;
  }
  flushFront();
}

void Prims::vdc_polyline(const CoordsArray& points) {
  if (!current()) return;
  DeviceSpace device;
  polyline(points);
}

void Prims::multipolyline(std::span<const CoordsArray> lines, std::span<const Color> colors) {
  if (!current()) return;
  // One primitive of separate segments, each vertex in its line's colour:
  // the picture of one line strip per line, in one draw.
  glBegin(GL_LINES);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CoordsArray& line = lines[i];
    const Color& c = colors[i];
    glColor4f(c.r, c.g, c.b, c.a);
    for (std::size_t k = 1; k < line.n_points(); ++k)
      for (std::size_t end : {k - 1, k})
        if (line.dimension() == 2)
          glVertex2dv(line.point(end));
        else
          glVertex3dv(line.point(end));
  }
  glEnd();
  if (!lines.empty()) line_color(colors.back());
  flushFront();
}

void Prims::polygon(const CoordsArray& points) {
  if (!current()) return;
  strip(points, GL_POLYGON);
  flushFront();
}

void Prims::multipolygon(std::span<const CoordsArray> polygons, std::span<const Color> colors) {
  if (!current()) return;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    line_color(colors[i]);
    fill_color(colors[i]);
    strip(polygons[i], GL_POLYGON);
  }
  flushFront();
}

void Prims::triangle_strip(const CoordsArray& points, const Color& color) {
  if (!current()) return;
  line_color(color);
  fill_color(color);
  strip(points, GL_TRIANGLE_STRIP);
  flushFront();
}

void Prims::bounding_box(const Bounds2d& b) {
  if (!current()) return;
  glBegin(GL_LINE_LOOP);
  glVertex2d(b.xmin, b.ymin);
  glVertex2d(b.xmax, b.ymin);
  glVertex2d(b.xmax, b.ymax);
  glVertex2d(b.xmin, b.ymax);
  glEnd();
}

void Prims::bounding_box(const Bounds3d& b) {
  if (!current()) return;
  for (double z : {b.zmin, b.zmax}) {
    glBegin(GL_LINE_LOOP);
    glVertex3d(b.xmin, b.ymin, z);
    glVertex3d(b.xmax, b.ymin, z);
    glVertex3d(b.xmax, b.ymax, z);
    glVertex3d(b.xmin, b.ymax, z);
    glEnd();
  }
  glBegin(GL_LINES);
  for (auto [x, y] : {std::array{b.xmin, b.ymin}, std::array{b.xmax, b.ymin}, std::array{b.xmin, b.ymax},
                      std::array{b.xmax, b.ymax}}) {
    glVertex3d(x, y, b.zmin);
    glVertex3d(x, y, b.zmax);
  }
  glEnd();
}

void Prims::stroke(double x, double y, const std::string& text, unsigned size, Graphics::TextPosition position) {
  stroke(std::array<double, 3>{x, y, 0.0}, text, size, position);
}

void Prims::stroke(const CoordsArray& point, const std::string& text, unsigned size,
                   Graphics::TextPosition position) {
  if (point.n_points() == 0 || !current()) return;
  const double* p = point.point(0);
  double X = 0, Y = 0, Z = 0;
  map_wc_to_vdc(p[0], p[1], point.dimension() == 2 ? 0.0 : p[2], X, Y, Z);
  stroke(std::array<double, 3>{X, Y, Z}, text, size, position);
}

void Prims::stroke(std::array<double, 3> at, const std::string& text, unsigned size, Graphics::TextPosition where) {
  if (!current()) return;
  DeviceSpace device;
  gl_font(FL_HELVETICA, int(size));
  const double w = gl_width(text.c_str());
  const double h = gl_height();
  // Width and half height of the text in device-normalised units.
  const double W = 2.0 * w / canvas_.w();
  const double H = h / canvas_.h();
  double x = at[0], y = at[1];
  shift_anchor(x, y, W, H, where);
  // The raster position is set in window coordinates, as the viewport maps
  // the device-normalised point: set through the (identity) matrices, it
  // would send one point through the renderer's whole vertex pipeline for
  // every text (a software renderer's vertex pipeline made the texts of the
  // axes over a quarter of the time of a range change). A point outside the view
  // volume draws no text, as such a raster position is invalid.
  const double z = 2.0 * at[2] - 1.0;
  if (!(std::abs(x) <= 1.0 && std::abs(y) <= 1.0 && std::abs(z) <= 1.0)) return;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float sx = 0.5f * float(viewport[2]);
  const float sy = 0.5f * float(viewport[3]);
  glWindowPos3f(float(x) * sx + (float(viewport[0]) + sx), float(y) * sy + (float(viewport[1]) + sy),
                0.5f * float(z) + 0.5f);
  gl_draw(text.c_str(), int(text.size()));
}

void Prims::shift_anchor(double& x, double& y, double W, double H, Graphics::TextPosition where) {
  switch (where) {
    case Graphics::Right:
      y -= H / 2;
      break;
    case Graphics::Left:
      x -= W;
      y -= H / 2;
      break;
    case Graphics::Center:
      x -= W / 2;
      y -= H / 2;
      break;
    case Graphics::Above:
      x -= W / 2;
      break;
    case Graphics::Below:
      x -= W / 2;
      y -= H;
      break;
    case Graphics::AboveRight:
      break;
    case Graphics::AboveLeft:
      x -= W;
      break;
    case Graphics::BelowRight:
      y -= H;
      break;
    case Graphics::BelowLeft:
      x -= W;
      y -= H;
      break;
  }
}

std::vector<double> Prims::fill_below(const CoordsArray& points) {
  std::vector<double> polygon;
  const std::size_t n = points.n_points();
  if (n == 0) return polygon;
  const unsigned d = points.dimension();
  const auto corner = [&](std::size_t i) {
    polygon.push_back(points.point(i)[0]);
    polygon.push_back(BELOW);
    if (d == 3) polygon.push_back(BELOW);
  };
  corner(0);
  polygon.insert(polygon.end(), points.coords().begin(), points.coords().begin() + std::ptrdiff_t(n * d));
  corner(n - 1);
  return polygon;
}

void Prims::recall(const Color& line, const Color& marker, const Color& fill, Graphics::LineStyle style,
                   Graphics::LineWidth width) {
  line_color_ = line;
  marker_color_ = marker;
  fill_color_ = fill;
  line_style_ = style;
  line_width_ = width;
}

void Prims::line_color(const Color& color) {
  line_color_ = color;
  set_color(line_color_);
}

void Prims::marker_color(const Color& color) {
  marker_color_ = color;
  set_color(marker_color_);
}

void Prims::fill_color(const Color& color) {
  fill_color_ = color;
  set_color(fill_color_);
}

void Prims::line_style(Graphics::LineStyle style) {
  line_style_ = style;
  set_line_style(style);
}

void Prims::line_width(Graphics::LineWidth width) {
  line_width_ = width;
  set_line_width(width);
}

void Prims::set_color(const Color& c) {
  if (!current()) return;
  glColor4f(c.r, c.g, c.b, c.a);
}

double Prims::line_width_value() const { return LINE_WIDTHS.at(std::size_t(line_width_)); }

void Prims::set_line_width(Graphics::LineWidth width) {
  line_width_ = width;
  const double pixels = line_width_value();
  if (canvas_.drawable()) glLineWidth(GLfloat(pixels));
}

void Prims::set_line_style(Graphics::LineStyle style) { line_style_ = style; }

Color Prims::get_color() const {
  if (!current()) return Color::FOREGROUND;
  GLfloat c[4] = {1, 1, 1, 1};
  glGetFloatv(GL_CURRENT_COLOR, c);
  return Color(c[0], c[1], c[2], c[3]);
}

void Prims::map_wc_to_vdc(double x, double y, double z, double& X, double& Y, double& Z) {
  GLdouble modelview[16], projection[16];
  currentMatrices(modelview, projection);
  gluProject(x, y, z, modelview, projection, VDC_VIEWPORT, &X, &Y, &Z);
}

void Prims::map_wc_to_vdc(double x, double y, double& X, double& Y) {
  double Z = 0;
  map_wc_to_vdc(x, y, 0.0, X, Y, Z);
}

void Prims::map_vdc_to_wc(double X, double Y, double Z, double& x, double& y, double& z) {
  GLdouble modelview[16], projection[16];
  currentMatrices(modelview, projection);
  gluUnProject(X, Y, Z, modelview, projection, VDC_VIEWPORT, &x, &y, &z);
}

void Prims::map_vdc_to_wc(double X, double Y, double& x, double& y) {
  double z = 0;
  map_vdc_to_wc(X, Y, 0.0, x, y, z);
}

bool Prims::pixel_scales(LineThinning::Scales& scales) const {
  if (!current()) return false;
  GLdouble modelview[16], projection[16];
  currentMatrices(modelview, projection);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Rows 0, 1 and 3 of projection * modelview (column-major: entry (r, c)
  // at c * 4 + r).
  const auto entry = [&](int r, int c) {
    double sum = 0.0;
    for (int k = 0; k < 4; ++k) sum += projection[k * 4 + r] * modelview[c * 4 + k];
    return sum;
  };
  if (entry(3, 0) != 0.0 || entry(3, 1) != 0.0 || entry(3, 2) != 0.0 || entry(3, 3) <= 0.0) return false;
  const double w = entry(3, 3);
  for (int c = 0; c < 3; ++c) {
    const double x = 0.5 * viewport[2] * entry(0, c) / w;
    const double y = 0.5 * viewport[3] * entry(1, c) / w;
    scales[std::size_t(c)] = std::hypot(x, y);
  }
  return true;
}

Prims::ModelMatrix::ModelMatrix(const Prims& prims, const std::array<double, 16>& m) : pushed_(prims.current()) {
  if (!pushed_) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glMultMatrixd(m.data());
}

Prims::ModelMatrix::~ModelMatrix() {
  if (!pushed_) return;
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void Prims::clear_clip() {
  can_clip_3d_ = glIsEnabled(GL_CLIP_PLANE5) == GL_TRUE;
  for (GLenum p = 0; p < 6; ++p) glDisable(GL_CLIP_PLANE0 + p);
}

void Prims::set_clip() {
  for (GLenum p = 0; p < 4; ++p) glEnable(GL_CLIP_PLANE0 + p);
  if (can_clip_3d_) {
    glEnable(GL_CLIP_PLANE4);
    glEnable(GL_CLIP_PLANE5);
  }
}

}  // namespace plenar
