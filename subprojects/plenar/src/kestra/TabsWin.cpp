/*
 * Shows and hides a window together with its tab container, each call returning early when the
 * window is already in the wanted state.
 */
#include "TabsWin.h"

#include <algorithm>

namespace plenar {

TabsWin::TabsWin(Frame& parent, std::string label, unsigned tab_height, unsigned x, unsigned y, unsigned w,
                 unsigned h)
    : Frame(parent, std::move(label), x, y, w, h), tabs_(*this, tab_height, 0, 0, w, h) {
  tabs_.end();
  tabs_.resizable(nullptr);
  add(tabs_);
  resizable(tabs_);
  end();
  Frame::hide();
}

TabsWin::~TabsWin() { hide(); }

void TabsWin::show() {
  if (showing()) return;
  do_fit(unsigned(tabs_.w()), unsigned(tabs_.h()));
  Frame::show();
  tabs_.show();
}

void TabsWin::hide() {
  if (!showing()) return;
  tabs_.hide();
  Frame::hide();
}

void TabsWin::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  // A 400x300 window asked for 500x200 gets a 500x300 container.
  tabs_.resize(tabs_.x(), tabs_.y(), int(std::max(w, width())), int(std::max(h, height())));
  // Makes FLTK take the new child sizes as the base for later resizing.
  init_sizes();
}

}  // namespace plenar
