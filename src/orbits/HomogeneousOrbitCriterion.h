#pragma once
// "HomogeneousOrbit": the step-size control of an orbit; it never stops.
//
// In the stepping mode "ConstDistance" it re-chooses the time increment so
// that successive points lie about the target distance apart: with f the
// field at the current point, the increment is min(target / max(|f|,
// minimum norm), step size), in the direction of integration. It adjusts
// once at the start of a run (so the first step already has that length)
// and then at every (period + 1)-th check. In "ConstParamIncr" mode it is
// disabled and the increment stays as the owner set it.
#include <memory>

#include "concept/Jet.h"
#include "orbits/FieldValueMemo.h"
#include "orbits/StoppingCriterion.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class HomogeneousOrbitCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  HomogeneousOrbitCriterion(OrbitState<N>& state, Jet<N, N> const& jet, double const& targetDistance,
                            double const& minNormRHS, ODESteppingMode const& steppingMode, double const& stepSize,
                            unsigned checkPeriod = 1);
  // Reads the field through a memo shared with the orbit's other criteria.
  HomogeneousOrbitCriterion(OrbitState<N>& state, std::shared_ptr<FieldValueMemo<N> const> field,
                            double const& targetDistance, double const& minNormRHS,
                            ODESteppingMode const& steppingMode, double const& stepSize, unsigned checkPeriod = 1);

  DVecN bound() const override { return this->state_.nextPoint(); }
  void wasNotApplied() override;
  bool check() const override;

private:
  // Sets the state's next time to the current time plus the chosen
  // increment.
  void adjust() const;

  OrbitState<N>& writableState_;
  std::shared_ptr<FieldValueMemo<N> const> field_;
  double const& targetDistance_;
  double const& minNormRHS_;
  ODESteppingMode const& steppingMode_;
  double const& stepSize_;
  unsigned checkPeriod_;
  mutable unsigned counter_ = 0;
};

extern template class HomogeneousOrbitCriterion<2>;
