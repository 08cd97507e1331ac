#pragma once
// A push button whose action runs at once when it is pressed.
#include "Widget.h"

#include <FL/Fl_Button.H>

namespace plenar {

class PanelButton : public Widget<Fl_Button> {
public:
  PanelButton(WidgetGroup& group, std::string label);
  virtual void proc() = 0;

private:
  static void pressed(Fl_Widget* self, void*);
  std::string label_;
};

}  // namespace plenar
