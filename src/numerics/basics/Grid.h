#pragma once
// A regular grid over a domain: along axis i, n_points_[i] equally spaced
// points from lower[i] (local index 0) to upper[i] (local index
// n_points_[i] - 1). offsets_[i] is the global index of local point 0, so
// that a part of a larger grid numbers its points like the larger grid.
#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/Domain.h"

template <std::size_t N>
class Grid : public Domain<N> {
public:
  using DVecN = VecMat::FixedVector<double, N>;
  // A point index, local or global.
  using GPoint = VecMat::FixedVector<unsigned long, N>;
  // The index of a cube's lowest corner point.
  using Cube = GPoint;

  Grid() = default;
  Grid(Domain<N> const& domain, GPoint const& n_points, GPoint const& offsets)
      : Domain<N>(domain), n_points_(n_points), offsets_(offsets) {}

  // lower + (upper - lower) * p / (n_points - 1) on every axis; an index at
  // or beyond n_points_ stops the program.
  DVecN local_coords(GPoint const& p) const;
  // The same for a global index, which must lie in [offsets_, offsets_ + n_points_).
  DVecN global_coords(GPoint const& g) const;
  // Its coordinate along one axis, for the global index g on that axis
  // (unchecked): the expression global_coords evaluates.
  double coordinate(std::size_t axis, unsigned long g) const {
    return this->lower_[axis] + ((this->upper_[axis] - this->lower_[axis]) * static_cast<double>(g - offsets_[axis])) /
                                    static_cast<double>(n_points_[axis] - 1);
  }

  GPoint const& n_points() const { return n_points_; }
  GPoint& n_points() { return n_points_; }
  GPoint const& offsets() const { return offsets_; }
  GPoint& offsets() { return offsets_; }

  GPoint n_points_;
  GPoint offsets_;
};

// Equal corners (exactly), shapes, point counts and offsets.
template <std::size_t N>
bool operator==(Grid<N> const& a, Grid<N> const& b) {
  return a.lower_ == b.lower_ && a.upper_ == b.upper_ && a.shape_ == b.shape_ && a.n_points_ == b.n_points_ &&
         a.offsets_ == b.offsets_;
}

// The grid of N + M axes whose first N axes are those of a and last M those
// of b, with the shape of a.
template <std::size_t N, std::size_t M>
Grid<N + M> product_grid(Grid<N> const& a, Grid<M> const& b);

// The domain's keys and "n_points_", "offsets_".
void to_json(nlohmann::json& j, Grid<2> const& g);

extern template class Grid<1>;
extern template class Grid<2>;
extern template class Grid<3>;
extern template class Grid<4>;
extern template Grid<3> product_grid<2, 1>(Grid<2> const&, Grid<1> const&);
extern template Grid<4> product_grid<2, 2>(Grid<2> const&, Grid<2> const&);
