#pragma once
// The current state and speed of a run.
//
// One state of the state space and one speed, shared by the whole process:
// what the user last picked or what the last computed result left behind.
// A command typed in text input mode that names no point or speed takes
// them, the point listeners use them instead of the clicked point when the
// input mode is not Mouse, and the main panel shows them through the
// settings "State" and "Speed" of currentStateSpeedNotifier().
//
// An unset state has every coordinate, an unset speed has its value, equal
// to the quiet not-a-number 0x7FF8000000000000; readers tell "set" by testing
// for not-a-number. The two flags record what the last set or unset did;
// replaying a "State" or "Speed" line changes the values but not the flags.
//
// Every set and unset names its writer, which the debug channel "StateSlots"
// traces (results/StateSlots.h) with the slot ("currentState" or
// "currentSpeed") and the value written.
//
// Everything is held in function-local statics, created on first use and
// kept until the process ends, one set per N. The code lives in this header
// so that the application and the model plug-in share the same objects.
// GUI thread only.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "results/StateSlots.h"
#include "results/StateSpeed.h"
#include "results/StateSpeedNotifier.h"
#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class CurrentStateSpeed {
public:
  // The value of an unset coordinate or speed.
  static double unsetValue() { return std::bit_cast<double>(std::uint64_t{0x7FF8000000000000}); }

  static StateSpeed<N>& currentStateSpeed() {
    static auto const value = std::make_unique<StateSpeed<N>>();
    return *value;
  }
  // Made on first use over currentStateSpeed(), with a copy of the variable
  // names as they are at that moment.
  static StateSpeedNotifier<N>& currentStateSpeedNotifier() {
    static auto const notifier =
        std::make_unique<StateSpeedNotifier<N>>(currentStateSpeed(), varNames());
    return *notifier;
  }
  static std::vector<std::string>& varNames() {
    static auto const names = std::make_unique<std::vector<std::string>>();
    return *names;
  }
  static bool& isStateSet_() {
    static auto const flag = std::make_unique<bool>(false);
    return *flag;
  }
  static bool& isSpeedSet_() {
    static auto const flag = std::make_unique<bool>(false);
    return *flag;
  }

  static void setState(VecMat::FixedVector<double, N> const& x, char const* writer) {
    isStateSet_() = true;
    currentStateSpeed().state_ = x;
    StateSlots::wroteNamed("currentState", writer, x);
    currentStateSpeedNotifier().state_.notify();
  }
  static void setSpeed(double s, char const* writer) {
    isSpeedSet_() = true;
    currentStateSpeed().speed_ = s;
    StateSlots::wroteNamed("currentSpeed", writer, s);
    currentStateSpeedNotifier().speed_.notify();
  }
  static void unsetState(char const* writer) {
    isStateSet_() = false;
    currentStateSpeed().state_ = unsetValue();
    StateSlots::wroteNamed("currentState", writer, currentStateSpeed().state_);
    currentStateSpeedNotifier().state_.notify();
  }
  static void unsetSpeed(char const* writer) {
    isSpeedSet_() = false;
    currentStateSpeed().speed_ = unsetValue();
    StateSlots::wroteNamed("currentSpeed", writer, currentStateSpeed().speed_);
    currentStateSpeedNotifier().speed_.notify();
  }

  // Appends the state variables' names, then unsets state and speed; the
  // first unset makes the notifier, which so takes these names. Names the
  // two values as the slots "currentState" and "currentSpeed", which the
  // settings lines "State" and "Speed" write too.
  static bool init(std::vector<std::string> const& names) {
    std::vector<std::string>& v = varNames();
    v.insert(v.end(), names.begin(), names.end());
    StateSlots::name(&currentStateSpeed().state_[0], "currentState");
    StateSlots::name(&currentStateSpeed().speed_, "currentSpeed");
    unsetState("CurrentStateSpeed::init");
    unsetSpeed("CurrentStateSpeed::init");
    return true;
  }
};
