#pragma once
// The closest point on an unclassified locus (polylines of contour points
// of the state plane), such as the unclassified Hugoniot locus. It draws
// nothing; store makes the found state current and unsets the speed, and
// with keep records the search.
#include "search/ClosestPoint.h"
#include "search/ConsStateInterpolatable.h"
#include "results/Result.h"

template <std::size_t N>
class ConsStateClosestPoint;

template <>
class ConsStateClosestPoint<2> : public ConsStateInterpolatable<2>, public ClosestPoint<ConsPoint<2>, 2, Result> {
public:
  using ClosestPointBase = ClosestPoint<ConsPoint<2>, 2, Result>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  ConsStateClosestPoint(std::string name, CalcModeSelector<Polylines> const& selector, Scales<2> const& scales,
                        DVec const& guess, DVec& outPoint)
      : ClosestPointBase(std::move(name), *this, selector, scales, guess, outPoint) {}
  ConsStateClosestPoint(std::string name, Polylines const& polylines, Scales<2> const& scales, DVec const& guess,
                        DVec& outPoint)
      : ClosestPointBase(std::move(name), *this, polylines, scales, guess, outPoint) {}
  ConsStateClosestPoint(ConsStateClosestPoint const&) = delete;
  ConsStateClosestPoint& operator=(ConsStateClosestPoint const&) = delete;
};
