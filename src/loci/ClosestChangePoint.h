#pragma once
// The change point of the classified Hugoniot locus nearest to a state: the
// bound state is moved onto it ("Change Point"), or, as a consult ("Change
// Point Type"), the picked point is snapped to it and the change point's
// viscous-sign type is written beside it. Both read the locus that the
// "Hugoniot" selector made last.
#include <string>

#include "loci/Hugoniot.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Consult.h"

class ClosestChangePoint : public Result {
public:
  ClosestChangePoint(CalcModeSelectorResult<Hugoniot<2>> const& selector, VecMat::FixedVector<double, 2>& state)
      : selector_(selector), state_(state) {}

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  ClassPoint<2> const& changePoint() const { return changePoint_; }

private:
  CalcModeSelectorResult<Hugoniot<2>> const& selector_;
  VecMat::FixedVector<double, 2>& state_;
  ClassPoint<2> changePoint_;
};

class ClosestChangePointConsult : public Consult {
public:
  explicit ClosestChangePointConsult(CalcModeSelectorResult<Hugoniot<2>> const& selector)
      : closest_(selector, startingPoint_) {}

  void make() override;
  plenar::GeomObj info(plenar::Space const& space) const override;

  ClosestChangePoint const& closest() const { return closest_; }

private:
  ClosestChangePoint closest_;
};
