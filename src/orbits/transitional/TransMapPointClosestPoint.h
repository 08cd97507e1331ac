#pragma once
// The closest point on the transitional map's boundary curves (polylines of
// transitional-map points), named "Transitional Boundary". Before every
// search the current "Transitional Map Projection" chooses the states that
// are measured: the reference states (Left) or the opposite states. It has
// no markers of its own; store is the search's (the found state current,
// the speed unset, and with keep the entry "Transitional Boundary Closest
// Point at point: x y").
#include <string>

#include "orbits/transitional/TransMapPointInterpolatable.h"
#include "results/MultiSpaceResult.h"
#include "search/ClosestPoint.h"
#include "search/Curtain.h"

template <std::size_t N>
class TransMapPointClosestPoint;

template <>
class TransMapPointClosestPoint<2> : public TransMapPointInterpolatable<2>,
                                     public ClosestPoint<TransMapPoint<2>, 2, MultiSpaceResult> {
public:
  using ClosestPointBase = ClosestPoint<TransMapPoint<2>, 2, MultiSpaceResult>;
  using DVec = VecMat::FixedVector<double, 2>;

  TransMapPointClosestPoint(ConsLaw<2> const& law, Scales<2> const& scales, Polylines const& polylines,
                            DVec const& guess, DVec& outPoint, Projection const& projection);
  TransMapPointClosestPoint(TransMapPointClosestPoint const&) = delete;
  TransMapPointClosestPoint& operator=(TransMapPointClosestPoint const&) = delete;

  void make() override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

private:
  Projection const& projectionSetting_;
};

extern template class ClosestPoint<TransMapPoint<2>, 2, MultiSpaceResult>;
extern template class Curtain<TransMapPoint<2>, 2, MultiSpaceResult>;
