#include "riemann/contour/Nearby4CubesExclusion.h"

#include <cmath>

Nearby4CubesExclusion::Nearby4CubesExclusion(Grid<2> const& left, Grid<2> const& right, double factor)
    : left_(left), right_(right), factor_(factor) {
  reset();
}

void Nearby4CubesExclusion::reset() {
  for (std::size_t k = 0; k < 2; ++k) {
    double const l = (left_.upper_[k] - left_.lower_[k]) / static_cast<double>(left_.n_points()[k]);
    double const r = (right_.upper_[k] - right_.lower_[k]) / static_cast<double>(right_.n_points()[k]);
    threshold_[k] = factor_ * (r > l ? r : l);  // equal or not comparable: the left one
  }
}

bool Nearby4CubesExclusion::exclude(UVec const& cube) const {
  auto const l = cell_centre(left_, cube[0], cube[1]);
  auto const r = cell_centre(right_, cube[2], cube[3]);
  return std::fabs(r[0] - l[0]) <= threshold_[0] && std::fabs(r[1] - l[1]) <= threshold_[1];
}
