#include "orbits/MinNormRHSCriterion.h"

template <std::size_t N>
MinNormRHSCriterion<N>::MinNormRHSCriterion(OrbitState<N> const& state, Jet<N, N> const& jet, double const& minNormRHS)
    : StoppingCriterion<N>(state, "MinNormRHS"), jet_(jet), minNormRHS_(minNormRHS) {}

template <std::size_t N>
bool MinNormRHSCriterion<N>::check() const {
  DVecN f;
  jet_.evaluate(f, this->state_.nextPoint());
  return VecMat::norm(f) < minNormRHS_;
}

template class MinNormRHSCriterion<2>;
