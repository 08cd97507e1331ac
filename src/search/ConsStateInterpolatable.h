#pragma once
// Contour points of the state plane (ConsPoint<2>): the state is the point's
// coordinates, and an interpolated point carries only its coordinates
// (solution index, direction and cube stay zero).
#include "numerics/conslaw/ConsPoint.h"
#include "search/Interpolatable.h"

template <std::size_t N>
class ConsStateInterpolatable;

template <>
class ConsStateInterpolatable<2> : public Interpolatable<ConsPoint<2>, 2> {
public:
  using Interpolatable<ConsPoint<2>, 2>::interpolate;
  DVec state(ConsPoint<2> const& p) const override { return p.coords_; }
  ConsPoint<2> interpolate(ConsPoint<2> const& p0, ConsPoint<2> const& p1, double t) const override {
    ConsPoint<2> r{};
    r.coords_ = linearly(p0.coords_, p1.coords_, t);
    return r;
  }
};
