/*
 * Sends the wait-cursor calls on to the connected 3-D window; window() turns a null gWin_ into
 * std::logic_error instead of a null dereference.
 */
#include "GuiListener3d.h"

#include "GWin3d.h"

namespace plenar {

GWin3d& GuiListener3d::window() const {
  if (gWin_ == nullptr) throw std::logic_error("GWin of GuiListener3d has not been set");
  return *gWin_;
}

bool GuiListener3d::isCursorWaiting() const { return window().cursorWaiting(); }
void GuiListener3d::cursorWait() { window().cursorWait(); }
void GuiListener3d::cursorContinue() { window().cursorContinue(); }

}  // namespace plenar
