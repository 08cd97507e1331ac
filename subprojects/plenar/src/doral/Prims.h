#pragma once
// The drawing target through which everything visible is drawn: immediate-
// mode OpenGL into the context of one canvas. The exporters derive from it
// and write the same drawing to a file.
//
// Every drawing operation first makes the canvas' context current; when the
// canvas has no context (no display, or its window is not on the screen) the
// operation draws nothing.
#include "Bounds2d.h"
#include "Bounds3d.h"
#include "Color.h"
#include "CoordsArray.h"
#include "Graphics.h"
#include "LineThinning.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace plenar {

class Canvas;

class Prims {
public:
  explicit Prims(Canvas& canvas);
  virtual ~Prims() = default;
  Prims(const Prims&) = delete;
  Prims& operator=(const Prims&) = delete;

  virtual void clear();
  virtual void multimarker(const CoordsArray& points);
  virtual void polyline(const CoordsArray& points);
  virtual void vdc_polyline(const CoordsArray& points);
  virtual void multipolyline(std::span<const CoordsArray> lines, std::span<const Color> colors);
  virtual void polygon(const CoordsArray& points);
  virtual void multipolygon(std::span<const CoordsArray> polygons, std::span<const Color> colors);
  virtual void triangle_strip(const CoordsArray& points, const Color& color);
  virtual void bounding_box(const Bounds2d& box);
  virtual void bounding_box(const Bounds3d& box);
  // x, y in device-normalised coordinates.
  virtual void stroke(double x, double y, const std::string& text, unsigned size, Graphics::TextPosition position);
  // A world point (2-D with z = 0, or 3-D).
  virtual void stroke(const CoordsArray& point, const std::string& text, unsigned size,
                      Graphics::TextPosition position);
  virtual void line_color(const Color& color);
  virtual void marker_color(const Color& color);
  virtual void fill_color(const Color& color);
  virtual void line_style(Graphics::LineStyle style);
  virtual void line_width(Graphics::LineWidth width);
  virtual void set_color(const Color& color);
  // Pixels of the stored width: 1, 3, 5, 10; throws std::out_of_range
  // for an index outside 0 to 3.
  virtual double line_width_value() const;
  virtual void set_line_width(Graphics::LineWidth width);
  virtual void set_line_style(Graphics::LineStyle style);

  // Puts back what the target remembers of a drawing (its colours, line
  // style and width) without setting anything in GL: for a caller that puts
  // GL's own state right itself (the drawing cache after replaying a list).
  void recall(const Color& line, const Color& marker, const Color& fill, Graphics::LineStyle style,
              Graphics::LineWidth width);

  Color line_color() const { return line_color_; }
  Color marker_color() const { return marker_color_; }
  Color fill_color() const { return fill_color_; }
  Graphics::LineStyle line_style() const { return line_style_; }
  Graphics::LineWidth line_width() const { return line_width_; }
  // The current GL colour.
  Color get_color() const;
  Canvas& canvas() const { return canvas_; }

  // World to device-normalised coordinates and back through the current GL
  // matrices, with the viewport (-1, -1, 2, 2).
  static void map_wc_to_vdc(double x, double y, double z, double& X, double& Y, double& Z);
  static void map_wc_to_vdc(double x, double y, double& X, double& Y);
  static void map_vdc_to_wc(double X, double Y, double Z, double& x, double& y, double& z);
  static void map_vdc_to_wc(double X, double Y, double& x, double& y);

  // The pixels of the window that one unit of each world axis spans through
  // the current matrices and viewport (the column norms of the linear part
  // of the map to window pixels; see LineThinning). False when the map is
  // not affine (a perspective projection) or there is no context.
  bool pixel_scales(LineThinning::Scales& scales) const;

  // Text at a device-normalised position.
  void stroke(std::array<double, 3> position, const std::string& text, unsigned size,
              Graphics::TextPosition where);

  // Moves a text's anchor (x, y) by the text's position, for a text of
  // width W and height H in the anchor's units.
  static void shift_anchor(double& x, double& y, double W, double H, Graphics::TextPosition where);
  // The polygon a FillBelow line fills: the first point's x at y = -0.1,
  // every point, the last point's x at y = -0.1 (in 3-D with z = -0.1 at
  // the two added corners).
  static std::vector<double> fill_below(const CoordsArray& points);

  // Suspend and restore clipping around drawing in device space, keeping
  // whether the 3-D planes 4 and 5 were on.
  static void clear_clip();
  static void set_clip();

  // While one lives, what is drawn into the target goes through the affine
  // matrix m (OpenGL's column-major order) before the window's own
  // transformation: the model-view matrix is multiplied by m and put back
  // at the end. Clip planes stay where the window put them. Without a
  // context nothing happens.
  class ModelMatrix {
  public:
    ModelMatrix(const Prims& prims, const std::array<double, 16>& m);
    ~ModelMatrix();
    ModelMatrix(const ModelMatrix&) = delete;
    ModelMatrix& operator=(const ModelMatrix&) = delete;

  private:
    bool pushed_;
  };

protected:
  // Makes the canvas' context current; false when there is none.
  bool current() const;

private:
  void drawPattern(const CoordsArray& points, const unsigned char* bitmap) const;

  Graphics::LineStyle line_style_;
  Graphics::LineWidth line_width_;
  Color line_color_ = Color::FOREGROUND;
  Color marker_color_ = Color::FOREGROUND;
  Color fill_color_ = Color::FOREGROUND;
  Canvas& canvas_;

  static bool can_clip_3d_;
};

}  // namespace plenar
