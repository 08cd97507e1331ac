#pragma once
// Plain states (the points of rarefaction and integral curves): a point is
// its own state, and interpolation is linear.
#include "search/Interpolatable.h"

template <std::size_t N>
class DVecInterpolatable;

template <>
class DVecInterpolatable<2> : public Interpolatable<VecMat::FixedVector<double, 2>, 2> {
public:
  using Interpolatable<VecMat::FixedVector<double, 2>, 2>::interpolate;
  DVec state(DVec const& p) const override { return p; }
  DVec interpolate(DVec const& p0, DVec const& p1, double t) const override { return linearly(p0, p1, t); }
};
