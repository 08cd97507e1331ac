/*
 * Scans the product of two factor grids for cubes and hands them to ContourBasic, which solves
 * them with the jet and fills polylines_. The scan must be made before its cubes_ are read.
 */
#include "riemann/contour/Contour.h"

#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/SignChanges.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
Contour<N, M, K, L>::Contour(Jet<N, N - 1> const& jet, Grid<N - M> const& leftGrid, Grid<M> const& rightGrid,
                             Mapping<N - M, K> const& leftMap, Mapping<M, L> const& rightMap,
                             Expression<K, L, N - 1> const& expression, Exclusion<N> const& exclusion, CurveType,
                             ParallelMode) {
  Grid<N> const product = product_grid(leftGrid, rightGrid);
  SignChanges<N, M, K, L> scan(product, leftGrid, rightGrid, leftMap, rightMap, expression, exclusion);
  scan.make();
  // The product scan records global cube indices already.
  ContourBasic<N>::assemble(jet, product, scan.cubes_, polylines_);
}

// Here the left map takes 3 - 1 = 2 coordinates to 5 values and the right map 1 coordinate to 4.
template class Contour<3, 1, 5, 4>;
template class Contour<3, 1, 4, 5>;
template class Contour<4, 2, 6, 14>;
template class Contour<4, 2, 5, 5>;
