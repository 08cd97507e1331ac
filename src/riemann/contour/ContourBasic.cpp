#include "riemann/contour/ContourBasic.h"

#include "riemann/contour/Consolidate.h"

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType,
                              ParallelMode)
    : jet_(jet) {
  if (!scan) return;
  scan->make();
  Grid<N> const& grid = scan->grid();
  HyperCube<N, N - 1> hcube;
  Consolidate<N> consolidate;
  for (Cube const& cube : scan->cubes_) {
    fill_vertices(hcube, grid, cube);
    hcube.solve(jet_);
    Polylines cell;
    consolidate.bind(cell);
    Cube global = cube;
    for (std::size_t k = 0; k < N; ++k) global[k] += grid.offsets()[k];
    consolidate.edges_into_multiPolyline(hcube, global);
    consolidate.consolidate_in_cube();
    polylines_.splice(polylines_.end(), cell);
  }
  consolidate.bind(polylines_);
  consolidate.consolidate_in_domain(grid);
}

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion,
                              CurveType type, ParallelMode mode)
    : ContourBasic(jet, std::make_unique<SignChangesJet<N>>(jet, grid, exclusion), type, mode) {}

template <std::size_t N>
void ContourBasic<N>::fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube) {
  for (std::size_t v = 0; v < HyperCube<N, N - 1>::NV; ++v) {
    Cube node = cube;
    for (std::size_t i = 0; i < N; ++i) node[i] += (v >> (N - 1 - i)) & 1u;
    auto const x = grid.local_coords(node);
    for (std::size_t i = 0; i < N; ++i) hcube.vertices()(i, v) = x[i];
  }
}

template class ContourBasic<2>;
template class ContourBasic<3>;
template class ContourBasic<4>;
