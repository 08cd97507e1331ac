/*
 * Follows the event path of a 2-D sub-window with a third world coordinate: modified drags change
 * trans_, and other events are mapped to a world point and sent through the hooks to the listener.
 * The recorded position and radius are shared by press and drag, and each drag replaces those its
 * gesture uses. Rotation works from pointer movement along x and y, so no starting angle is kept.
 */
#include "SubWin3d.h"

#include "MultiWin.h"

#include <kestra/Buttons.h>

#include <FL/Enumerations.H>

namespace plenar {

SubWin3d::SubWin3d(MultiWin& owner, const Bounds2d& placement) : SubWin(owner, placement) {
  trans_.bounds(bounds_);
}

// The new box is always stored, but reaches the transformation only while the window is showing;
// until setTrans runs, the getter can still report the previous box.
void SubWin3d::bounds(const Bounds3d& b) {
  bounds_ = b;
  if (owner_.showing()) trans_.bounds(b);
}

Bounds3d SubWin3d::bounds() const { return trans_.bounds(); }

void SubWin3d::setTrans() { bounds(bounds_); }

void SubWin3d::pre_repaint() {
  if (owner_.canvas().drawable()) trans_.repaint();
}

void SubWin3d::button_event_proc(unsigned flags, double x, double y) {
  if (!gesturing(flags)) {
    double wx = 0, wy = 0, wz = 0;
    trans_.map_vdc_to_wc(x, y, wx, wy, wz);
    button_proc(flags, wx, wy, wz);
  } else if (flags & BUTTON_PRESS) {
    x0_ = x;
    y0_ = y;
    r0_ = radius(x, y);
  } else if (flags & BUTTON_RELEASE) {
    owner_.render();
  }
}

void SubWin3d::drag_event_proc(unsigned flags, double x, double y) {
  switch (gesture(flags)) {
    case Gesture::Pan:
      // No movement in depth: a pan follows the pointer in x and y.
      trans_.translate_vdc(x - x0_, y - y0_, 0);
      x0_ = x;
      y0_ = y;
      break;
    // Going from radius 0.5 to 0.25 scales by 0.5, and the new radius becomes the base for the
    // next event.
    case Gesture::Zoom: {
      const double r = radius(x, y);
      trans_.scale_vdc(r / r0_);
      r0_ = r;
      break;
    }
    // A drag from (0.1, 0.2) to (0.3, 0.5) passes -0.3 and 0.2.
    case Gesture::Rotate:
      // Moving up turns the scene about the horizontal axis of the view,
      // moving right about the vertical one.
      trans_.rotate_vdc(y0_ - y, x - x0_);
      x0_ = x;
      y0_ = y;
      break;
    case Gesture::Pass: {
      double wx = 0, wy = 0, wz = 0;
      trans_.map_vdc_to_wc(x, y, wx, wy, wz);
      drag_proc(flags, wx, wy, wz);
      break;
    }
  }
  owner_.render();
}

void SubWin3d::keyboard_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0, wz = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy, wz);
  keyboard_proc(key, wx, wy, wz);
}

void SubWin3d::topkey_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0, wz = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy, wz);
  topkey_proc(key, wx, wy, wz);
}

void SubWin3d::leftkey_event_proc(int key, double x, double y) {
  double wx = 0, wy = 0, wz = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy, wz);
  leftkey_proc(key, wx, wy, wz);
}

void SubWin3d::rightkey_event_proc(int key, double x, double y) {
  // Home is used up here and does not reach the hook or the listener.
  if (key == FL_Home) {
    trans_.identity_vdc();
    owner_.render();
    return;
  }
  double wx = 0, wy = 0, wz = 0;
  trans_.map_vdc_to_wc(x, y, wx, wy, wz);
  rightkey_proc(key, wx, wy, wz);
}

// The hooks are virtual, so a derived view can act on world coordinates itself; with no listener
// set, these versions drop the event.
void SubWin3d::button_proc(unsigned flags, double x, double y, double z) {
  if (listener_) listener_->button_proc(flags, x, y, z);
}
void SubWin3d::drag_proc(unsigned flags, double x, double y, double z) {
  if (listener_) listener_->drag_proc(flags, x, y, z);
}
void SubWin3d::keyboard_proc(int key, double x, double y, double z) {
  if (listener_) listener_->keyboard_proc(key, x, y, z);
}
void SubWin3d::topkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->topkey_proc(key, x, y, z);
}
void SubWin3d::leftkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->leftkey_proc(key, x, y, z);
}
void SubWin3d::rightkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->rightkey_proc(key, x, y, z);
}

}  // namespace plenar
