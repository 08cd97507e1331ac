/*
 * Ends an orbit whose latest step was shorter than a given length.
 */
#include "orbits/MinNormIncrementCriterion.h"

template <std::size_t N>
MinNormIncrementCriterion<N>::MinNormIncrementCriterion(OrbitState<N> const& state, double const& minNormIncrement)
    : StoppingCriterion<N>(state, "MinNormIncrement"), minNormIncrement_(minNormIncrement) {}

template <std::size_t N>
bool MinNormIncrementCriterion<N>::check() const {
  // The comparison is strict, so with a minimum of 0 even a step of length 0 does not stop the
  // orbit.
  return VecMat::norm(this->state_.nextPoint() - this->state_.currPoint()) < minNormIncrement_;
}

template class MinNormIncrementCriterion<2>;
