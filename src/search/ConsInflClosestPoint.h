#pragma once
// The closest point on the unclassified inflection contour (points of the
// state plane with one more coordinate). The search walks the general list
// given first; multiPolyline() names the list that the "Calculation Mode"
// setting selects now. It draws nothing.
#include "results/Result.h"
#include "search/ClosestPoint.h"
#include "search/ConsInflInterpolatable.h"
#include "settings/LociEnums.h"

template <std::size_t N>
class ConsInflClosestPoint;

template <>
class ConsInflClosestPoint<2> : public ConsInflInterpolatable, public ClosestPoint<ConsPoint<3>, 2, Result> {
public:
  using ClosestPointBase = ClosestPoint<ConsPoint<3>, 2, Result>;
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename ClosestPointBase::Iterator;

  ConsInflClosestPoint(std::string name, Polylines const& general, Polylines const& model, Scales<2> const& scales,
                       DVec const& guess, DVec& outPoint, CalcMode const& calcMode)
      : ClosestPointBase(std::move(name), *this, general, scales, guess, outPoint), general_(general), model_(model),
        calcMode_(calcMode) {}
  ConsInflClosestPoint(ConsInflClosestPoint const&) = delete;
  ConsInflClosestPoint& operator=(ConsInflClosestPoint const&) = delete;

  Polylines const& multiPolyline() const { return calcMode_ == CalcMode::Model ? model_ : general_; }

private:
  Polylines const& general_;
  Polylines const& model_;
  CalcMode const& calcMode_;
};
