#pragma once
// A world box in two dimensions; no invariant is enforced (a minimum may
// exceed its maximum). Text form: "#Bounds2d xmin ymin xmax ymax".
#include <iosfwd>

namespace plenar {

struct Bounds2d {
  double xmin = -1, ymin = -1, xmax = 1, ymax = 1;
  bool operator==(const Bounds2d&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Bounds2d& b);
// Reads the tag word (not compared) and the four numbers.
std::istream& operator>>(std::istream& is, Bounds2d& b);

}  // namespace plenar
