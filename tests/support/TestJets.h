#pragma once
// Jets made of lambdas, for tests that need a mapping with a known value and
// Jacobian without a class of their own.
#include <cstddef>
#include <functional>
#include <utility>

#include "concept/Jet.h"

// A jet R^N -> R^M from two functions: the value and the Jacobian. Without a
// Jacobian function the jet has order 0 (it gives values only).
template <std::size_t N, std::size_t M = N - 1>
class LambdaJet : public Jet<N, M> {
public:
  using Base = Jet<N, M>;
  using Value = std::function<void(typename Base::DVecM&, typename Base::DVecN const&)>;
  using Derivative = std::function<void(typename Base::Jacobian&, typename Base::DVecN const&)>;
  LambdaJet(Value f, Derivative df) : Base(df ? 1 : 0), f_(std::move(f)), df_(std::move(df)) {}
  using Base::evaluate;
  void evaluate(typename Base::DVecM& y, typename Base::Jacobian& dy, typename Base::Hessians&,
                typename Base::DVecN const& x, unsigned order) const override {
    f_(y, x);
    if (order >= 1 && df_) df_(dy, x);
  }

private:
  Value f_;
  Derivative df_;
};
