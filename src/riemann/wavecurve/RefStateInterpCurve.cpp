/*
 * Presents a single stored state as a curve, so that index, fraction and speed queries all succeed
 * without a search or a range check.
 */
#include "riemann/wavecurve/RefStateInterpCurve.h"

RefStateInterpCurve<2>::RefStateInterpCurve(Family family, Sense sense) : family_(family), sense_(sense) {
  // The one entry must exist from the start, since the interpolants and the state accessors use
  // front() unchecked.
  states_.assign(1, DVec(0.0));
}

WaveCurveType const& RefStateInterpCurve<2>::waveCurveType() const {
  static WaveCurveType const type = WaveCurveType::RefState;
  return type;
}

RefStateInterpCurve<2>::PointPtr RefStateInterpCurve<2>::interpolant(CurveIndex index, double) const {
  return interpolant(index);
}

RefStateInterpCurve<2>::PointPtr RefStateInterpCurve<2>::interpolant(CurveIndex) const {
  return std::make_shared<StateSpeedPoint<2>>(states_.front(), speed_);
}

RefStateInterpCurve<2>::PointPtr RefStateInterpCurve<2>::interpolant(double speed, CurveIndex& index,
                                                                     double& parameter) const {
  index = 0;
  parameter = 0.0;
  // Returns the requested speed, not speed_.
  return std::make_shared<StateSpeedPoint<2>>(states_.front(), speed);
}
