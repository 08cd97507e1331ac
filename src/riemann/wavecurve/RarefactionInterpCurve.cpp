/*
 * Answers queries on a rarefaction's state and speed arrays by index, by index and fraction, or by
 * characteristic speed. The speed query first turns the speed into a bond and a fraction, reports
 * both through its reference arguments, and then ends in the same interpolate() call as the
 * fraction query.
 */
#include "riemann/wavecurve/RarefactionInterpCurve.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"

namespace {

InterpCurve<2>::Checks const CHECKS{"InterpCurve<N>::size() >= 1",
                                    "0 <= index and index <= InterpCurve<N>::size() - 1",
                                    "0. <= parameter and parameter <= 1."};

}  // namespace

WaveCurveType const& RarefactionInterpCurve<2>::waveCurveType() const {
  static WaveCurveType const type = WaveCurveType::Rarefaction;
  return type;
}

RarefactionInterpCurve<2>::PointPtr RarefactionInterpCurve<2>::interpolant(CurveIndex index, double parameter) const {
  return interpolate(index, parameter, CHECKS);
}

RarefactionInterpCurve<2>::PointPtr RarefactionInterpCurve<2>::interpolant(CurveIndex index) const {
  return at(index, CHECKS);
}

RarefactionInterpCurve<2>::PointPtr RarefactionInterpCurve<2>::interpolant(double speed, CurveIndex& index,
                                                                           double& parameter) const {
  if (states_.empty()) throw std::logic_error(CHECKS.notEmpty);
  std::vector<double> const& s = speeds_;
  // The last index, not the count. The empty check has to come first, since size() - 1 wraps to a
  // huge value at size 0.
  CurveIndex const n = states_.size() - 1;
  bool const trace = Debug::debugging(WaveCurveChannels::waveGroup);
  if (trace) {
    std::ostringstream os;
    os << "RarefactionInterpCurve<N>::interpolant(): speed = " << speed << '\n';
    for (CurveIndex j = 0; j <= n; ++j) os << "j = " << j << ", state = " << states_[j] << ", speed = " << s[j] << '\n';
    std::cerr << os.str();
  }
  // Past the first point the loop only advances over speeds strictly before
  // the wanted one, so the bond it stops at brackets it with distinct ends:
  // the parameter lies in (0, 1] and its denominator never vanishes.
  index = 0;
  parameter = 0.0;
  bool const rising = sense_ == Sense::Forward;
  // Orders speeds along the curve, so one search serves rising and falling speeds. Rising 1, 2, 4
  // with speed 3 stops at index 1 with parameter (3 - 2) / (4 - 2) = 0.5; falling 4, 2, 1 stops at
  // index 0 with (3 - 4) / (2 - 4) = 0.5.
  auto before = [rising](double a, double b) { return rising ? a < b : b < a; };
  if (!before(s[0], speed)) {
    index = 0;
  } else if (!before(speed, s[n])) {
    // No bond follows the last point, so the parameter stays 0.
    index = n;
  } else {
    while (index < n && before(s[index + 1], speed)) ++index;
    parameter = (speed - s[index]) / (s[index + 1] - s[index]);
  }
  if (trace) {
    std::ostringstream os;
    os << "index = " << index << ", parameter = " << parameter << '\n';
    std::cerr << os.str();
  }
  return interpolate(index, parameter, CHECKS);
}
