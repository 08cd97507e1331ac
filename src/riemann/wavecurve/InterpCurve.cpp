/*
 * Serves speed-carrying curves with checked lookup and linear interpolation over two parallel
 * arrays, states_ and speeds_, which must keep equal lengths. The public interpolants throw until
 * a derived kind overrides them, typically by calling at or interpolate.
 */
#include "riemann/wavecurve/InterpCurve.h"

#include <stdexcept>

InterpCurve<2>::PointPtr InterpCurve<2>::interpolant(CurveIndex, double) const {
  throw std::logic_error("not implemented");
}

InterpCurve<2>::PointPtr InterpCurve<2>::interpolant(CurveIndex) const {
  throw std::logic_error("not implemented");
}

InterpCurve<2>::PointPtr InterpCurve<2>::interpolant(double, CurveIndex&, double&) const {
  throw std::logic_error("not implemented");
}

InterpCurve<2>::PointPtr InterpCurve<2>::at(CurveIndex index, Checks const& checks) const {
  // Emptiness is tested first because size() - 1 is unsigned and would wrap to a huge number,
  // letting any index pass.
  if (states_.empty()) throw std::logic_error(checks.notEmpty);
  if (index > states_.size() - 1) throw std::logic_error(checks.indexInRange);
  return std::make_shared<StateSpeedPoint<2>>(states_[index], speeds_[index]);
}

InterpCurve<2>::PointPtr InterpCurve<2>::interpolate(CurveIndex index, double parameter,
                                                     Checks const& checks) const {
  if (states_.empty()) throw std::logic_error(checks.notEmpty);
  if (index > states_.size() - 1) throw std::logic_error(checks.indexInRange);
  // Written so that a parameter that is not a number fails too.
  if (!(0. <= parameter && parameter <= 1.)) throw std::logic_error(checks.parameterInRange);
  // The last state has no successor, so the parameter is ignored there and index + 1 is never
  // read. Elsewhere, speeds 2 and 4 with t = 0.25 give 0.75 * 2 + 0.25 * 4 = 2.5.
  if (index + 1 == states_.size()) return std::make_shared<StateSpeedPoint<2>>(states_[index], speeds_[index]);
  double const t = parameter;
  return std::make_shared<StateSpeedPoint<2>>((1.0 - t) * states_[index] + t * states_[index + 1],
                                              (1.0 - t) * speeds_[index] + t * speeds_[index + 1]);
}

// Shrinking keeps the first n entries.
void InterpCurve<2>::resizeStatesAndSpeeds(std::size_t n) {
  states_.resize(n, DVec(0.0));
  speeds_.resize(n, 0.0);
}

// An index beyond the arrays throws std::out_of_range.
void InterpCurve<2>::setStateAndSpeed(CurveIndex index, DVec const& state, double speed) {
  states_.at(index) = state;
  speeds_.at(index) = speed;
}
