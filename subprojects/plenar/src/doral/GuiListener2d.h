#pragma once
// Receiver of a 2-D graphics window's mouse and key events in world
// coordinates. A window and its listener are connected by setting both
// pointers (see connect).
#include <stdexcept>

namespace plenar {

class GWin2d;

class GuiListener2d {
public:
  virtual ~GuiListener2d() = default;
  virtual void button_proc(unsigned, double, double) {}
  virtual void drag_proc(unsigned, double, double) {}
  virtual void keyboard_proc(int, double, double) {}
  virtual void topkey_proc(int, double, double) {}
  virtual void leftkey_proc(int, double, double) {}
  virtual void rightkey_proc(int, double, double) {}

  // The wait cursor of the listened-to window; each throws std::logic_error
  // when no window is set.
  bool isCursorWaiting() const;
  void cursorWait();
  void cursorContinue();

  GWin2d* gWin_ = nullptr;

private:
  GWin2d& window() const;
};

}  // namespace plenar
