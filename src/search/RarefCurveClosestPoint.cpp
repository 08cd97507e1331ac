/*
 * Attaches a wave speed to the state found by a closest-point search. make runs the base search,
 * whose iterator and segment parameter stay behind in members; findWaveSpeed reads them, so it
 * must follow the search, and the marker is then built from state and speed. store later hands
 * both on, with speedUnknown_ deciding whether a speed is set or unset.
 */
#include "search/RarefCurveClosestPoint.h"

#include <iostream>
#include <stdexcept>

#include "doral/Color.h"
#include "numerics/conslaw/ClassPoint.h"
#include "settings/InfoMessage.h"

RarefCurveClosestPoint<2>::RarefCurveClosestPoint(std::string name, Polylines const& polylines,
                                                  SpeedLists const& speedLists, Scales<2> const& scales,
                                                  DVec const& guess, DVec& outPoint)
    : ClosestPointBase(std::move(name), *this, polylines, scales, guess, outPoint), curvePolylines_(&polylines),
      speeds_(nullptr), speedLists_(&speedLists),
      markers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL) {}

RarefCurveClosestPoint<2>::RarefCurveClosestPoint(std::string name, Polyline const& polyline, Speeds const& speeds,
                                                  Scales<2> const& scales, DVec const& guess, DVec& outPoint)
    : ClosestPointBase(std::move(name), *this, polyline, scales, guess, outPoint), curvePolylines_(nullptr),
      speeds_(&speeds), speedLists_(nullptr),
      markers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL) {}

void RarefCurveClosestPoint<2>::findWaveSpeed() {
  if (solIterator == solEnd_) {
    speedUnknown_ = true;
    return;
  }
  // The speed list of the found polyline: in the list form the one beside
  // the polyline that begins at solBegin_ (a later match wins), never one
  // kept from an earlier make.
  Speeds const* speeds = curvePolylines_ ? nullptr : speeds_;
  if (curvePolylines_ && speedLists_) {
    auto s = speedLists_->begin();
    for (auto p = curvePolylines_->begin(); p != curvePolylines_->end() && s != speedLists_->end(); ++p, ++s)
      if (!p->empty() && p->begin() == solBegin_) speeds = &*s;
  }
  // The flag goes up before the throw, so a later store unsets the speed instead of passing on one
  // from an earlier make.
  auto fail = [this] {
    speedUnknown_ = true;
    throw std::logic_error("polyline not found");
  };
  if (!speeds) fail();
  // Walk the speeds in step with the polyline up to the found point.
  auto s = speeds->begin();
  // List iterators cannot jump, so both lists advance together; the end check comes before the
  // increment because stepping past the end is undefined.
  for (auto p = solBegin_; p != solIterator; ++p) {
    if (s == speeds->end()) fail();
    ++s;
  }
  if (s == speeds->end()) fail();
  double const s0 = *s;
  // The last point starts no segment and has no following speed to blend with.
  if (isLast(solIterator)) {
    speed_ = s0;
  } else {
    auto const next = std::next(s);
    if (next == speeds->end()) fail();
    double const t = solParameter_;
    // Speeds 1.0 and 3.0 with t = 0.25 give 0.75 * 1.0 + 0.25 * 3.0 = 1.5.
    speed_ = (1.0 - t) * s0 + t * *next;
  }
  speedUnknown_ = false;
}

void RarefCurveClosestPoint<2>::make() {
  ClosestPointBase::make();
  if (!found_) {
    speedUnknown_ = true;
    reportNoClosestPoint(!curvePolylines_ || curvePolylines_->empty(), "; rarefaction curve is empty");
    return;
  }
  findWaveSpeed();
  // assign replaces the previous contents, so one marker remains however often make runs.
  markers_.points().assign(1, ClassPoint<2>(outPoint_, speed_));
  markers_.make();
}

void RarefCurveClosestPoint<2>::store(bool) {
  CurrentStateSpeed<2>::setState(outPoint_, "RarefCurveClosestPoint::store");
  if (speedUnknown_) CurrentStateSpeed<2>::unsetSpeed("RarefCurveClosestPoint::store");
  else CurrentStateSpeed<2>::setSpeed(speed_, "RarefCurveClosestPoint::store");
}

plenar::GeomObj RarefCurveClosestPoint<2>::generalGeomObj(plenar::Space const& space) const {
  return markers_.geomObj(space);
}
