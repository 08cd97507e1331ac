#pragma once
// Points of the unclassified inflection contour (ConsPoint<3>: the state,
// then one more coordinate): the state is the first two coordinates; an
// interpolated point carries its three coordinates only.
#include "numerics/conslaw/ConsPoint.h"
#include "search/Interpolatable.h"

class ConsInflInterpolatable : public Interpolatable<ConsPoint<3>, 2> {
public:
  using Interpolatable<ConsPoint<3>, 2>::interpolate;
  DVec state(ConsPoint<3> const& p) const override { return VecMat::makeVector(p.coords_[0], p.coords_[1]); }
  ConsPoint<3> interpolate(ConsPoint<3> const& p0, ConsPoint<3> const& p1, double t) const override {
    ConsPoint<3> r{};
    r.coords_ = linearly(p0.coords_, p1.coords_, t);
    return r;
  }
};
