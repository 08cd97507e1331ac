#pragma once
// The zero curve of a jet over the product of two grids, whose cubes are
// chosen from quantities precomputed once per node of each factor grid and
// combined by an expression (curve extensions in state x speed, loci over
// pairs of states). The chosen cubes are solved with the jet and joined as
// in ContourBasic. Everything happens in the constructor.
#include <cstddef>
#include <list>

#include "concept/Expression.h"
#include "concept/Jet.h"
#include "concept/Mapping.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/Exclusion.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
class Contour {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;

  // The curve type and the parallel mode are accepted and not read.
  Contour(Jet<N, N - 1> const& jet, Grid<N - M> const& leftGrid, Grid<M> const& rightGrid,
          Mapping<N - M, K> const& leftMap, Mapping<M, L> const& rightMap, Expression<K, L, N - 1> const& expression,
          Exclusion<N> const& exclusion, CurveType type, ParallelMode mode);

  Polylines const& polylines() const { return polylines_; }
  Polylines& polylines() { return polylines_; }

private:
  Polylines polylines_;
};

extern template class Contour<3, 1, 5, 4>;
extern template class Contour<3, 1, 4, 5>;
extern template class Contour<4, 2, 6, 14>;
extern template class Contour<4, 2, 5, 5>;
