#pragma once
// Excludes the 3 x 3 block of cubes around the cube that holds a point (the
// reference state of a Hugoniot locus, through which the locus passes
// trivially). The point is held by reference and re-read by every `reset`,
// so the owner can move it between computations.
//
// The point's cell is kept signed: a point just below the grid's lower
// corner has cell -1 and still excludes the cubes of index 0. A cell that
// cannot be formed (a NaN or infinite coordinate, a grid of zero width, an
// index beyond the range of the signed cell) leaves the exclusion
// unguarded: it then excludes nothing.
#include <cstdint>

#include "numerics/basics/Grid.h"
#include "riemann/contour/Exclusion.h"

template <std::size_t N>
class PointExclusion;

template <>
class PointExclusion<2> : public Exclusion<2> {
public:
  using Cell = VecMat::FixedVector<std::int64_t, 2>;

  PointExclusion(Grid<2> const& grid, VecMat::FixedVector<double, 2> const& point);

  void reset() override;
  bool exclude(UVec const& cube) const override;

  Cell const& cell() const { return cell_; }
  // False when the point's cell could not be formed.
  bool valid() const { return valid_; }

  // The signed cell index of x along an axis of n points from lower to
  // upper, truncated toward zero; false when it is not a finite value
  // within +-2^62.
  static bool cell_index(double x, double lower, double upper, unsigned long n, std::int64_t& cell);

private:
  Grid<2> const& grid_;
  VecMat::FixedVector<double, 2> const& point_;
  Cell cell_;
  bool valid_ = false;
};
