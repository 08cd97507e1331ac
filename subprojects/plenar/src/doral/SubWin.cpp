/*
 * Registers a sub-window with its owner for exactly as long as it exists, so the owner must
 * outlive it, and runs the drawing steps in their fixed order. The static helpers decode flags and
 * positions for the event methods of derived classes.
 */
#include "SubWin.h"

#include "MultiWin.h"

#include <kestra/Buttons.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace plenar {

// The derived part does not exist yet while attach runs.
SubWin::SubWin(MultiWin& owner, const Bounds2d& placement) : owner_(owner) { owner_.attach(this, placement); }

SubWin::~SubWin() { owner_.detach(this); }

void SubWin::render() {
  if (!owner_.showing()) return;
  pre_repaint();
  repaint_proc();
  post_repaint();
}

void SubWin::debug_print(std::ostream& os) const {
  os << "SubWin: this = " << static_cast<const void*>(this) << '\n';
}

SubWin::Gesture SubWin::gesture(unsigned flags) {
  const bool ctrl = flags & BUTTON_CTRL, meta = flags & BUTTON_META;
  const bool left = flags & BUTTON_SELECT, middle = flags & BUTTON_ADJUST;
  // Left wins when both buttons are held.
  if (ctrl && !meta) return left ? Gesture::Pan : middle ? Gesture::Zoom : Gesture::Rotate;
  if (meta && left) return ctrl ? Gesture::Rotate : Gesture::Zoom;
  return Gesture::Pass;
}

bool SubWin::gesturing(unsigned flags) { return flags & (BUTTON_CTRL | BUTTON_META); }

// The floor keeps zoom ratios finite after a press at the centre.
double SubWin::radius(double x, double y) { return std::max(std::hypot(x, y), 1e-6); }

}  // namespace plenar
