#pragma once
// "MinNormRHS": stops an orbit that has come to an equilibrium of its
// field, when |f(y1)| is strictly below the minimum. The bound is y1.
#include <memory>

#include "concept/Jet.h"
#include "orbits/FieldValueMemo.h"
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class MinNormRHSCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  MinNormRHSCriterion(OrbitState<N> const& state, Jet<N, N> const& jet, double const& minNormRHS);
  // Reads the field through a memo shared with the orbit's other criteria.
  MinNormRHSCriterion(OrbitState<N> const& state, std::shared_ptr<FieldValueMemo<N> const> field,
                      double const& minNormRHS);

  DVecN bound() const override { return this->state_.nextPoint(); }
  bool check() const override;

private:
  std::shared_ptr<FieldValueMemo<N> const> field_;
  double const& minNormRHS_;
};

extern template class MinNormRHSCriterion<2>;
