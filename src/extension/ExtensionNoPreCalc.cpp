/*
 * Solves for a curve extension by contouring the jet on the product of the state and parameter
 * grids, and draws the result in the state space.
 */
#include "extension/ExtensionNoPreCalc.h"

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "extension/ExtensionJet.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Exclusion.h"

void ExtensionNoPreCalc::make() {
  // Clearing first means that a base curve too short to extend leaves no lines from an earlier
  // make.
  polylines_.clear();
  if (baseCurve_.vCurve_.size() < 2) return;
  Grid<3> const grid = product_grid(stateGrid_, parameterGrid_);
  ExtensionJet const jet(law_, baseCurve_, family_, side_, false);
  NullExclusion<3> const exclusion;
  ContourBasic<3> contour(jet, grid, exclusion, CurveType::Extension, parallelMode_);
  polylines_ = std::move(contour.polylines());
}

plenar::GeomObj ExtensionNoPreCalc::geomObj(plenar::Space const& space) const {
  plenar::MultiPolyline lines(space);
  for (auto const& l : polylines_) {
    plenar::Polyline polyline(space, l.size());
    std::size_t i = 0;
    for (auto const& p : l) {
      // The third coordinate, the curve parameter, is left out of the drawing.
      polyline[i][0] = p.coords_[0];
      polyline[i][1] = p.coords_[1];
      ++i;
    }
    lines.add(polyline);
  }
  return lines;
}
