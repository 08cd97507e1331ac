/*
 * Writes and reads a two-dimensional box as one tagged line, with both minimums ahead of both
 * maximums.
 */
#include "Bounds2d.h"

#include <istream>
#include <ostream>
#include <string>

namespace plenar {

std::ostream& operator<<(std::ostream& os, const Bounds2d& b) {
  return os << "#Bounds2d " << b.xmin << ' ' << b.ymin << ' ' << b.xmax << ' ' << b.ymax << '\n';
}

std::istream& operator>>(std::istream& is, Bounds2d& b) {
  std::string tag;
  return is >> tag >> b.xmin >> b.ymin >> b.xmax >> b.ymax;
}

}  // namespace plenar
