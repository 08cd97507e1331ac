/*
 * Ends an orbit by its step count and reports the count, the limit and the current point when it
 * does.
 */
#include "orbits/MaxStepStoppingCriterion.h"

#include <iostream>
#include <sstream>
#include "helia/ErrorLines.h"

template <std::size_t N>
MaxStepStoppingCriterion<N>::MaxStepStoppingCriterion(OrbitState<N> const& state, std::uint64_t const& maxIntegSteps)
    : StoppingCriterion<N>(state, "MaxStep"), maxIntegSteps_(maxIntegSteps) {}

template <std::size_t N>
bool MaxStepStoppingCriterion<N>::check() const {
  // Reaching the limit is enough: with a maximum of 100, a count of 99 goes on and 100 stops. A
  // maximum of 0 stops an orbit at its start point.
  if (this->state_.numberOfSteps() < maxIntegSteps_) return false;
  std::ostringstream os;
  os << "MaxStepStoppingCriterion<N>::check(): numberOfSteps() = " << this->state_.numberOfSteps()
     << " (maxIntegSteps_ = " << maxIntegSteps_ << ") currPoint() = " << this->state_.currPoint() << ")\n";
  ErrorLines::warning(os.str());
  return true;
}

template class MaxStepStoppingCriterion<2>;
