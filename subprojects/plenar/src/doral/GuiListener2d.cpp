/*
 * Routes the wait-cursor calls through window(), which checks gWin_ at each call, so a listener
 * may exist before connect sets it.
 */
#include "GuiListener2d.h"

#include "GWin2d.h"

namespace plenar {

GWin2d& GuiListener2d::window() const {
  if (gWin_ == nullptr) throw std::logic_error("GWin of GuiListener2d has not been set");
  return *gWin_;
}

bool GuiListener2d::isCursorWaiting() const { return window().cursorWaiting(); }
void GuiListener2d::cursorWait() { window().cursorWait(); }
void GuiListener2d::cursorContinue() { window().cursorContinue(); }

}  // namespace plenar
