#pragma once
// Excludes the cubes of a left x right product of two state grids whose left
// and right cells lie near each other: the loci over pairs of states hold
// trivially on the diagonal, where the left state is the right state.
//
// A cube (a, b, c, d) is excluded when the centres of the left cell (a, b)
// and of the right cell (c, d) differ by at most threshold_m in both
// coordinates, threshold_m = factor max((upper_m - lower_m) / n_m) over the
// two grids (n the number of points). A cube beyond the grids' cells is
// not excluded.
#include <vector>

#include "numerics/basics/Grid.h"
#include "riemann/contour/Exclusion.h"

class Nearby4CubesExclusion : public Exclusion<4> {
public:
  Nearby4CubesExclusion(Grid<2> const& left, Grid<2> const& right, double factor);

  void reset() override;
  bool exclude(UVec const& cube) const override;

  VecMat::FixedVector<double, 2> const& thresholds() const { return threshold_; }

private:
  Grid<2> left_;
  Grid<2> right_;
  double factor_;
  VecMat::FixedVector<double, 2> threshold_;
  // Per axis, the cell centres of each grid (derived by reset).
  std::vector<double> leftCentres_[2];
  std::vector<double> rightCentres_[2];
};
