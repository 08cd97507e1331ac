#include "Tabs.h"

#include "Frame.h"
#include "GUI.h"
#include "Tab.h"

namespace plenar {

Tabs::Tabs(Frame& frame, unsigned tab_height, unsigned x, unsigned y, unsigned w, unsigned h)
    : Fl_Tabs(int(x), int(y), int(w), int(h)),
      frame_(&frame),
      clientX_(0),
      clientY_(0),
      clientW_(int(GUI::default_width)),
      clientH_(int(GUI::default_height)),
      tabHeight_(tab_height),
      pageHeight_(h > tab_height ? h - tab_height : 0) {
  end();
  resizable(nullptr);
  frame.add(this);
  frame.resizable(this);
  frame.end();
  // FLTK measures the label font for the area of the pages; without a
  // display the area under the row of tabs is taken as it is.
  if (GUI::hasDisplay()) {
    client_area(clientX_, clientY_, clientW_, clientH_, int(tab_height));
  } else {
    clientX_ = int(x);
    clientY_ = int(y + tab_height);
    clientW_ = int(w);
    clientH_ = int(pageHeight_);
  }
  callback(selected);
  selection_color(Fl_Color(45));
  initialize();
  Fl_Tabs::hide();
}

Tabs::~Tabs() {
  if (parent()) parent()->remove(this);
  Fl_Tabs::hide();
  // The pages belong to their owners.
  detachChildren(*this);
}

void Tabs::selected(Fl_Widget* w, void*) {
  auto* tabs = static_cast<Tabs*>(w);
  Fl_Widget* page = tabs->value();
  if (page == nullptr) return;
  if (Tab* tab = Tab::of(*page)) tab->proc();
}

bool Tabs::showing() const { return visible() != 0; }

void Tabs::show() {
  if (showing()) return;
  initialize();
  Fl_Tabs::show();
}

void Tabs::hide() {
  if (showing()) Fl_Tabs::hide();
}

void Tabs::initialize() {
  labelsize(int(GUI::default_labelsize));
  labelfont(GUI::default_labelfont);
  labeltype(FL_NORMAL_LABEL);
  box(FL_THIN_UP_BOX);
  if (children() > 0) value(child(0));
}

}  // namespace plenar
