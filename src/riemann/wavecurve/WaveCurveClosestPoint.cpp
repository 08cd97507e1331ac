/*
 * Carries the outcome of the inherited search into markers, the current state and speed, and a
 * stored copy. make runs the search and then refreshes both marker sets; store and generalGeomObj
 * work from what it left behind, so they have something to use only after a successful make.
 */
#include "riemann/wavecurve/WaveCurveClosestPoint.h"

#include <memory>
#include <sstream>

#include "doral/Color.h"
#include "numerics/conslaw/ClassPoint.h"
#include "results/CurrentStateSpeed.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "search/ClosestPoint.h"

// An empty command name falls back to name_, not to the parameter, which has been moved from by
// then; this needs name_ to be declared before commandName_.
WaveCurveClosestPoint<2>::WaveCurveClosestPoint(std::string name, Scales<2> const& scales,
                                                 SearchableContainer<WaveCurveComponent<2>> const& container,
                                                 DVec const& refPoint, DVec& guess, DVec& outPoint,
                                                 std::string commandName)
    : Base(container, guess, outPoint),
      scales_(scales),
      refPoint_(refPoint),
      guess_(guess),
      name_(std::move(name)),
      commandName_(commandName.empty() ? name_ : std::move(commandName)),
      closestPointMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL),
      refPointMarkers_(scales, MarkerSet<2>::ClosestPointMarker, plenar::Color::CORAL) {}

void WaveCurveClosestPoint<2>::make() {
  Base::make();
  if (!interpPointPtr_) {
    reportNoClosestPoint(true, "; wave curve is empty");
    return;
  }
  double const speed = interpPointPtr_->speed();
  closestPointMarkers_.points().assign(1, ClassPoint<2>(interpPointPtr_->state(), speed));
  closestPointMarkers_.make();
  refPointMarkers_.points().assign(1, ClassPoint<2>(refPoint_, speed));
  refPointMarkers_.make();
}

void WaveCurveClosestPoint<2>::store(bool keep) {
  if (!interpPointPtr_) return;
  CurrentStateSpeed<2>::setState(interpPointPtr_->state(), "WaveCurveClosestPoint::store");
  CurrentStateSpeed<2>::setSpeed(interpPointPtr_->speed(), "WaveCurveClosestPoint::store");
  if (!keep) return;
  std::ostringstream key;
  key << commandName_ << " Closest Point at point: " << interpPointPtr_->state();
  // The copy has its own markers, but its references still lead to the same scales, reference
  // point and guess as the original.
  Table<GeomRepresentable>::store(key.str(), std::make_shared<WaveCurveClosestPoint<2>>(*this));
}

plenar::GeomObj WaveCurveClosestPoint<2>::generalGeomObj(plenar::Space const& space) const {
  std::string const& spaceName = space.name();
  // Both tests must hold; a wave-manifold space that is not vertical shows the found state.
  if (SpaceType::isWaveManifold(spaceName) && SpaceType::isVertical(spaceName))
    return refPointMarkers_.geomObj(space);
  return closestPointMarkers_.geomObj(space);
}
