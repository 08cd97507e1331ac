/*
 * Puts an HTML view in a frame that it fills until do_fit moves it below a band at the top. The
 * constructor leaves the window hidden, so show() must follow.
 */
#include "HTMLWin.h"

#include "GUI.h"

#include <algorithm>

namespace plenar {

HTMLWin::HTMLWin(Frame& parent, std::string title, unsigned x, unsigned y, unsigned w, unsigned h)
    : Frame(parent, std::move(title), x, y, w, h), view_(0, 0, int(w), int(h)) {
  view_.end();
  view_.resizable(nullptr);
  add(view_);
  resizable(view_);
  end();
  box(FL_NO_BOX);
  view_.labelfont(GUI::default_labelfont);
  view_.labelsize(int(GUI::default_labelsize));
  view_.textfont(GUI::default_labelfont);
  view_.textsize(int(GUI::default_labelsize));
  Frame::hide();
}

HTMLWin::~HTMLWin() { Frame::hide(); }

void HTMLWin::load(const std::string& file) { view_.load(file.c_str()); }

void HTMLWin::show() {
  if (!showing()) Frame::show();
}

void HTMLWin::hide() {
  if (showing()) Frame::hide();
}

void HTMLWin::do_fit(unsigned w, unsigned h) {
  // With h 40 in a window 600 high, the view starts at 40 and is 560 high.
  view_.resize(0, int(h), int(std::max(w, width())), int(height()) - int(h));
  init_sizes();
}

}  // namespace plenar
