/*
 * Finds the point of a classified curve nearest the guess and turns the answer into two one-point
 * marker sets, at the found and the reference state. The constructors differ only in where the
 * polylines come from. store relies on a preceding make, since it publishes the output point and
 * interpolated solution left there, while drawing only picks one of the marker sets.
 */
#include "search/ClassStateClosestPoint.h"

#include <iostream>

#include "doral/Color.h"
#include "results/SpaceType.h"
#include "settings/InfoMessage.h"

ClassStateClosestPoint<2>::ClassStateClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector,
                                                  Scales<2> const& scales, DVec const& refState, DVec const& guess,
                                                  DVec& outPoint)
    : ClosestPointBase(std::move(name), *this, selector, scales, guess, outPoint), refState_(refState),
      closestPointMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL),
      refStateMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL) {}

ClassStateClosestPoint<2>::ClassStateClosestPoint(std::string name, Polylines const& polylines,
                                                  Scales<2> const& scales, DVec const& refState, DVec const& guess,
                                                  DVec& outPoint)
    : ClosestPointBase(std::move(name), *this, polylines, scales, guess, outPoint), refState_(refState),
      closestPointMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL),
      refStateMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL) {}

ClassStateClosestPoint<2>::ClassStateClosestPoint(std::string name,
                                                  Classification<2, 2, ClassPoint<2>> const& classification,
                                                  Scales<2> const& scales, DVec const& refState, DVec const& guess,
                                                  DVec& outPoint)
    : ClassStateClosestPoint(std::move(name), classification.plCurve(), scales, refState, guess, outPoint) {}

void ClassStateClosestPoint<2>::make() {
  // The reference state as the search starts: a search whose reference
  // state is also the state it writes (the coincidence and Bogdanov-Takens
  // searches) starts from the answer of the search before it.
  DVec const reference = refState_;
  ClosestPointBase::make();
  if (!found_) {
    Polylines const* list = searchedPolylines();
    // A list holding just one empty polyline is not itself empty, so its warning carries no
    // reason.
    reportNoClosestPoint(!list || list->empty(), "; target curve is empty");
    return;
  }
  // The speed is interpolated along the found segment: end speeds 1 and 3 with parameter 0.25 give
  // 1.5.
  ClassPoint<2> marker(outPoint_, solInterpolatedPoint().shockSpeed_);
  closestPointMarkers_.points().assign(1, marker);
  closestPointMarkers_.make();
  // Only the coordinates change, so both markers share one speed; the first set already holds its
  // own copy.
  marker.coords_ = reference;
  refStateMarkers_.points().assign(1, marker);
  refStateMarkers_.make();
}

void ClassStateClosestPoint<2>::store(bool keep) {
  ClosestPointBase::store(keep);
  // The base store clears the current speed, so setting it earlier would lose it.
  CurrentStateSpeed<2>::setSpeed(solInterpolatedPoint().shockSpeed_, "ClassStateClosestPoint::store");
}

plenar::GeomObj ClassStateClosestPoint<2>::generalGeomObj(plenar::Space const& space) const {
  std::string const name = space.name();
  // Both tests must hold: a wave manifold that is not vertical still shows the found state.
  if (SpaceType::isWaveManifold(name) && SpaceType::isVertical(name)) return refStateMarkers_.geomObj(space);
  return closestPointMarkers_.geomObj(space);
}
