#pragma once
// The zero curve of a jet with N - 1 components over a grid, as a list of
// polylines. A sign-change scan lists the candidate cubes (in parallel),
// one cell solver is solved in each listed cube, its edges are joined
// inside the cube, and at the end the pieces are joined across
// neighbouring cubes. Everything happens in the constructor, on the calling
// thread except for the scan.
//
// The cubes of a scan are counted from the grid's first node; the points
// carry them with the grid's offsets added, so that their coordinates are
// the grid's global coordinates and the joining sees global indices.
#include <cstddef>
#include <list>
#include <memory>

#include "concept/Jet.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/Exclusion.h"
#include "riemann/contour/HyperCube.h"
#include "riemann/contour/SignChangesBasic.h"
#include "riemann/expression/GridValues.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ContourBasic {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;
  using Cube = typename Grid<N>::Cube;

  // The curve type and parallel mode are accepted and not read: the scan is
  // always parallel and the assembly always serial. A null scan gives an
  // empty contour.
  ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType, ParallelMode);
  ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion, CurveType type,
               ParallelMode mode);
  // The cubes chosen from cached grid values through a mapping of the node
  // vectors (the requested groups refreshed first); the cells are still
  // solved with the jet. 2-D only.
  template <std::size_t P>
  ContourBasic(Jet<N, N - 1> const& jet, GridValues<N, P>& gridValues, Mapping<P, 1> const& mapping,
               std::list<GridValuesGroup> groups, Exclusion<N> const& exclusion, CurveType type, ParallelMode mode);

  // Writes the real corner coordinates of the cube (global indices, the
  // grid's offsets included) into the cell solver.
  static void fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube);
  // Solves each listed cube (global indices) with the jet, joins its edges
  // inside the cube, appends them to `polylines` and at the end joins the
  // pieces across neighbouring cubes of the grid.
  static void assemble(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                       Polylines& polylines);
  // The first part of assemble: the pieces of each cube, not yet joined
  // across cubes.
  static void cellPieces(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                         Polylines& polylines);

  Polylines const& polylines() const { return polylines_; }
  Polylines& polylines() { return polylines_; }

private:
  Jet<N, N - 1> const& jet_;
  Polylines polylines_;
};

extern template class ContourBasic<2>;
extern template ContourBasic<2>::ContourBasic(Jet<2, 1> const&, GridValues<2, 16>&, Mapping<16, 1> const&,
                                              std::list<GridValuesGroup>, Exclusion<2> const&, CurveType,
                                              ParallelMode);
extern template class ContourBasic<3>;
extern template class ContourBasic<4>;
