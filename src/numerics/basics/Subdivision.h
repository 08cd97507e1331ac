#pragma once
// A grid cut into equal parts along every axis. Each part is a grid whose
// points keep the global numbering of the whole grid (through its offsets),
// so neighbouring parts share their border points. The parts of a Triangular
// 2-D grid follow its hypotenuse: those along it are Triangular, those
// beyond it Outside.
#include <vector>

#include "numerics/basics/Grid.h"

template <std::size_t N>
class Subdivision {
public:
  using GPoint = typename Grid<N>::GPoint;

  // When (n_points - 1) is not a multiple of the part count on an axis, the
  // count is reduced to the largest one that is, with a warning.
  Subdivision(Grid<N> const& grid, GPoint const& n_subdomains);

  // The part with the given part index; an index beyond the parts throws
  // std::out_of_range.
  Grid<N> const& subdomain(GPoint const& index) const;
  Grid<N>& subdomain(GPoint const& index);

  Grid<N> const& grid() const { return grid_; }
  GPoint const& n_subdomains() const { return n_subdomains_; }

private:
  void initialize_grids();
  // Row-major position of a part index (the last index varies fastest).
  std::size_t position(GPoint const& index) const;

  Grid<N> grid_;
  GPoint n_subdomains_;
  std::vector<Grid<N>> subdomains_;
};

extern template class Subdivision<2>;
extern template class Subdivision<3>;
