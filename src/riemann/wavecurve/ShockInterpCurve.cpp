#include "riemann/wavecurve/ShockInterpCurve.h"

namespace {

InterpCurve<2>::Checks const CHECKS{"Base::size() >= 1", "0 <= index and index <= Base::size() - 1",
                                    "0. <= parameter and parameter <= 1."};

}  // namespace

WaveCurveType const& ShockInterpCurve<2>::waveCurveType() const {
  static WaveCurveType const type = WaveCurveType::Shock;
  return type;
}

void ShockInterpCurve<2>::resize(std::size_t n) {
  states_.resize(n, DVec(0.0));
  speeds_.resize(n, 0.0);
}

void ShockInterpCurve<2>::set(CurveIndex index, DVec const& state, double speed) {
  states_.at(index) = state;
  speeds_.at(index) = speed;
}

ShockInterpCurve<2>::PointPtr ShockInterpCurve<2>::interpolant(CurveIndex index, double parameter) const {
  return interpolate(speeds_, index, parameter, CHECKS);
}

ShockInterpCurve<2>::PointPtr ShockInterpCurve<2>::interpolant(CurveIndex index) const {
  return at(speeds_, index, CHECKS);
}
