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
#include "settings/Enums.h"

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

  // Writes the real corner coordinates of the cube (local indices) into the
  // cell solver.
  static void fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube);

  Polylines const& polylines() const { return polylines_; }
  Polylines& polylines() { return polylines_; }

private:
  Jet<N, N - 1> const& jet_;
  Polylines polylines_;
};

extern template class ContourBasic<2>;
extern template class ContourBasic<3>;
extern template class ContourBasic<4>;
