/*
 * Fills a frame with a list and turns a selection into a call of the selected item's proc().
 */
#include "Browser.h"

#include "Browsable.h"
#include "Frame.h"
#include "GUI.h"

namespace plenar {

Browser::Browser(Frame& frame) : Fl_Hold_Browser(0, 0, frame.w(), frame.h()), frame_(frame) {
  end();
  // FLTK puts a new widget into the current group, if there is one; the list belongs in the frame
  // instead.
  if (parent()) parent()->remove(this);
  frame.add(this);
  frame.resizable(this);
  frame.end();
  callback(selected);
  initialize();
}

void Browser::initialize() {
  labelfont(GUI::default_labelfont);
  labelsize(int(GUI::default_labelsize));
  textfont(GUI::default_labelfont);
  textsize(int(GUI::default_labelsize));
}

void Browser::selected(Fl_Widget* w, void*) {
  auto* browser = static_cast<Browser*>(w);
  const int line = browser->value();
  // FLTK numbers lines from 1 and reports 0 when nothing is selected.
  if (line <= 0) return;
  if (auto* item = static_cast<Browsable*>(browser->data(line))) item->proc();
}

bool Browser::active() const { return Fl_Hold_Browser::active() != 0; }

void Browser::active(bool on) {
  if (on)
    activate();
  else
    deactivate();
}

}  // namespace plenar
