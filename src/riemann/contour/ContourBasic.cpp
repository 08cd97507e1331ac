#include "riemann/contour/ContourBasic.h"

#include "riemann/contour/Consolidate.h"
#include "riemann/contour/SignChangesGridValues.h"

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType,
                              ParallelMode)
    : jet_(jet) {
  if (!scan) return;
  scan->make();
  Grid<N> const& grid = scan->grid();
  // The scan counts its cubes from the grid's first node.
  for (Cube& cube : scan->cubes_)
    for (std::size_t k = 0; k < N; ++k) cube[k] += grid.offsets()[k];
  assemble(jet_, grid, scan->cubes_, polylines_);
}

template <std::size_t N>
void ContourBasic<N>::cellPieces(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                                 Polylines& polylines) {
  HyperCube<N, N - 1> hcube;
  Consolidate<N> consolidate;
  for (Cube const& cube : cubes) {
    fill_vertices(hcube, grid, cube);
    hcube.solve(jet);
    Polylines cell;
    consolidate.bind(cell);
    consolidate.edges_into_multiPolyline(hcube, cube);
    consolidate.consolidate_in_cube();
    polylines.splice(polylines.end(), cell);
  }
}

template <std::size_t N>
void ContourBasic<N>::assemble(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                               Polylines& polylines) {
  cellPieces(jet, grid, cubes, polylines);
  Consolidate<N> consolidate;
  consolidate.bind(polylines);
  consolidate.consolidate_in_domain(grid);
}

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion,
                              CurveType type, ParallelMode mode)
    : ContourBasic(jet, std::make_unique<SignChangesJet<N>>(jet, grid, exclusion), type, mode) {}

template <std::size_t N>
template <std::size_t P>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, GridValues<N, P>& gridValues, Mapping<P, 1> const& mapping,
                              std::list<GridValuesGroup> groups, Exclusion<N> const& exclusion, CurveType type,
                              ParallelMode mode)
    : ContourBasic(jet,
                   std::make_unique<SignChangesGridValues<N, P>>(gridValues, mapping, std::move(groups), exclusion),
                   type, mode) {}

template <std::size_t N>
void ContourBasic<N>::fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube) {
  for (std::size_t v = 0; v < HyperCube<N, N - 1>::NV; ++v) {
    Cube node = cube;
    for (std::size_t i = 0; i < N; ++i) node[i] += (v >> (N - 1 - i)) & 1u;
    auto const x = grid.global_coords(node);
    for (std::size_t i = 0; i < N; ++i) hcube.vertices()(i, v) = x[i];
  }
}

template class ContourBasic<2>;
template ContourBasic<2>::ContourBasic(Jet<2, 1> const&, GridValues<2, 16>&, Mapping<16, 1> const&,
                                       std::list<GridValuesGroup>, Exclusion<2> const&, CurveType, ParallelMode);
template class ContourBasic<3>;
template class ContourBasic<4>;
