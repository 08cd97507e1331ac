#pragma once
// Classified points of the state plane (ClassPoint<2>): the state is the
// point's coordinates. An interpolated point has its coordinates, shock
// speed and eigenvalues (real and imaginary parts) linear in t, the
// viscous-sign type of the first point and the unknown signs "????": nothing
// is recomputed from the conservation law.
#include "numerics/conslaw/ClassPoint.h"
#include "search/Interpolatable.h"

// The numbers of a classified point linear in t, the type of p0, the
// signs of a default point.
template <std::size_t M>
void interpolateClassPoint(ClassPoint<M> const& p0, ClassPoint<M> const& p1, double t, ClassPoint<M>& r) {
  r.coords_ = linearly(p0.coords_, p1.coords_, t);
  r.shockSpeed_ = linearly(p0.shockSpeed_, p1.shockSpeed_, t);
  for (std::size_t i = 0; i < r.spectrum_.size(); ++i) {
    r.spectrum_[i].real = linearly(p0.spectrum_[i].real, p1.spectrum_[i].real, t);
    r.spectrum_[i].imag = linearly(p0.spectrum_[i].imag, p1.spectrum_[i].imag, t);
  }
  r.viscSignsType_ = p0.viscSignsType_;
}

template <std::size_t N>
class ClassStateInterpolatable;

template <>
class ClassStateInterpolatable<2> : public Interpolatable<ClassPoint<2>, 2> {
public:
  using Interpolatable<ClassPoint<2>, 2>::interpolate;
  DVec state(ClassPoint<2> const& p) const override { return p.coords_; }
  ClassPoint<2> interpolate(ClassPoint<2> const& p0, ClassPoint<2> const& p1, double t) const override {
    ClassPoint<2> r;
    interpolateClassPoint(p0, p1, t, r);
    return r;
  }
};
