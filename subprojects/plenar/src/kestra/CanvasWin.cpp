#include "CanvasWin.h"

#include "GUI.h"

#include <FL/Fl.H>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace plenar {

CanvasWin::CanvasWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
                     unsigned h)
    : Frame(parent, std::move(label), x, y, w, panel_height + h),
      panelGroup_(0, 0, int(w), int(panel_height)),
      panel_(panel_height != 0 ? std::make_shared<Panel>(panelGroup_, *this, WidgetGroup::Horizontal) : nullptr),
      canvas_(*this, 0, panel_height, w, h),
      panelHeight_(panel_height),
      canvasHeight_(h) {
  // The panel group and the canvas were built in FLTK's current group (the
  // root frame, its tile, or none) and moved here; the current group goes
  // back to that group, the one this window was built in (building the
  // members left one of them current).
  Fl_Group* const outer = Fl_Double_Window::parent();
  panelGroup_.end();
  panelGroup_.resizable(nullptr);
  add(panelGroup_);
  // The canvas, not the panel, takes what the window gains when the user
  // resizes it: the panel keeps its one row.
  resizable(canvas_);
  Fl_Group::current(outer);
  Frame::hide();
}

CanvasWin::~CanvasWin() {
  hide();
  detachChildren(panelGroup_);
}

void CanvasWin::show() {
  if (shown() && showing()) return;
  if (panel_) {
    panel_->initialize();
    panelHeight_ = std::max(unsigned(panelGroup_.h()), panelHeight_);
    do_fit(unsigned(panelGroup_.w()), panelHeight_ + canvasHeight_);
  }
  Frame::show();
  canvas_.show();
  if (GUI::hasDisplay()) Fl::flush();
}

void CanvasWin::hide() {
  if (!showing()) return;
  canvas_.hide();
  Frame::hide();
}

void CanvasWin::resize(unsigned x, unsigned y, unsigned w, unsigned h) {
  h = std::max(h, panelHeight_ + canvasHeight_);
  Frame::resize(x, y, w, h);
  // The panel keeps its height, the canvas takes the rest.
  if (panel_) panelGroup_.resize(0, 0, int(w), int(panelHeight_));
  canvas_.resize(0, panelHeight_, w, h - panelHeight_);
  init_sizes();
  pre_resize();
  resize_proc();
  post_resize();
  canvas_.init_sizes();
}

unsigned CanvasWin::fittedWidth() {
  if (!panel_) return width();
  panel_->initialize();
  return std::max(width(), unsigned(panelGroup_.w()));
}

void CanvasWin::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  w = std::max(w, width());
  h = std::max(h, height());
  Frame::resize(x(), y(), w, h);
  if (panel_) panelGroup_.resize(0, 0, int(w), int(panelHeight_));
  canvasHeight_ = std::max(canvasHeight_, h - panelHeight_);
  canvas_.resize(0, panelHeight_, w, canvasHeight_);
}

void CanvasWin::debug_print(std::ostream& os) const {
  os << "CanvasWin: this = " << static_cast<const void*>(this) << '\n';
}

void CanvasWin::pre_repaint() {
  // The canvas window's own show: a derived show may redraw, which would
  // come back here.
  CanvasWin::show();
  canvas_.make_current();
}

void CanvasWin::post_repaint() { canvas_.swap_buffers(); }

void CanvasWin::button_event_proc(unsigned, int, int) {}
void CanvasWin::drag_event_proc(unsigned, int, int) {}
void CanvasWin::keyboard_event_proc(int, int, int) {}
void CanvasWin::topkey_event_proc(int, int, int) {}
void CanvasWin::leftkey_event_proc(int, int, int) {}
void CanvasWin::rightkey_event_proc(int, int, int) {}

void CanvasWin::render() {
  if (!showing()) return;
  pre_repaint();
  repaint_proc();
  post_repaint();
}

Panel& CanvasWin::panel() {
  if (!panel_) throw std::logic_error("panelPtr_ == nullptr");
  return *panel_;
}

}  // namespace plenar
