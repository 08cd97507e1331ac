/*
 * Provides a frame that holds a single panel filling it, and a variant placed at an offset from
 * the window of the current event. The window starts hidden; the first show fits the panel, then
 * the window around it, and only then displays it. Fitting never makes the window smaller.
 */
#include "PanelWin.h"

#include "GUI.h"

#include <FL/Fl.H>

#include <algorithm>

namespace plenar {

PanelWin::PanelWin(Frame& parent, std::string label, WidgetGroup::Layout layout, unsigned x, unsigned y, unsigned w,
                   unsigned h)
    : Frame(parent, std::move(label), x, y, w, h),
      panelGroup_(0, 0, int(w), int(h)),
      panel_(panelGroup_, *this, layout),
      minHeight_(h) {
  panelGroup_.end();
  panelGroup_.resizable(nullptr);
  add(panelGroup_);
  end();
  resizable(panelGroup_);
  Frame::hide();
}

PanelWin::~PanelWin() {
  Frame::hide();
  // Done while panelGroup_ still exists, because an Fl_Group deletes the children it still holds
  // when it is destroyed.
  detachChildren(panelGroup_);
}

void PanelWin::show() {
  if (showing()) return;
  initialize();
  Frame::show();
}

void PanelWin::hide() {
  if (showing()) Frame::hide();
}

void PanelWin::resize(unsigned x, unsigned y, unsigned w, unsigned h) {
  // Only the height has a lower limit, the one given at construction; the width is passed on as it
  // is.
  Frame::resize(x, y, w, std::max(h, minHeight_));
}

void PanelWin::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  // Each dimension grows separately: a 200 by 100 window asked for 150 by 120 becomes 200 by 120.
  Frame::do_fit(std::max(w, width()), std::max(h, height()));
}

void PanelWin::initialize() {
  if (initialized_) return;
  panel_.initialize();
  do_fit(std::max(unsigned(panelGroup_.w()), width()),
         std::max({unsigned(panelGroup_.h()), minHeight_, height()}));
  initialized_ = true;
}

namespace {
// Root position minus position in the window gives the window's own screen origin: 540 minus 40 is
// 500, plus the offset.
int waterfallX() { return Fl::event_x_root() - Fl::event_x() + int(GUI::default_waterfall_x); }
int waterfallY() { return Fl::event_y_root() - Fl::event_y() + int(GUI::default_waterfall_y); }
}  // namespace

WaterfallPanelWin::WaterfallPanelWin(Frame& parent, unsigned w, unsigned h)
    : PanelWin(parent, "", WidgetGroup::Vertical, unsigned(std::max(waterfallX(), 0)),
               unsigned(std::max(waterfallY(), 0)), w, h) {}

}  // namespace plenar
