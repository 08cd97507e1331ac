#pragma once
// One marked point of the state space; the point is owned elsewhere and read
// at drawing time.

#include "numerics/basics/FixedVector.h"
#include "results/MultiSpaceResult.h"

class PointResult : public MultiSpaceResult {
public:
  explicit PointResult(VecMat::FixedVector<double, 2> const* point) : point_(point) {}
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

private:
  VecMat::FixedVector<double, 2> const* point_;
};
