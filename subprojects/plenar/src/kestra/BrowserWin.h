#pragma once
// A window with a selectable list of items and, above it, a row of widgets.
#include "Browser.h"
#include "Frame.h"
#include "Panel.h"

#include <FL/Fl_Group.H>

namespace plenar {

class BrowserWin : public Frame {
public:
  BrowserWin(Frame& parent, std::string title, unsigned panel_height, unsigned x, unsigned y, unsigned w,
             unsigned h);
  ~BrowserWin() override;

  void show() override;
  void hide() override;
  // The row of widgets gets height h, the list the rest.
  void do_fit(unsigned w, unsigned h) override;

  Panel& panel() { return panel_; }
  Browser& browser() { return browser_; }

private:
  Fl_Group topGroup_;
  Panel panel_;
  Browser browser_;
};

}  // namespace plenar
