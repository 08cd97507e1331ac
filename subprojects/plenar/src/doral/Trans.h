#pragma once
// The OpenGL transformation of a graphics window: projection and model-view
// matrices (column by column, as OpenGL keeps them) and the clip planes that
// keep the drawing inside the world bounds.
//
// Gestures act in device-normalised space around the centre of the view: a
// gesture matrix G is applied on the eye side, model-view <- G x model-view.
// The products are computed here rather than on OpenGL's matrix stack, so
// that a transformation can be set up and used without a GL context.
#include <array>
#include <vector>

namespace plenar {

class Trans {
public:
  using Matrix = std::array<double, 16>;
  using Plane = std::vector<double>;  // a, b, c, d: keeps a x + b y + c z + d >= 0

  explicit Trans(bool three_d);
  virtual ~Trans() = default;

  // Loads both matrices into OpenGL (the model-view mode stays current) and
  // enables the clip planes (in 2-D, planes 4 and 5 are disabled).
  void repaint() const;

  const Matrix& projection() const { return projection_; }
  const Matrix& modelview() const { return modelview_; }
  const std::vector<Plane>& planes() const { return planes_; }
  bool three_d() const { return three_d_; }

  // Matrix algebra (column-major, as OpenGL).
  static Matrix identity();
  static Matrix multiply(const Matrix& a, const Matrix& b);
  static Matrix translation(double x, double y, double z);
  static Matrix scaling(double x, double y, double z);
  // A rotation by degrees about the axis (x, y, z), as glRotated.
  static Matrix rotation(double degrees, double x, double y, double z);
  static Matrix ortho(double l, double r, double b, double t, double n, double f);

  // Radians to degrees.
  static constexpr double DEGREES = 57.29577951308232;

protected:
  // World point of the device-normalised point (vx, vy) at window depth 0.
  void unproject(double vx, double vy, double& x, double& y, double& z) const;
  void premultiply(const Matrix& g) { modelview_ = multiply(g, modelview_); }

  std::vector<Plane> planes_;
  Matrix projection_{};
  Matrix modelview_{};
  bool three_d_;
  unsigned n_planes_;
};

}  // namespace plenar
