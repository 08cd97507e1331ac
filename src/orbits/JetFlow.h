#pragma once
// A grid flow of level curves: the curves through a seed are the polylines
// that the contouring engine finds for a scalar jet over the grid.
#include "concept/Jet.h"
#include "orbits/Flow.h"
#include "riemann/contour/Exclusion.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class JetFlow;

template <>
class JetFlow<2> : public Flow<2> {
public:
  JetFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary, Jet<2, 1> const& jet,
          Exclusion<2> const& exclusion, CurveType type, ParallelMode const& parallelMode);

  // Appends one curve per polyline of the jet's zero set over the grid.
  void make_contour(Curves& curves) const;

protected:
  Jet<2, 1> const& jet_;
  Exclusion<2> const& exclusion_;
  CurveType type_;
  ParallelMode const& parallelMode_;
};
