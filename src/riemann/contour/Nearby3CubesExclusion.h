#pragma once
// Excludes the cubes of a state x curve-parameter grid whose state cell lies
// near the base curve's state at the cube's parameter: there a curve
// extension holds trivially (the extended state is the base point itself).
//
// Axes 0 and 1 are the state grid, axis 2 the grid of the base curve's
// parameter in [0, 1]. A cube (i, j, k) is excluded when the centre of the
// state cell (i, j) and the mean of the curve's states at the parameters of
// nodes k and k + 1 differ by at most threshold_m in both coordinates,
// threshold_m = factor (upper_m - lower_m) / n_m of the state grid. For
// N = 3 the curve's third coordinate (a speed) is carried and never
// compared. A base curve of fewer than two vertices excludes nothing, and
// so does a cube beyond the grids' cells.
#include <vector>

#include "concept/Curve.h"
#include "numerics/basics/Grid.h"
#include "riemann/contour/Exclusion.h"

template <std::size_t N>
class Nearby3CubesExclusion : public Exclusion<3> {
public:
  Nearby3CubesExclusion(Grid<2> const& stateGrid, Grid<1> const& paramGrid, Curve<N> const& curve, double factor);

  void reset() override;
  bool exclude(UVec const& cube) const override;

  VecMat::FixedVector<double, 2> const& thresholds() const { return threshold_; }

private:
  Grid<2> stateGrid_;
  Grid<1> paramGrid_;
  Curve<N> curve_;
  double factor_;
  VecMat::FixedVector<double, 2> threshold_;
  // Derived by reset: per axis the state cells' centres, and per parameter
  // cell the mean of the curve's states at its two nodes.
  std::vector<double> centres_[2];
  std::vector<VecMat::FixedVector<double, 2>> means_;
};

extern template class Nearby3CubesExclusion<2>;
extern template class Nearby3CubesExclusion<3>;
