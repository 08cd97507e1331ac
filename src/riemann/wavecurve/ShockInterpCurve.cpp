/*
 * Supplies the shock type and the check texts that go with every index lookup, leaving the
 * interpolation to the base.
 */
#include "riemann/wavecurve/ShockInterpCurve.h"

namespace {

// With three states the valid indices are 0 to 2; an empty curve has none.
InterpCurve<2>::Checks const CHECKS{"Base::size() >= 1", "0 <= index and index <= Base::size() - 1",
                                    "0. <= parameter and parameter <= 1."};

}  // namespace

WaveCurveType const& ShockInterpCurve<2>::waveCurveType() const {
  static WaveCurveType const type = WaveCurveType::Shock;
  return type;
}

ShockInterpCurve<2>::PointPtr ShockInterpCurve<2>::interpolant(CurveIndex index, double parameter) const {
  return interpolate(index, parameter, CHECKS);
}

ShockInterpCurve<2>::PointPtr ShockInterpCurve<2>::interpolant(CurveIndex index) const {
  return at(index, CHECKS);
}
