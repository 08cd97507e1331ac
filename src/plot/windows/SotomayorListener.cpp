/*
 * Passes mouse events on to the line listener and, once per listener, shows a hint panel shared by
 * the whole process. The panel is created on the first request, under a guard that changes the
 * toolkit's window behaviour only while it is built.
 */
#include "plot/windows/SotomayorListener.h"

#include <memory>

#include "kestra/GUI.h"
#include "plot/PointListener.h"

namespace {
// Windows built while it lives are movable; the behaviour before it comes
// back when it goes.
class MovableWindows {
public:
  MovableWindows() : previous_(plenar::GUI::windowBehavior(plenar::GUI::Movable)) {}
  ~MovableWindows() { plenar::GUI::windowBehavior(previous_); }
  MovableWindows(MovableWindows const&) = delete;
  MovableWindows& operator=(MovableWindows const&) = delete;

private:
  plenar::GUI::WindowBehavior previous_;
};
}  // namespace

HintMessage& hintMessage() {
  // The initializer runs on the first call only. The text and buttons finish construction before
  // the panel, so at exit they are destroyed after it.
  static std::unique_ptr<HintMessage> const hint = [] {
    MovableWindows const movable;
    static std::string const text =
        "You can now attempt to create a Saddle-Saddle Connection using the Saddle-Saddle Connection button";
    static std::vector<std::string> const buttons{"Dismiss"};
    return std::make_unique<HintMessage>(text, buttons);
  }();
  return *hint;
}

void SotomayorListener::button_proc(unsigned flags, double x, double y) {
  // The base class goes first, so the test below sees expectingStart_ as this event leaves it.
  LineListener::button_proc(flags, x, y);
  if (hintShown_ || !expectingStart_ || !(flags & MouseFlags::Release)) return;
  hintMessage().showMessage();
  hintShown_ = true;
}
