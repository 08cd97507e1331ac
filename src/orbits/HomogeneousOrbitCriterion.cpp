/*
 * Spaces the points of an orbit evenly by rewriting the next time held in the orbit state.
 * wasNotApplied decides from the stepping mode whether the criterion is active and makes the first
 * adjustment; check counts its calls, makes the later adjustments and answers false each time. The
 * numeric settings are held by reference, so a changed value counts from the next adjustment and
 * their owners must outlive the criterion.
 */
#include "orbits/HomogeneousOrbitCriterion.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <utility>

#include "helia/Debug.h"
#include "orbits/OrbitsChannels.h"

template <std::size_t N>
HomogeneousOrbitCriterion<N>::HomogeneousOrbitCriterion(OrbitState<N>& state, Jet<N, N> const& jet,
                                                        double const& targetDistance, double const& minNormRHS,
                                                        ODESteppingMode const& steppingMode, double const& stepSize,
                                                        unsigned checkPeriod)
    : HomogeneousOrbitCriterion(state, std::make_shared<FieldValueMemo<N> const>(jet, false), targetDistance,
                                minNormRHS, steppingMode, stepSize, checkPeriod) {}

template <std::size_t N>
HomogeneousOrbitCriterion<N>::HomogeneousOrbitCriterion(OrbitState<N>& state,
                                                        std::shared_ptr<FieldValueMemo<N> const> field,
                                                        double const& targetDistance, double const& minNormRHS,
                                                        ODESteppingMode const& steppingMode, double const& stepSize,
                                                        unsigned checkPeriod)
    : StoppingCriterion<N>(state, "HomogeneousOrbit"),
      writableState_(state),
      field_(std::move(field)),
      targetDistance_(targetDistance),
      minNormRHS_(minNormRHS),
      steppingMode_(steppingMode),
      stepSize_(stepSize),
      checkPeriod_(checkPeriod) {}

template <std::size_t N>
void HomogeneousOrbitCriterion<N>::wasNotApplied() {
  StoppingCriterion<N>::wasNotApplied();
  bool const enabled = steppingMode_ == ODESteppingMode::ConstDistance;
  this->setEnabled(enabled);
  if (enabled) adjust();
}

template <std::size_t N>
bool HomogeneousOrbitCriterion<N>::check() const {
  // With a period of 1 the counter goes from 0 to 1 and the second call adjusts; with 0 every call
  // does.
  if (counter_ < checkPeriod_) {
    ++counter_;
    return false;
  }
  counter_ = 0;
  adjust();
  return false;
}

template <std::size_t N>
void HomogeneousOrbitCriterion<N>::adjust() const {
  DVecN const y0 = writableState_.currPoint();
  DVecN const f = field_->value(y0);
  // The floor keeps the quotient finite where the field vanishes, provided minNormRHS_ is
  // positive. With target 0.01 and step size 0.1, a norm of 2 gives 0.005; a zero norm under a
  // floor of 0.001 gives 10, cut to 0.1.
  double const fluxNorm = std::max(VecMat::norm(f), minNormRHS_);
  double const absStepSize = std::min(targetDistance_ / fluxNorm, stepSize_);
  double const t0 = writableState_.currTime();
  // The direction is read from the next time already in the state, so that must be set beforehand;
  // equal times count as backward.
  double const sign = writableState_.nextTime() > t0 ? 1.0 : -1.0;
  writableState_.setNextTime(t0 + sign * absStepSize);
  if (Debug::debugging(OrbitsChannels::profileStepSize)) {
    std::ostringstream os;
    os << "currPoint = " << y0 << " flux_norm = " << fluxNorm << " targetDistance_/flux_norm = "
       << targetDistance_ / fluxNorm << " absStepSize = " << absStepSize << '\n';
    std::cerr << os.str();
  }
}

template class HomogeneousOrbitCriterion<2>;
