/*
 * Cuts a grid into equal parts and finds a part by its index. The constructor copies the grid and
 * builds the parts at once, first adjusting the copy's point counts so that they divide evenly;
 * the caller's grid keeps its own. Lookup and construction share one row-major numbering.
 */
#include "numerics/basics/Subdivision.h"

#include <iostream>
#include <sstream>
#include "helia/ErrorLines.h"

template <std::size_t N>
Subdivision<N>::Subdivision(Grid<N> const& grid, GPoint const& n_subdomains)
    : grid_(grid), n_subdomains_(n_subdomains) {
  initialize_grids();
}

template <std::size_t N>
std::size_t Subdivision<N>::position(GPoint const& index) const {
  std::size_t k = 0;
  // With part counts (3, 4), index (2, 1) lands at 2 * 4 + 1 = 9.
  for (std::size_t i = 0; i < N; ++i) k = k * n_subdomains_[i] + index[i];
  return k;
}

template <std::size_t N>
Grid<N> const& Subdivision<N>::subdomain(GPoint const& index) const {
  return subdomains_.at(position(index));
}

template <std::size_t N>
Grid<N>& Subdivision<N>::subdomain(GPoint const& index) {
  return subdomains_.at(position(index));
}

template <std::size_t N>
void Subdivision<N>::initialize_grids() {
  GPoint& n = grid_.n_points_;
  GPoint const& p = n_subdomains_;
  for (std::size_t i = 0; i < N; ++i) {
    if ((n[i] - 1) % p[i] != 0) {
      // 12 points in 4 parts become 4 * (11 / 4) + 1 = 9. The corners stay, so the spacing widens.
      n[i] = p[i] * ((n[i] - 1) / p[i]) + 1;
      std::ostringstream os;
      os << "Subdivision<" << N << ">::initialize_grids(): grid_.n_points()(" << i << ") reset to " << n[i] << '\n';
      ErrorLines::warning(os.str());
    }
  }
  std::size_t count = 1;
  for (std::size_t i = 0; i < N; ++i) count *= p[i];
  subdomains_.assign(count, Grid<N>());

  auto const& lo = grid_.lower_;
  auto const& hi = grid_.upper_;
  GPoint const& o = grid_.offsets_;
  for (std::size_t part = 0; part < count; ++part) {
    // The part index of row-major position `part`.
    GPoint k;
    std::size_t rest = part;
    // The inverse of position(): with counts (3, 4), part 9 gives 9 % 4 = 1 and then 9 / 4 = 2,
    // index (2, 1).
    for (std::size_t i = N; i-- > 0;) {
      k[i] = rest % p[i];
      rest /= p[i];
    }
    Grid<N>& g = subdomains_[part];
    for (std::size_t i = 0; i < N; ++i) {
      double const pi = static_cast<double>(p[i]);
      double const ki = static_cast<double>(k[i]);
      g.lower_[i] = lo[i] + (hi[i] - lo[i]) * (ki / pi);
      g.upper_[i] = lo[i] + (hi[i] - lo[i]) * ((ki + 1.0) / pi);
      g.n_points_[i] = (n[i] - 1) / p[i] + 1;
      // 9 points in 4 parts give 3 points each and offsets 0, 2, 4, 6 (plus the grid's own), so
      // the last point of one part is the first of the next.
      g.offsets_[i] = ((n[i] - 1) / p[i]) * k[i] + o[i];
    }
    if constexpr (N == 2) {
      // Counted along the first axis: assumes equal part counts on both axes.
      if (grid_.shape_ == Shape::Triangular) {
        // With 4 parts per axis and k[0] = 1, m is 2: part k[1] = 2 is cut by the hypotenuse and 3
        // lies beyond it.
        std::size_t const m = p[0] - k[0] - 1;
        if (k[1] == m) g.shape_ = Shape::Triangular;
        else if (k[1] > m) g.shape_ = Shape::Outside;
      }
    }
  }
}

template class Subdivision<2>;
template class Subdivision<3>;
