/*
 * Writes and reads a three-dimensional box as one tagged line, minimums first; a read that fails
 * midway has already overwritten the earlier numbers.
 */
#include "Bounds3d.h"

#include <istream>
#include <ostream>
#include <string>

namespace plenar {

std::ostream& operator<<(std::ostream& os, const Bounds3d& b) {
  return os << "#Bounds3d " << b.xmin << ' ' << b.ymin << ' ' << b.zmin << ' ' << b.xmax << ' ' << b.ymax << ' '
            << b.zmax << '\n';
}

std::istream& operator>>(std::istream& is, Bounds3d& b) {
  std::string tag;
  return is >> tag >> b.xmin >> b.ymin >> b.zmin >> b.xmax >> b.ymax >> b.zmax;
}

}  // namespace plenar
