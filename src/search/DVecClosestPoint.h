/*
 * Joins the search to its own point kind: the object passes itself to the search base as the
 * interpolatable that supplies states and interpolated points.
 */
#pragma once
// The closest point on one polyline of plain states. It draws nothing;
// store is the search's.
#include "results/Result.h"
#include "search/ClosestPoint.h"
#include "search/DVecInterpolatable.h"

template <std::size_t N>
class DVecClosestPoint;

template <>
class DVecClosestPoint<2> : public DVecInterpolatable<2>,
                            public ClosestPoint<VecMat::FixedVector<double, 2>, 2, Result> {
public:
  using ClosestPointBase = ClosestPoint<VecMat::FixedVector<double, 2>, 2, Result>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  DVecClosestPoint(std::string name, Polyline const& polyline, Scales<2> const& scales, DVec const& guess,
                   DVec& outPoint)
      : ClosestPointBase(std::move(name), *this, polyline, scales, guess, outPoint) {}
  // The search base refers to its interpolatable, so a copied base would still point into the
  // source object; copying is therefore ruled out.
  DVecClosestPoint(DVecClosestPoint const&) = delete;
  DVecClosestPoint& operator=(DVecClosestPoint const&) = delete;
};
