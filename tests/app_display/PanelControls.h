#pragma once
// Where a control of a panel of the running program lies on the screen.
// FLTK lays out a panel class the same way on the same display, so a panel
// of the same class built in the test's own process gives the control's
// place inside its window; the running program's window is found by
// xwininfo, and the control is pressed there with xdotool.
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <string>

#include "kestra/GUI.h"
#include "plenar/Plenar.h"

namespace {

// The toolkit of the test's process, started once on the test run's display.
inline void startToolkit() {
  static bool const started = [] {
    char program[] = "test_app_display";
    char* argv[] = {program, nullptr};
    int argc = 1;
    plenar::GUI::init(&argc, argv);
    plenar::initPlenar("test_app_display");
    plenar::GUI::windowBehavior(plenar::GUI::Movable);
    return true;
  }();
  (void)started;
}

// A control's rectangle relative to its top window.
struct Offset {
  bool found = false;
  int x = 0, y = 0, w = 0, h = 0;
  int centreX() const { return x + w / 2; }
  int centreY() const { return y + h / 2; }
};

inline Fl_Widget* findControl(Fl_Group& group, std::function<bool(Fl_Widget&)> const& wanted) {
  for (int i = 0; i < group.children(); ++i) {
    Fl_Widget* c = group.child(i);
    if (wanted(*c)) return c;
    if (Fl_Group* sub = c->as_group())
      if (Fl_Widget* w = findControl(*sub, wanted)) return w;
  }
  return nullptr;
}

// The place of the first control that is wanted, in a window that is shown
// and drawn (packed rows place their controls when they are drawn).
inline Offset controlOffset(Fl_Window& window, std::function<bool(Fl_Widget&)> const& wanted) {
  for (int i = 0; i < 10; ++i) Fl::wait(0.02);
  Offset o;
  Fl_Widget* c = findControl(window, wanted);
  if (!c) return o;
  int dx = 0, dy = 0;
  c->top_window_offset(dx, dy);
  return {true, dx, dy, c->w(), c->h()};
}

// The control labelled exactly so.
inline Offset labelOffset(Fl_Window& window, std::string const& label) {
  return controlOffset(window, [&](Fl_Widget& w) { return w.label() && label == w.label(); });
}

// The first text-entry field that takes typing (labels are read-only
// fields).
inline Offset inputOffset(Fl_Window& window) {
  return controlOffset(window, [](Fl_Widget& w) {
    auto* input = dynamic_cast<Fl_Input*>(&w);
    return input != nullptr && !input->readonly();
  });
}

}  // namespace
