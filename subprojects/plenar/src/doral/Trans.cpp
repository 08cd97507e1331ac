/*
 * Loads a view's matrices and clip planes into OpenGL, maps device points back to the world, and
 * supplies the matrix builders for this. Matrices are stored by columns as OpenGL expects, with
 * the entry for row r and column c at c * 4 + r.
 */
#include "Trans.h"

#include <FL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace plenar {

// A plane (a, b, c, d) keeps points where ax + by + cz + d >= 0, so two opposite normals bound an
// axis from both sides: (1,0,0,2) and (-1,0,0,3) keep x from -2 to 3.
Trans::Trans(bool three_d)
    : planes_{{1, 0, 0, 0}, {-1, 0, 0, 0}, {0, 1, 0, 0}, {0, -1, 0, 0}}, three_d_(three_d), n_planes_(three_d ? 6 : 4) {
  if (three_d) {
    planes_.push_back({0, 0, 1, 0});
    planes_.push_back({0, 0, -1, 0});
  }
}

void Trans::repaint() const {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(projection_.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(modelview_.data());
  // Planes are given in world coordinates: OpenGL takes them through the
  // model-view matrix just loaded.
  for (unsigned i = 0; i < n_planes_ && i < planes_.size(); ++i) {
    glClipPlane(GL_CLIP_PLANE0 + i, planes_[i].data());
    glEnable(GL_CLIP_PLANE0 + i);
  }
  // A 3-D view drawn earlier in the same context may have left these two enabled.
  if (!three_d_) {
    glDisable(GL_CLIP_PLANE4);
    glDisable(GL_CLIP_PLANE5);
  }
}

void Trans::unproject(double vx, double vy, double& x, double& y, double& z) const {
  // With this viewport, window coordinates equal device-normalised ones, -1 to 1. Depth 0 picks
  // the point on the near plane.
  const GLint viewport[4] = {-1, -1, 2, 2};
  gluUnProject(vx, vy, 0.0, modelview_.data(), projection_.data(), viewport, &x, &y, &z);
}

Trans::Matrix Trans::identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The product applies b first, then a.
Trans::Matrix Trans::multiply(const Matrix& a, const Matrix& b) {
  Matrix c{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
      c[col * 4 + row] = s;
    }
  return c;
}

Trans::Matrix Trans::translation(double x, double y, double z) {
  Matrix m = identity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

Trans::Matrix Trans::scaling(double x, double y, double z) {
  Matrix m = identity();
  m[0] = x;
  m[5] = y;
  m[10] = z;
  return m;
}

// The axis may have any length except zero, since it is divided by its length. A quarter turn
// about z (c = 0, s = 1) takes x to y.
Trans::Matrix Trans::rotation(double degrees, double x, double y, double z) {
  const double n = std::sqrt(x * x + y * y + z * z);
  x /= n;
  y /= n;
  z /= n;
  const double a = degrees / DEGREES;
  const double c = std::cos(a), s = std::sin(a), t = 1 - c;
  return {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,  //
          t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,  //
          t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,  //
          0,                 0,                 0,                 1};
}

// Maps l to r onto -1 to 1, and likewise the other pairs, whose ends must differ. For 0 to 10 the
// factor is 0.2 and the offset -1, so 10 lands on 1.
Trans::Matrix Trans::ortho(double l, double r, double b, double t, double n, double f) {
  Matrix m{};
  m[0] = 2 / (r - l);
  m[5] = 2 / (t - b);
  m[10] = -2 / (f - n);
  m[12] = -(r + l) / (r - l);
  m[13] = -(t + b) / (t - b);
  m[14] = -(f + n) / (f - n);
  m[15] = 1;
  return m;
}

}  // namespace plenar
