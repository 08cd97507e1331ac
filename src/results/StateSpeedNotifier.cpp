/*
 * Binds the two notifiers to the coordinates and the speed inside the caller's value, for N = 2
 * and 3.
 */
#include "results/StateSpeedNotifier.h"

#include <span>

template <std::size_t N>
StateSpeedNotifier<N>::StateSpeedNotifier(StateSpeed<N>& value,
                                           std::vector<std::string> const& names)
    : value_(&value),
      state_("State", std::span<double>(value.state_.data(), N), names),
      speed_("Speed", value.speed_) {}

template class StateSpeedNotifier<2>;
template class StateSpeedNotifier<3>;
