#pragma once
// "MaxStep": stops an orbit, with a warning, once the number of integrator
// steps in the orbit's state has reached the maximum. The bound is y1.
#include <cstdint>

#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class MaxStepStoppingCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  MaxStepStoppingCriterion(OrbitState<N> const& state, std::uint64_t const& maxIntegSteps);

  DVecN bound() const override { return this->state_.nextPoint(); }
  bool check() const override;

private:
  std::uint64_t const& maxIntegSteps_;
};

extern template class MaxStepStoppingCriterion<2>;
