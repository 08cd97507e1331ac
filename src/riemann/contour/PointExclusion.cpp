#include "riemann/contour/PointExclusion.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "riemann/RiemannChannels.h"

PointExclusion<2>::PointExclusion(Grid<2> const& grid, VecMat::FixedVector<double, 2> const& point)
    : grid_(grid), point_(point) {
  reset();
}

bool PointExclusion<2>::cell_index(double x, double lower, double upper, unsigned long n, std::int64_t& cell) {
  double const c = std::trunc((x - lower) * static_cast<double>(n - 1) / (upper - lower));
  // NaN fails both comparisons; so do infinities and values whose
  // conversion to a 64-bit integer would be undefined.
  constexpr double limit = 4611686018427387904.0;  // 2^62
  if (!(c > -limit && c < limit)) return false;
  cell = static_cast<std::int64_t>(c);
  return true;
}

void PointExclusion<2>::reset() {
  valid_ = true;
  for (std::size_t i = 0; i < 2; ++i)
    valid_ = cell_index(point_[i], grid_.lower_[i], grid_.upper_[i], grid_.n_points()[i], cell_[i]) && valid_;
  if (Debug::debugging(RiemannChannels::exclusion)) {
    std::ostringstream os;
    os << "PointExclusion::PointExclusion():\n";
    for (std::size_t i = 0; i < 2; ++i) {
      double const step = (grid_.upper_[i] - grid_.lower_[i]) / static_cast<double>(grid_.n_points()[i] - 1);
      double const c = static_cast<double>(cell_[i]);
      os << grid_.lower_[i] + step * c << ' ' << point_[i] << ' ' << grid_.lower_[i] + step * (c + 1) << '\n';
    }
    std::cerr << os.str();
  }
}

bool PointExclusion<2>::exclude(UVec const& cube) const {
  if (!valid_) return false;
  for (std::size_t i = 0; i < 2; ++i) {
    // A cube index is below 2^62 in any grid that fits in memory, so the
    // signed difference cannot overflow.
    std::int64_t const d = static_cast<std::int64_t>(cube[i]) - cell_[i];
    if (d < -1 || d > 1) return false;
  }
  return true;
}
