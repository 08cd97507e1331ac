#pragma once
// A window holding one panel of widgets, fitted to them on its first show.
#include "Frame.h"
#include "Panel.h"

#include <FL/Fl_Group.H>

namespace plenar {

class PanelWin : public Frame {
public:
  PanelWin(Frame& parent, std::string label, WidgetGroup::Layout layout, unsigned x, unsigned y, unsigned w,
           unsigned h);
  ~PanelWin() override;

  void show() override;
  void hide() override;
  void resize(unsigned x, unsigned y, unsigned w, unsigned h) override;
  void do_fit(unsigned w, unsigned h) override;

  Panel& panel() { return panel_; }
  // Fits the window to its panel, once, before the first show.
  void initialize();

private:
  Fl_Group panelGroup_;
  Panel panel_;
  unsigned minHeight_;
  bool initialized_ = false;
};

// A panel window that opens in cascade, offset by the waterfall distances
// from the window in which the last mouse or keyboard event happened.
class WaterfallPanelWin : public PanelWin {
public:
  WaterfallPanelWin(Frame& parent, unsigned w, unsigned h);
};

}  // namespace plenar
