/*
 * Stacks a row of widgets above a list that takes the remaining height. show() lays out the panel
 * first, because do_fit() needs the resulting height of the row. Both show() and hide() do nothing
 * when the window is already in the wanted state.
 */
#include "BrowserWin.h"

#include <algorithm>

namespace plenar {

BrowserWin::BrowserWin(Frame& parent, std::string title, unsigned panel_height, unsigned x, unsigned y,
                       unsigned w, unsigned h)
    : Frame(parent, std::move(title), x, y, w, panel_height + h),
      topGroup_(0, 0, int(w), int(panel_height)),
      panel_(topGroup_, *this, WidgetGroup::Horizontal),
      browser_(*this) {
  topGroup_.end();
  topGroup_.resizable(nullptr);
  add(topGroup_);
  // The list takes what the window grows by; the row of widgets keeps its
  // height.
  resizable(browser_);
  end();
  Frame::hide();
}

BrowserWin::~BrowserWin() {
  // The body runs while the members still exist; an Fl_Group deletes the children it still holds
  // when it is destroyed.
  Frame::hide();
  detachChildren(topGroup_);
}

void BrowserWin::show() {
  if (showing()) return;
  panel_.initialize();
  do_fit(width(), unsigned(topGroup_.h()));
  Frame::show();
  browser_.show();
}

void BrowserWin::hide() {
  if (!showing()) return;
  browser_.hide();
  Frame::hide();
}

void BrowserWin::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  const int W = int(std::max(w, width()));
  topGroup_.resize(0, 0, W, int(h));
  // In a window 500 high with h = 40, the list starts at 40 and is 460 high.
  browser_.resize(0, int(h), W, int(height()) - int(h));
  // FLTK scales later resizes from remembered child positions, so it has to forget the old ones.
  init_sizes();
}

}  // namespace plenar
