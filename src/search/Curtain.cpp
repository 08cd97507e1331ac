/*
 * Runs the command lines of a curtain state by state and stops a walk from starting inside
 * another. Each line goes through the parser, which may draw another curtain and so re-enter walk;
 * one static state, shared by all curtains, lets the inner call tell the outer one to end.
 */
#include "search/Curtain.h"
#include "search/CurtainImpl.h"

#include <iostream>
#include <sstream>

#include "helia/StringUtilities.h"
#include "results/CommandLineHook.h"
#include "helia/ErrorLines.h"

namespace {

struct WalkState {
  bool walking = false;
  bool refused = false;
};

WalkState& walkState() {
  static WalkState state;
  return state;
}

// Marks a walk as running for its scope.
class WalkGuard {
public:
  WalkGuard() { walkState() = WalkState{true, false}; }
  ~WalkGuard() { walkState() = WalkState{}; }
  WalkGuard(WalkGuard const&) = delete;
  WalkGuard& operator=(WalkGuard const&) = delete;
};

}  // namespace

std::string CurtainWalk::atPointLine(std::string const& curveName, DVec const& state) {
  std::ostringstream os;
  os << curveName << " at point: " << state[0] << ' ' << state[1];
  return os.str();
}

bool CurtainWalk::walk(std::vector<DVec> const& states, std::string const& curveName, unsigned long frequency,
                       bool save) {
  WalkState& s = walkState();
  if (s.walking) {
    if (!s.refused)
      ErrorLines::warning("a curtain's line ran another curtain ('", curveName, "'); the curtain stops here\n");
    s.refused = true;
    // True here keeps the inner curtain from being marked as stopped; the outer walk sees refused
    // and returns false instead.
    return true;
  }
  WalkGuard guard;
  // The setting refuses 0; a frequency that is 0 all the same visits every
  // point.
  std::size_t const k = frequency == 0 ? 1 : frequency;
  // With 7 states and k = 3 the walk visits 0, 3 and 6.
  for (std::size_t i = 0; i < states.size(); i += k) {
    CommandLineHook::parseLine(atPointLine(curveName, states[i]), false, true);
    // Checked before the save, so a line that was refused is not followed by its "Save" line.
    if (s.refused) break;
    if (save) CommandLineHook::parseLine("Save " + curveName + " to file: " + curveName, false, true);
  }
  // The result is evaluated before the guard's destructor resets the state that s refers to.
  return !s.refused;
}

template class Curtain<ConsPoint<2>, 2, Result>;
template class Curtain<ClassPoint<2>, 2, MultiSpaceResult>;
template class Curtain<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult>;
template class Curtain<ClassShockPoint<2>, 2, MultiSpaceResult>;
template class Curtain<ClassInflPoint<2>, 2, MultiSpaceResult>;
