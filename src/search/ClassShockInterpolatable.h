#pragma once
// Classified shock points (ClassShockPoint<2>: coordinates 0, 1 the left
// state, 2, 3 the right state). Which state a search measures is chosen by
// a projection and a sense, which the owning closest point copies from its
// settings before every search: the left state for (Left, Forward) and
// (Right, Backward), the right state for every other pair (projection Both
// included). Interpolation as for every classified point, both states at
// once.
#include "search/ClassStateInterpolatable.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

class ClassShockInterpolatable : public Interpolatable<ClassShockPoint<2>, 2> {
public:
  using Interpolatable<ClassShockPoint<2>, 2>::interpolate;
  DVec state(ClassShockPoint<2> const& p) const override {
    bool const left = (projection_ == Projection::Left && sense_ == Sense::Forward) ||
                      (projection_ == Projection::Right && sense_ == Sense::Backward);
    std::size_t const k = left ? 0 : 2;
    return VecMat::makeVector(p.coords_[k], p.coords_[k + 1]);
  }
  ClassShockPoint<2> interpolate(ClassShockPoint<2> const& p0, ClassShockPoint<2> const& p1,
                                 double t) const override {
    ClassShockPoint<2> r;
    interpolateClassPoint<4>(p0, p1, t, r);
    return r;
  }

  Projection projection_ = Projection::Left;
  Sense sense_ = Sense::Forward;
};
