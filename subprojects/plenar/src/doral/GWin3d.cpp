/*
 * Turns pixel events into either changes of a 3-D view or world-coordinate calls to a listener.
 * Each event handler first converts the pixel with toVdc; modified drags, the arrow keys and Home
 * then act on trans_, while other input is mapped back to world coordinates and goes through the
 * virtual procs to listener_. The spin runs beside this: an arrow key registers run as an idle
 * callback, which turns the same trans_ and draws until stop_spinning removes it.
 */
#include "GWin3d.h"

#include "Graphics.h"

#include <kestra/Buttons.h>
#include <kestra/GUI.h>

#include <FL/Enumerations.H>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plenar {

GWin3d::GWin3d(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
               unsigned h)
    : GWin(parent, std::move(label), panel_height, x, y, w, h) {
  trans_.bounds(bounds_);
  home();
}

// The idle callback holds this window as a bare pointer, so it must be removed before the object
// goes.
GWin3d::~GWin3d() { stop_spinning(); }

void connect(GWin3d& win, GuiListener3d& listener) {
  win.listener_ = &listener;
  listener.gWin_ = &win;
}

void GWin3d::show() {
  GWin::show();
  setupScaling();
}

void GWin3d::pre_repaint() {
  GWin::pre_repaint();
  if (canvas().drawable()) trans_.repaint();
}

void GWin3d::setupScaling() {
  canvas().make_current();
  trans_.bounds(bounds_);
  // Runs on each set-up, so new bounds on a showing window also discard the user's pan, zoom and
  // rotation.
  home();
  render();
}

void GWin3d::bounds(const Bounds3d& b) {
  bounds_ = b;
  if (showing()) setupScaling();
}

// Reads trans_, not bounds_: bounds stored while the window is hidden are returned only after
// setupScaling has passed them on.
const Bounds3d& GWin3d::bounds() const { return trans_.bounds(); }

void GWin3d::home() {
  x0_ = y0_ = 0;
  r0_ = 1;
  trans_.identity_vdc();
  // Rotations do not commute: the quarter turn about the horizontal axis comes first, then the
  // home angles, by default -pi/8 and pi/12.
  trans_.rotate_vdc(-std::numbers::pi / 2, 0);
  trans_.rotate_vdc(0, Graphics::home_angle_y());
  trans_.rotate_vdc(Graphics::home_angle_x(), 0);
}

void GWin3d::start_spinning() {
  if (spinning_) return;
  spinning_ = true;
  spin_x_ = spin_y_ = 0;
  GUI::add_idle(run, this);
  // Time counts from here, so the first step leaves out the time before the spin.
  last_spin_ = std::chrono::steady_clock::now();
}

void GWin3d::stop_spinning() {
  if (!spinning_) return;
  spinning_ = false;
  spin_x_ = spin_y_ = 0;
  GUI::remove_idle(run, this);
}

void run(void* window) {
  auto& win = *static_cast<GWin3d*>(window);
  const auto now = std::chrono::steady_clock::now();
  const auto elapsed = now - win.last_spin_;
  // An early call leaves last_spin_ alone, so the time adds up until 100 ms have passed.
  if (elapsed < std::chrono::milliseconds(100)) return;
  const auto t = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  const double step = double(t) * 0.00010471975511965978;  // pi/30000 per millisecond
  // For example, 250 ms at a rate of 0.1 turn the scene by 250 * 0.00010472 * 0.1, about 0.0026
  // radians.
  win.trans_.rotate_vdc(step * win.spin_x_, step * win.spin_y_);
  win.last_spin_ = now;
  win.render();
}

void GWin3d::button_event_proc(unsigned buttons, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) return;
  if (!(buttons & (BUTTON_CTRL | BUTTON_META))) {
    double wx = 0, wy = 0, wz = 0;
    trans_.map_vdc_to_wc(u, v, wx, wy, wz);
    button_proc(buttons, wx, wy, wz);
    return;
  }
  if (buttons & BUTTON_PRESS) {
    x0_ = u;
    y0_ = v;
    r0_ = radius(u, v);
    // The mode pushed here is popped on release, after the final render, so that the last picture
    // is still drawn with double buffering on.
    canvas().double_buffering(Canvas::Push);
    canvas().double_buffering(Canvas::On);
  } else if (buttons & BUTTON_RELEASE) {
    render();
    canvas().double_buffering(Canvas::Pop);
  }
}

void GWin3d::drag_event_proc(unsigned buttons, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) {
    render();
    return;
  }
  switch (gesture(buttons)) {
    case Gesture::Pan:
      trans_.translate_vdc(u - x0_, v - y0_, 0);
      x0_ = u;
      y0_ = v;
      break;
    case Gesture::Zoom: {
      const double r = radius(u, v);
      // Ratio to the previous radius, not to the press: radii 0.5, 0.6 and 0.75 scale by 1.2 and
      // then 1.25, 1.5 in all.
      trans_.scale_vdc(r / r0_);
      r0_ = r;
      break;
    }
    case Gesture::Rotate:
      // Across the whole width of the view (2 units) the scene turns by 2
      // radians about the vertical axis; moving up turns it about the
      // horizontal one.
      trans_.rotate_vdc(-(v - y0_), u - x0_);
      x0_ = u;
      y0_ = v;
      break;
    case Gesture::Pass: {
      double wx = 0, wy = 0, wz = 0;
      trans_.map_vdc_to_wc(u, v, wx, wy, wz);
      drag_proc(buttons, wx, wy, wz);
      return;
    }
  }
  render();
}

void GWin3d::keyboard_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0, wz = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy, wz);
  keyboard_proc(key, wx, wy, wz);
}

void GWin3d::topkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0, wz = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy, wz);
  topkey_proc(key, wx, wy, wz);
}

void GWin3d::leftkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0, wx = 0, wy = 0, wz = 0;
  if (!toVdc(x, y, u, v)) return;
  trans_.map_vdc_to_wc(u, v, wx, wy, wz);
  leftkey_proc(key, wx, wy, wz);
}

void GWin3d::rightkey_event_proc(int key, int x, int y) {
  double u = 0, v = 0;
  if (!toVdc(x, y, u, v)) return;
  switch (key) {
    case FL_Home:
      stop_spinning();
      home();
      render();
      return;
    case FL_Left:
      // Must precede the change of rate, since a start zeroes both rates; while already spinning
      // it does nothing, so three presses of Left give -0.3.
      start_spinning();
      spin_y_ -= 0.1;
      return;
    case FL_Right:
      start_spinning();
      spin_y_ += 0.1;
      return;
    case FL_Up:
      start_spinning();
      spin_x_ -= 0.1;
      return;
    case FL_Down:
      start_spinning();
      spin_x_ += 0.1;
      return;
    default: {
      double wx = 0, wy = 0, wz = 0;
      trans_.map_vdc_to_wc(u, v, wx, wy, wz);
      rightkey_proc(key, wx, wy, wz);
    }
  }
}

void GWin3d::button_proc(unsigned buttons, double x, double y, double z) {
  if (listener_) listener_->button_proc(buttons, x, y, z);
}
void GWin3d::drag_proc(unsigned buttons, double x, double y, double z) {
  if (listener_) listener_->drag_proc(buttons, x, y, z);
}
void GWin3d::keyboard_proc(int key, double x, double y, double z) {
  if (listener_) listener_->keyboard_proc(key, x, y, z);
}
void GWin3d::topkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->topkey_proc(key, x, y, z);
}
void GWin3d::leftkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->leftkey_proc(key, x, y, z);
}
void GWin3d::rightkey_proc(int key, double x, double y, double z) {
  if (listener_) listener_->rightkey_proc(key, x, y, z);
}

}  // namespace plenar
