#pragma once
// A window holding a tab container. Showing it fits the container, shows
// the window and then the container, which selects its first page.
#include "Frame.h"
#include "Tabs.h"

namespace plenar {

class TabsWin : public Frame {
public:
  TabsWin(Frame& parent, std::string label, unsigned tab_height, unsigned x, unsigned y, unsigned w, unsigned h);
  ~TabsWin() override;

  void show() override;
  void hide() override;
  // Grows the container (never the window) to at least (w, h).
  void do_fit(unsigned w, unsigned h) override;

  Tabs& tabs() { return tabs_; }

private:
  Tabs tabs_;
};

}  // namespace plenar
