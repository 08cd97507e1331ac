#include "orbits/StoppingCriterion.h"

#include <typeinfo>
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

template <std::size_t N>
std::string StoppingCriterion<N>::exceptionName(std::exception const& e) {
  char const* name = typeid(e).name();
  return *name == '*' ? std::string(name + 1) : std::string(name);
}

template class StoppingCriterion<2>;
