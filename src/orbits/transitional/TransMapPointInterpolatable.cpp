/*
 * Blends two map points by interpolating their states and rebuilding the shock from them.
 */
#include "orbits/transitional/TransMapPointInterpolatable.h"

TransMapPoint<2> TransMapPointInterpolatable<2>::interpolate(TransMapPoint<2> const& p0, TransMapPoint<2> const& p1,
                                                             double t) const {
  TransMapPoint<2> r;
  // Copying p0's shock first supplies the fields that are not interpolated, such as the sense,
  // before the completion below.
  static_cast<ShockWave<2>&>(r) = static_cast<ShockWave<2> const&>(p0);
  r.kind_ = p0.kind_;
  r.refState_ = linearly(p0.refState_, p1.refState_, t);
  r.oppState_ = linearly(p0.oppState_, p1.oppState_, t);
  r.set_from_ref_opp_sense(law_, scales_, Family::Transitional);
  return r;
}
