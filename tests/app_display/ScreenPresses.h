#pragma once
// Presses on the running program's windows with xdotool, and the lines of a
// run file as a reading of it runs them, for the tests that drive the GUI
// over RPC and replay its output file.
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "PanelControls.h"
#include "WindowTree.h"

namespace {

// A left click at a place of the screen.
inline std::string clickAt(int x, int y) {
  return shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1 2>&1");
}

// A click into a free place of the lower part of the state-space window
// (inside the triangle of saturations), where no other window covers it.
// When another window lies over every place tried (movable windows that a
// small screen makes overlap), the state-space window is raised first and
// clicked at the first place; false without that window. xdotool's answers
// go to the log.
inline bool clickIntoStateSpace(std::string& log) {
  std::string const title = "state space: (sw, so)-space";
  std::string const tree = shell("xwininfo -root -tree");
  Placed const state = findWindow(tree, title);
  if (!state.found) return false;
  auto const place = [&](double fx, double fy) {
    return std::pair{state.x + int(fx * state.w), state.y + int(fy * state.h)};
  };
  for (double const fy : {0.8, 0.7, 0.9})
    for (double const fx : {0.5, 0.6, 0.4, 0.7, 0.3}) {
      auto const [x, y] = place(fx, fy);
      if (!covered(tree, title, x, y)) {
        log += clickAt(x, y);
        return true;
      }
    }
  log += shell("xdotool windowraise " + state.id + " 2>&1");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto const [x, y] = place(0.5, 0.8);
  log += clickAt(x, y);
  return true;
}

// A window of the running program brought to the top left corner of the
// screen and raised, so that its controls are on the screen whatever its
// size; then a click on the control.
inline std::string pressIn(Placed const& window, Offset const& control) {
  std::string const moved = shell("xdotool windowmove --sync " + window.id + " 0 0 windowraise " + window.id + " 2>&1");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return moved + clickAt(control.centreX(), control.centreY());
}

// The lines of a run file without its comments, a continuation line ("-"
// first) joined to the line before, as a reading of the file runs it.
inline std::vector<std::string> runFileLines(std::string const& text) {
  std::vector<std::string> kept;
  for (auto const& l : runfiles::lines(text)) {
    if (l.empty() || l[0] == '#') continue;
    if (l[0] == '-' && !kept.empty())
      kept.back() += " " + l.substr(1);
    else
      kept.push_back(l);
  }
  return kept;
}

}  // namespace
