#include "PanelButton.h"

#include "GUI.h"

namespace plenar {

PanelButton::PanelButton(WidgetGroup& group, std::string label)
    : Widget<Fl_Button>(group, 0, 0, GUI::adjustable_size, GUI::adjustable_size, label), label_(std::move(label)) {
  setLabelProperties(FL_ALIGN_CENTER);
  setLabel(label_);
  // The user data holds the layout marker: the callback finds the button
  // through the widget it is given.
  callback(pressed);
  group.group().add(this);
}

void PanelButton::pressed(Fl_Widget* self, void*) { static_cast<PanelButton*>(self)->proc(); }

}  // namespace plenar
