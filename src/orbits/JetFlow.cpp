/*
 * Runs the contouring engine on a scalar jet and copies each polyline it finds into a curve.
 */
#include "orbits/JetFlow.h"

#include "riemann/contour/ContourBasic.h"

JetFlow<2>::JetFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary, Jet<2, 1> const& jet,
                    Exclusion<2> const& exclusion, CurveType type, ParallelMode const& parallelMode)
    : Flow<2>(grid, resolution, boundary), jet_(jet), exclusion_(exclusion), type_(type), parallelMode_(parallelMode) {}

// The contour is computed anew at each call, so a jet whose zero level was moved just before, as
// JetErrorFlow does, gives the new curves. Curves already in the list stay.
void JetFlow<2>::make_contour(Curves& curves) const {
  ContourBasic<2> contour(jet_, grid_, exclusion_, type_, parallelMode_);
  for (auto const& polyline : contour.polylines()) {
    Curve& curve = curves.emplace_back();
    for (auto const& p : polyline) curve.push_back(p.coords_);
  }
}
