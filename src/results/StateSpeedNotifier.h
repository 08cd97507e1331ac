#pragma once
// The two settings through which the current state and speed announce their
// changes: "State" over the N state coordinates (element names: the state
// variables' names) and "Speed" over the speed.
//
// The notifiers have no journal writer, JSON mirror or info-line subscriber:
// a change of the current state or speed is heard only by the widgets that
// subscribe to them, and replaying a "State" or "Speed" line writes the
// value and publishes it to those widgets.

#include <cstddef>
#include <string>
#include <vector>

#include "results/StateSpeed.h"
#include "settings/Notifier.h"

template <std::size_t N>
class StateSpeedNotifier {
public:
  // The notifiers view `value`, which must outlive this object.
  StateSpeedNotifier(StateSpeed<N>& value, std::vector<std::string> const& names);
  StateSpeedNotifier(StateSpeedNotifier const&) = delete;
  StateSpeedNotifier& operator=(StateSpeedNotifier const&) = delete;

  StateSpeed<N>* value_;
  // Destroyed in reverse order: "Speed" first, then "State".
  Notifier<double> state_;
  Notifier<double> speed_;
};

extern template class StateSpeedNotifier<2>;
extern template class StateSpeedNotifier<3>;
