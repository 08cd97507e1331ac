#include "orbits/StoppingCriterion.h"

#include <utility>

template <std::size_t N>
StoppingCriterion<N>::StoppingCriterion(OrbitState<N> const& state, std::string name)
    : state_(state), name_(std::move(name)) {}

template <std::size_t N>
bool StoppingCriterion<N>::stop() const {
  if (!enabled_) return false;
  bool const stops = check();
  if (stops) applied_ = true;
  return stops;
}

template class StoppingCriterion<2>;
