/*
 * Sends packed points to OpenGL, plainly or with a texture coordinate that grows along the line,
 * and prints them for debugging.
 */
#include "CoordsArray.h"

#include "Graphics.h"

#include <FL/gl.h>

#include <cmath>
#include <ostream>

namespace plenar {

void CoordsArray::flush() const {
  const std::size_t n = n_points();
  for (std::size_t i = 0; i < n; ++i) {
    // Any dimension but 2 takes the call that reads three doubles per point.
    if (dimension_ == 2)
      glVertex2dv(point(i));
    else
      glVertex3dv(point(i));
  }
}

void CoordsArray::flush_with_texture() const {
  const std::size_t n = n_points();
  const double unit = 15.0 * Graphics::default_stipple_factor();
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) {
      double length2 = 0.0;
      for (unsigned k = 0; k < dimension_; ++k) {
        const double d = point(i)[k] - point(i - 1)[k];
        length2 += d * d;
      }
      // With a stipple factor of 1, the points (0,0), (3,4), (3,5) get s = 0, 75 and 90.
      s += unit * std::sqrt(length2);
    }
    // Set before the vertex, which takes the texture coordinate current at its call.
    glTexCoord1d(s);
    if (dimension_ == 2)
      glVertex2dv(point(i));
    else
      glVertex3dv(point(i));
  }
}

void CoordsArray::debug_print(std::ostream& os) const {
  os << "CoordsArray::debug_print():\n";
  const std::size_t n = n_points();
  for (std::size_t i = 0; i < n; ++i) {
    for (unsigned k = 0; k < dimension_; ++k) os << (k ? " " : "") << point(i)[k];
    os << '\n';
  }
}

}  // namespace plenar
