/*
 * Maps point indices of a regular grid to coordinates, joins two grids into one of more axes, and
 * writes a 2-D grid as JSON. A global index minus the offset is the local index, so both
 * coordinate methods agree on a shared point.
 */
#include "numerics/basics/Grid.h"

#include <nlohmann/json.hpp>

#include "helia/loguru.h"

template <std::size_t N>
typename Grid<N>::DVecN Grid<N>::local_coords(GPoint const& p) const {
  DVecN x;
  for (std::size_t i = 0; i < N; ++i) {
    // The index is unsigned, so only the upper bound needs a test.
    CHECK_F(p[i] < n_points_[i], "0 <= point[i] and point[i] < n_points_[i]");
    // With lower 0, upper 1 and 5 points, index 2 gives 0 + 1 * 2 / 4 = 0.5. An axis needs two
    // points or more, or the divisor is 0.
    x[i] = this->lower_[i] + ((this->upper_[i] - this->lower_[i]) * static_cast<double>(p[i])) /
                                 static_cast<double>(n_points_[i] - 1);
  }
  return x;
}

template <std::size_t N>
typename Grid<N>::DVecN Grid<N>::global_coords(GPoint const& g) const {
  DVecN x;
  for (std::size_t i = 0; i < N; ++i) {
    // Must come before coordinate(), whose unsigned subtraction would wrap for an index below the
    // offset.
    CHECK_F(offsets_[i] <= g[i] && g[i] < n_points_[i] + offsets_[i],
            "offsets_[i] <= point[i] and point[i] < n_points_[i] + offsets_[i]");
    x[i] = coordinate(i, g[i]);
  }
  return x;
}

template <std::size_t N, std::size_t M>
Grid<N + M> product_grid(Grid<N> const& a, Grid<M> const& b) {
  VecMat::FixedVector<double, N + M> lo, hi;
  typename Grid<N + M>::GPoint n, o;
  for (std::size_t i = 0; i < N; ++i) {
    lo[i] = a.lower_[i];
    hi[i] = a.upper_[i];
    n[i] = a.n_points_[i];
    o[i] = a.offsets_[i];
  }
  for (std::size_t i = 0; i < M; ++i) {
    lo[N + i] = b.lower_[i];
    hi[N + i] = b.upper_[i];
    n[N + i] = b.n_points_[i];
    o[N + i] = b.offsets_[i];
  }
  return Grid<N + M>(Domain<N + M>(lo, hi, a.shape_), n, o);
}

void to_json(nlohmann::json& j, Grid<2> const& g) {
  // The cast selects the Domain overload; without it this function would call itself.
  to_json(j, static_cast<Domain<2> const&>(g));
  j["n_points_"] = g.n_points_;
  j["offsets_"] = g.offsets_;
}

template class Grid<1>;
template class Grid<2>;
template class Grid<3>;
template class Grid<4>;
template Grid<3> product_grid<2, 1>(Grid<2> const&, Grid<1> const&);
template Grid<4> product_grid<2, 2>(Grid<2> const&, Grid<2> const&);
