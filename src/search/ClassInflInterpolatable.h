#pragma once
// Classified inflection points (ClassInflPoint<2>: the state, then one more
// coordinate): the state is the first two coordinates; interpolation as
// for every classified point.
#include "search/ClassStateInterpolatable.h"

class ClassInflInterpolatable : public Interpolatable<ClassInflPoint<2>, 2> {
public:
  using Interpolatable<ClassInflPoint<2>, 2>::interpolate;
  DVec state(ClassInflPoint<2> const& p) const override { return VecMat::makeVector(p.coords_[0], p.coords_[1]); }
  ClassInflPoint<2> interpolate(ClassInflPoint<2> const& p0, ClassInflPoint<2> const& p1,
                                double t) const override {
    ClassInflPoint<2> r;
    interpolateClassPoint<3>(p0, p1, t, r);
    return r;
  }
};
