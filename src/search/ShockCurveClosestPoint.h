#pragma once
// The closest point on a shock curve (the classified polylines of the part
// of a Hugoniot locus made of shocks of one family). Like the classified
// closest point, except that store records nothing: whatever keep says, it
// makes the found state current with the found shock speed.
#include "search/ClassStateClosestPoint.h"

template <std::size_t N>
class ShockCurveClosestPoint;

template <>
class ShockCurveClosestPoint<2> : public ClassStateClosestPoint<2> {
public:
  ShockCurveClosestPoint(std::string name, Polylines const& polylines, Scales<2> const& scales,
                         DVec const& refState, DVec const& guess, DVec& outPoint)
      : ClassStateClosestPoint<2>(std::move(name), polylines, scales, refState, guess, outPoint) {}

  void store(bool keep) override;
};
