#pragma once
// A world box in three dimensions; no invariant is enforced. Text form:
// "#Bounds3d xmin ymin zmin xmax ymax zmax".
#include <iosfwd>

namespace plenar {

struct Bounds3d {
  double xmin = -1, ymin = -1, zmin = -1, xmax = 1, ymax = 1, zmax = 1;
  bool operator==(const Bounds3d&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Bounds3d& b);
std::istream& operator>>(std::istream& is, Bounds3d& b);

}  // namespace plenar
