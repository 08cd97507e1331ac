/*
 * Interpolates composite points and keeps the rarefaction states in step with the states and
 * speeds held by the base. Both lookups let the base check the arguments first and then add the
 * rarefaction state. resize and set treat the three vectors together, so one index serves them
 * all.
 */
#include "riemann/wavecurve/CompositeInterpCurve.h"

#include <stdexcept>

namespace {

InterpCurve<2>::Checks const CHECKS{"Base::size() >= 1", "0 <= index and index <= Base::size() - 1",
                                    "0. <= parameter and parameter <= 1."};

}  // namespace

WaveCurveType const& CompositeInterpCurve<2>::waveCurveType() const {
  static WaveCurveType const type = WaveCurveType::Composite;
  return type;
}

CompositeInterpCurve<2>::PointPtr CompositeInterpCurve<2>::interpolant(CurveIndex index, double parameter) const {
  // The base checks the arguments and mixes state and speed.
  PointPtr const p = interpolate(index, parameter, CHECKS);
  // The last index has no successor and gives its own state. With states (0, 0) and (2, 4), index
  // 0 and parameter 0.25 give (0.5, 1).
  DVec rarefactionState = rarefactionStates_[index];
  if (index + 1 < rarefactionStates_.size())
    rarefactionState = (1.0 - parameter) * rarefactionStates_[index] + parameter * rarefactionStates_[index + 1];
  return std::make_shared<CompositePoint<2>>(p->state(), p->speed(), rarefactionState);
}

CompositeInterpCurve<2>::PointPtr CompositeInterpCurve<2>::interpolant(CurveIndex index) const {
  PointPtr const p = at(index, CHECKS);
  return std::make_shared<CompositePoint<2>>(p->state(), p->speed(), rarefactionStates_[index]);
}

void CompositeInterpCurve<2>::resize(std::size_t n) {
  resizeStatesAndSpeeds(n);
  rarefactionStates_.resize(n, DVec(0.0));
}

void CompositeInterpCurve<2>::set(CurveIndex index, DVec const& state, double speed, DVec const& rarefactionState) {
  setStateAndSpeed(index, state, speed);
  // at does not grow the vector, so resize must have run first; an index past the end throws
  // std::out_of_range.
  rarefactionStates_.at(index) = rarefactionState;
}
