/*
 * Adapts the general closest-point search to transitional-map points by being both the search and
 * the point description handed to it. make refreshes the projection and leaves the rest to the
 * base search.
 */
#include "orbits/transitional/TransMapPointClosestPoint.h"

#include "plenar/Scene.h"
#include "search/CurtainImpl.h"

// The interpolation base is built first, so it already exists when the search base receives *this.
TransMapPointClosestPoint<2>::TransMapPointClosestPoint(ConsLaw<2> const& law, Scales<2> const& scales,
                                                        Polylines const& polylines, DVec const& guess,
                                                        DVec& outPoint, Projection const& projection)
    : TransMapPointInterpolatable<2>(law, scales),
      ClosestPointBase("Transitional Boundary", *this, polylines, scales, guess, outPoint),
      projectionSetting_(projection) {}

void TransMapPointClosestPoint<2>::make() {
  // state() reads projection_, not the setting, so the copy must precede the search.
  projection_ = projectionSetting_;
  ClosestPointBase::make();
}

plenar::GeomObj TransMapPointClosestPoint<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  return scene;
}

template class ClosestPoint<TransMapPoint<2>, 2, MultiSpaceResult>;
template class Curtain<TransMapPoint<2>, 2, MultiSpaceResult>;
