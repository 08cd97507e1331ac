/*
 * Runs the nearest-point search on an inflection curve, turns a hit into a single marker, and on
 * store publishes the state and speed that make left behind.
 */
#include "search/ClassInflClosestPoint.h"

#include <iostream>

#include "doral/Color.h"
#include "settings/InfoMessage.h"

ClassInflClosestPoint<2>::ClassInflClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector,
                                                Scales<2> const& scales, DVec const& guess, DVec& outPoint)
    : ClosestPointBase(std::move(name), *this, selector, scales, guess, outPoint),
      markers_(scales, closestPointMarkerType, plenar::Color::CORAL) {}

void ClassInflClosestPoint<2>::make() {
  ClosestPointBase::make();
  // A miss returns before the markers are touched, so they still hold the last successful result.
  if (!found_) {
    Polylines const* list = searchedPolylines();
    reportNoClosestPoint(!list || list->empty(), "; target curve is empty");
    return;
  }
  markers_.points().assign(1, solInterpolatedPoint());
  markers_.make();
}

void ClassInflClosestPoint<2>::store(bool keep) {
  ClosestPointBase::store(keep);
  // Must follow the base store, which sets the state but clears the current speed.
  CurrentStateSpeed<2>::setSpeed(solInterpolatedPoint().shockSpeed_, "ClassInflClosestPoint::store");
}

plenar::GeomObj ClassInflClosestPoint<2>::generalGeomObj(plenar::Space const& space) const {
  return markers_.geomObj(space);
}
