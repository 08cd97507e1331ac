/*
 * Compares the cell centres of two state grids axis by axis; reset, run by the constructor, builds
 * the centres and thresholds that exclude reads.
 */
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
    // With factor 1.5, a left width of 0.1 and a right width of 0.05 give the threshold 0.15.
    threshold_[k] = factor_ * (r > l ? r : l);  // equal or not comparable: the left one
    leftCentres_[k] = cell_centres(left_, k);
    rightCentres_[k] = cell_centres(right_, k);
  }
}

bool Nearby4CubesExclusion::exclude(UVec const& cube) const {
  // All four indices are checked before the second loop uses them on the centre vectors.
  for (std::size_t k = 0; k < 2; ++k)
    if (cube[k] >= leftCentres_[k].size() || cube[2 + k] >= rightCentres_[k].size()) return false;
  for (std::size_t k = 0; k < 2; ++k)
    if (!(std::fabs(rightCentres_[k][cube[2 + k]] - leftCentres_[k][cube[k]]) <= threshold_[k])) return false;
  return true;
}
