/*
 * Ends an orbit where the field has become nearly zero, judged at the end point of the step.
 */
#include "orbits/MinNormRHSCriterion.h"

#include <utility>

// Gives the criterion a memo of its own, for use where no other criterion shares one.
template <std::size_t N>
MinNormRHSCriterion<N>::MinNormRHSCriterion(OrbitState<N> const& state, Jet<N, N> const& jet, double const& minNormRHS)
    : MinNormRHSCriterion(state, std::make_shared<FieldValueMemo<N> const>(jet, false), minNormRHS) {}

template <std::size_t N>
MinNormRHSCriterion<N>::MinNormRHSCriterion(OrbitState<N> const& state, std::shared_ptr<FieldValueMemo<N> const> field,
                                            double const& minNormRHS)
    : StoppingCriterion<N>(state, "MinNormRHS"), field_(std::move(field)), minNormRHS_(minNormRHS) {}

template <std::size_t N>
bool MinNormRHSCriterion<N>::check() const {
  DVecN const f = field_->value(this->state_.nextPoint());
  // The comparison is strict, so with a minimum of 0 the orbit goes on even where the field is
  // exactly zero.
  return VecMat::norm(f) < minNormRHS_;
}

template class MinNormRHSCriterion<2>;
