/*
 * Turns mouse and key events into changes of a 2-D view or into calls with world coordinates. Each
 * event is first mapped to view coordinates and dropped or merely redrawn when outside the raster.
 * A press with Ctrl, Alt or Meta stores the reference point, radius and angle; every drag step
 * changes trans_ by the difference from them and moves them on. Other events pass through trans_
 * to the listener, if one is connected.
 */
#include "GWin2d.h"

#include <kestra/Buttons.h>

#include <FL/Enumerations.H>

#include <algorithm>
#include <cmath>

namespace plenar {

GWin2d::GWin2d(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
               unsigned h, double offset_x, double offset_y)
    : GWin(parent, std::move(label), panel_height, x, y, w, h), trans_(offset_x, offset_y) {
  trans_.bounds(bounds_);
}

// The window keeps only a pointer, so the listener must stay alive as long as events can reach it.
void connect(GWin2d& win, GuiListener2d& listener) {
  win.listener_ = &listener;
  listener.gWin_ = &win;
}

void GWin2d::show() {
  GWin::show();
  setupScaling();
}

void GWin2d::pre_repaint() {
  GWin::pre_repaint();
  if (canvas().drawable()) trans_.repaint();
}

// The order matters: the aspect comes from the new bounds, the raster is resized to that aspect,
// and only then is the view reset and drawn.
void GWin2d::setupScaling() {
  canvas().make_current();
  trans_.bounds(bounds_);
  raster().aspect(trans_.aspect());
  raster().resize();
  home();
  render();
}

void GWin2d::bounds(const Bounds2d& b) {
  bounds_ = b;
  // A hidden window only stores the bounds; show applies them through setupScaling.
  if (showing()) setupScaling();
}

const Bounds2d& GWin2d::bounds() const { return trans_.bounds(); }

void GWin2d::home() {
  x0_ = y0_ = 0;
  // A radius of 1 keeps the zoom ratio defined even before a press has set one.
  r0_ = 1;
  angle0_ = 0;
  trans_.identity_vdc();
}

void GWin2d::button_event_proc(unsigned buttons, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) return;
  // Without a modifier the event belongs to the listener and the view's references stay as they
  // are.
  if (!(buttons & (BUTTON_CTRL | BUTTON_META))) {
    double wx = 0, wy = 0;
    trans_.map_vdc_to_wc(u, v, wx, wy);
    button_proc(buttons, wx, wy);
    return;
  }
  if (buttons & BUTTON_PRESS) {
    x0_ = u;
    y0_ = v;
    r0_ = radius(u, v);
    angle0_ = std::atan2(v, u);
    // Saves the buffering mode and turns double buffering on for the drag; the release pops it
    // after the last redraw.
    canvas().double_buffering(Canvas::Push);
    canvas().double_buffering(Canvas::On);
  } else if (buttons & BUTTON_RELEASE) {
    render();
    canvas().double_buffering(Canvas::Pop);
  }
}

void GWin2d::drag_event_proc(unsigned buttons, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) {
    render();
    return;
  }
  switch (gesture(buttons)) {
    case Gesture::Pan:
      // Moves by the step since the last event: from 0.1 to 0.3 translates by 0.2, and 0.3 becomes
      // the next reference.
      trans_.translate_vdc(u - x0_, v - y0_);
      x0_ = u;
      y0_ = v;
      break;
    case Gesture::Zoom: {
      const double r = radius(u, v);
      // The ratios multiply up over a drag: radii 0.5, 0.6, 0.75 scale by 1.2 and then 1.25,
      // together 1.5.
      trans_.scale_vdc(r / r0_);
      r0_ = r;
      break;
    }
    case Gesture::Rotate: {
      // Where atan2 jumps between pi and -pi the difference is off by a full turn, which is the
      // same rotation.
      const double a = std::atan2(v, u);
      trans_.rotate_vdc(a - angle0_);
      angle0_ = a;
      break;
    }
    case Gesture::Pass: {
      double wx = 0, wy = 0;
      trans_.map_vdc_to_wc(u, v, wx, wy);
      drag_proc(buttons, wx, wy);
      // Leaves without render, since the view has not changed.
      return;
    }
  }
  render();
}

void GWin2d::keyboard_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy);
  keyboard_proc(key, wx, wy);
}

void GWin2d::topkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy);
  topkey_proc(key, wx, wy);
}

void GWin2d::leftkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy);
  leftkey_proc(key, wx, wy);
}

void GWin2d::rightkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) return;
  // Home and End are used up here; only other keys of this group reach rightkey_proc.
  if (key == FL_Home) {
    home();
    render();
  } else if (key == FL_End) {
    // The point under the mouse becomes the centre of the view.
    trans_.translate_vdc(-u, -v);
    render();
  } else {
    double wx = 0, wy = 0;
    trans_.map_vdc_to_wc(u, v, wx, wy);
    rightkey_proc(key, wx, wy);
  }
}

void GWin2d::button_proc(unsigned buttons, double x, double y) {
  // Without a listener the event is ignored, here and in the handlers below.
  if (listener_) listener_->button_proc(buttons, x, y);
}
void GWin2d::drag_proc(unsigned buttons, double x, double y) {
  if (listener_) listener_->drag_proc(buttons, x, y);
}
void GWin2d::keyboard_proc(int key, double x, double y) {
  if (listener_) listener_->keyboard_proc(key, x, y);
}
void GWin2d::topkey_proc(int key, double x, double y) {
  if (listener_) listener_->topkey_proc(key, x, y);
}
void GWin2d::leftkey_proc(int key, double x, double y) {
  if (listener_) listener_->leftkey_proc(key, x, y);
}
void GWin2d::rightkey_proc(int key, double x, double y) {
  if (listener_) listener_->rightkey_proc(key, x, y);
}

}  // namespace plenar
