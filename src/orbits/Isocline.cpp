/*
 * Contours the zero set of one component of the field over the grid and turns the result into
 * drawable polylines. make() fills curves_ and geomObj() only reads it, so nothing is drawn before
 * make() has run. The jet, grid, component and mode are held by reference: they must outlive the
 * object, and a changed index takes effect at the next make().
 */
#include "orbits/Isocline.h"

#include <iostream>

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "orbits/IsoclineJet.h"
#include "riemann/contour/ContourBasic.h"
#include "helia/ErrorLines.h"

Isocline<2>::Isocline(ProfileODEJet<2>& jet, Grid<2> const& grid, std::uint64_t const& component,
                      ParallelMode const& parallelMode)
    : jet_(jet), grid_(grid), component_(component), parallelMode_(parallelMode) {}

std::string const& Isocline<2>::name() const {
  static std::string const n = "Isocline";
  return n;
}

void Isocline<2>::make() {
  curves_.clear();
  // The old curves are gone by now, so a bad index leaves an empty picture and not a stale one.
  // Returning here also keeps IsoclineJet from throwing during the contouring.
  if (component_ > 1) {
    ErrorLines::warning("Isocline: component index ", component_, " is neither 0 nor 1; no isocline is drawn\n");
    return;
  }
  jet_.init(false);
  IsoclineJet<2> const isoclineJet(jet_, component_);
  NullExclusion<2> const none;
  ContourBasic<2> contour(isoclineJet, grid_, none, CurveType::Isocline, parallelMode_);
  for (auto const& polyline : contour.polylines()) {
    auto& curve = curves_.emplace_back();
    for (auto const& p : polyline) curve.push_back(p.coords_);
  }
}

plenar::GeomObj Isocline<2>::geomObj(plenar::Space const& space) const {
  plenar::MultiPolyline multi(space);
  for (auto const& curve : curves_) {
    plenar::Polyline polyline(space, curve.size());
    std::size_t i = 0;
    for (DVec const& p : curve) {
      polyline[i][0] = p[0];
      polyline[i][1] = p[1];
      ++i;
    }
    polyline.color() = plenar::Color::SADDLEBROWN;
    multi.add(polyline);
  }
  return multi;
}
