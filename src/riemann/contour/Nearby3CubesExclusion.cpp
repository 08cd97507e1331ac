/*
 * Skips cubes whose state cell centre is close to the mean curve state over their parameter cell.
 * reset derives thresholds, centres and means from the grids and the curve held by value, and the
 * constructor runs it once. exclude then only looks these tables up.
 */
#include "riemann/contour/Nearby3CubesExclusion.h"

#include <cmath>

template <std::size_t N>
Nearby3CubesExclusion<N>::Nearby3CubesExclusion(Grid<2> const& stateGrid, Grid<1> const& paramGrid,
                                                Curve<N> const& curve, double factor)
    : stateGrid_(stateGrid), paramGrid_(paramGrid), curve_(curve), factor_(factor) {
  reset();
}

template <std::size_t N>
void Nearby3CubesExclusion<N>::reset() {
  for (std::size_t k = 0; k < 2; ++k)
    threshold_[k] = factor_ * (stateGrid_.upper_[k] - stateGrid_.lower_[k]) /
                    static_cast<double>(stateGrid_.n_points()[k]);
  for (std::size_t k = 0; k < 2; ++k) centres_[k] = cell_centres(stateGrid_, k);
  means_.clear();
  // means_ is already empty here, so the range check in exclude returns false for every cube.
  if (curve_.vCurve_.size() < 2) return;
  unsigned long const n = paramGrid_.n_points()[0];
  for (unsigned long k = 0; k + 1 < n; ++k) {
    VecMat::FixedVector<double, N> c0, c1;
    curve_.evaluate(c0, paramGrid_.local_coords(VecMat::FixedVector<unsigned long, 1>(k)));
    curve_.evaluate(c1, paramGrid_.local_coords(VecMat::FixedVector<unsigned long, 1>(k + 1)));
    means_.push_back(VecMat::makeVector(0.5 * (c0[0] + c1[0]), 0.5 * (c0[1] + c1[1])));
  }
}

template <std::size_t N>
bool Nearby3CubesExclusion<N>::exclude(UVec const& cube) const {
  if (cube[0] >= centres_[0].size() || cube[1] >= centres_[1].size() || cube[2] >= means_.size()) return false;
  // Written as a negated <= so that a NaN distance counts as far and the cube is kept.
  for (std::size_t m = 0; m < 2; ++m)
    if (!(std::fabs(centres_[m][cube[m]] - means_[cube[2]][m]) <= threshold_[m])) return false;
  return true;
}

template class Nearby3CubesExclusion<2>;
template class Nearby3CubesExclusion<3>;
