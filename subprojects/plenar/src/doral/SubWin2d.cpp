/*
 * Sorts incoming events into gestures, which change trans_, and the rest, which are mapped to
 * world coordinates and sent through the hooks to the listener. A press with a modifier records
 * the starting position, and each drag applies just the step since the previous event and moves
 * the record forward. Changes to the view become visible through a render of the whole owner.
 */
#include "SubWin2d.h"

#include "MultiWin.h"

#include <kestra/Buttons.h>

#include <FL/Enumerations.H>

#include <cmath>

namespace plenar {

SubWin2d::SubWin2d(MultiWin& owner, const Bounds2d& placement) : SubWin(owner, placement) {
  trans_.bounds(bounds_);
}

// While the window is hidden only bounds_ changes, so the getter goes on returning the old bounds
// until setTrans passes the stored ones to the transformation.
void SubWin2d::bounds(const Bounds2d& b) {
  bounds_ = b;
  if (owner_.showing()) trans_.bounds(b);
}

Bounds2d SubWin2d::bounds() const { return trans_.bounds(); }

void SubWin2d::setTrans() { bounds(bounds_); }

void SubWin2d::pre_repaint() {
  if (owner_.canvas().drawable()) trans_.repaint();
}

void SubWin2d::button_event_proc(unsigned flags, double x, double y) {
  if (!gesturing(flags)) {
    double wx = 0, wy = 0;
    trans_.map_vdc_to_wc(x, y, wx, wy);
    button_proc(flags, wx, wy);
  } else if (flags & BUTTON_PRESS) {
    x0_ = x;
    y0_ = y;
    r0_ = radius(x, y);
    angle0_ = std::atan2(y, x);
  } else if (flags & BUTTON_RELEASE) {
    owner_.render();
  }
}

void SubWin2d::drag_event_proc(unsigned flags, double x, double y) {
  switch (gesture(flags)) {
    case Gesture::Pan:
      trans_.translate_vdc(x - x0_, y - y0_);
      x0_ = x;
      y0_ = y;
      break;
    // Scales by the ratio of distances from the centre: moving from 0.2 to 0.4 doubles the view,
    // and the next step is measured from 0.4.
    case Gesture::Zoom: {
      const double r = radius(x, y);
      trans_.scale_vdc(r / r0_);
      r0_ = r;
      break;
    }
    // Turns by the angle swept about the centre since the last event.
    case Gesture::Rotate: {
      const double a = std::atan2(y, x);
      trans_.rotate_vdc(a - angle0_);
      angle0_ = a;
      break;
    }
    case Gesture::Pass: {
      double wx = 0, wy = 0;
      trans_.map_vdc_to_wc(x, y, wx, wy);
      drag_proc(flags, wx, wy);
      break;
    }
  }
  // Also redraws after a passed-on drag, so what the listener changed shows at once.
  owner_.render();
}

void SubWin2d::keyboard_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy);
  keyboard_proc(key, wx, wy);
}

void SubWin2d::topkey_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy);
  topkey_proc(key, wx, wy);
}

void SubWin2d::leftkey_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy);
  leftkey_proc(key, wx, wy);
}

void SubWin2d::rightkey_event_proc(int key, double x, double y) {
  if (key == FL_Home) {
    trans_.identity_vdc();
    owner_.render();
    return;
  }
  double wx = 0, wy = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy);
  rightkey_proc(key, wx, wy);
}

// Without a listener the event ends here; an override that still wants the listener told must call
// this version.
void SubWin2d::button_proc(unsigned flags, double x, double y) {
  if (listener_) listener_->button_proc(flags, x, y);
}
void SubWin2d::drag_proc(unsigned flags, double x, double y) {
  if (listener_) listener_->drag_proc(flags, x, y);
}
void SubWin2d::keyboard_proc(int key, double x, double y) {
  if (listener_) listener_->keyboard_proc(key, x, y);
}
void SubWin2d::topkey_proc(int key, double x, double y) {
  if (listener_) listener_->topkey_proc(key, x, y);
}
void SubWin2d::leftkey_proc(int key, double x, double y) {
  if (listener_) listener_->leftkey_proc(key, x, y);
}
void SubWin2d::rightkey_proc(int key, double x, double y) {
  if (listener_) listener_->rightkey_proc(key, x, y);
}

}  // namespace plenar
