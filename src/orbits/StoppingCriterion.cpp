/*
 * Builds the base part of a criterion and instantiates it for N = 2.
 */
#include "orbits/StoppingCriterion.h"

#include <utility>

template <std::size_t N>
StoppingCriterion<N>::StoppingCriterion(OrbitState<N> const& state, std::string name)
    : state_(state), name_(std::move(name)) {}

template class StoppingCriterion<2>;
