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

InterpCurve<2>::PointPtr InterpCurve<2>::at(std::vector<double> const& speeds, CurveIndex index,
                                            Checks const& checks) const {
  if (states_.empty()) throw std::logic_error(checks.notEmpty);
  if (index > states_.size() - 1) throw std::logic_error(checks.indexInRange);
  return std::make_shared<StateSpeedPoint<2>>(states_[index], speeds[index]);
}

InterpCurve<2>::PointPtr InterpCurve<2>::interpolate(std::vector<double> const& speeds, CurveIndex index,
                                                     double parameter, Checks const& checks) const {
  if (states_.empty()) throw std::logic_error(checks.notEmpty);
  if (index > states_.size() - 1) throw std::logic_error(checks.indexInRange);
  // Written so that a parameter that is not a number fails too.
  if (!(0. <= parameter && parameter <= 1.)) throw std::logic_error(checks.parameterInRange);
  if (index + 1 == states_.size()) return std::make_shared<StateSpeedPoint<2>>(states_[index], speeds[index]);
  double const t = parameter;
  return std::make_shared<StateSpeedPoint<2>>((1.0 - t) * states_[index] + t * states_[index + 1],
                                              (1.0 - t) * speeds[index] + t * speeds[index + 1]);
}
