#pragma once
// "MinNormIncrement": stops an orbit that no longer moves, when the step
// from y0 to y1 is strictly shorter than the minimum. The bound is y1. The
// orbit disables it at its start point, where no step exists yet.
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class MinNormIncrementCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  MinNormIncrementCriterion(OrbitState<N> const& state, double const& minNormIncrement);

  DVecN bound() const override { return this->state_.nextPoint(); }
  bool check() const override;

private:
  double const& minNormIncrement_;
};

extern template class MinNormIncrementCriterion<2>;
