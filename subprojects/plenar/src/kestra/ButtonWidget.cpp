#include "ButtonWidget.h"

#include "GUI.h"

namespace plenar {

ButtonWidget::ButtonWidget(WidgetGroup& group, std::string label, bool wait)
    : Widget<Fl_Button>(group, 0, 0, GUI::adjustable_size, GUI::adjustable_size, label),
      label_(std::move(label)),
      wait_(wait) {
  initialize();
  group.group().add(this);
}

void ButtonWidget::initialize() {
  setLabelProperties(FL_ALIGN_CENTER);
  setLabel(label_);
  // The user data holds the layout marker: the callback finds the button
  // through the widget it is given.
  callback(pressed);
}

void ButtonWidget::pressed(Fl_Widget* self, void*) {
  auto* button = static_cast<ButtonWidget*>(self);
  if (button->wait_)
    GUI::add_idle(callProc, button);
  else
    button->proc();
}

namespace {
void windowCursor(ButtonWidget& button, Fl_Cursor c) {
  Fl_Window* w = button.widgetGroup().group().window();
  if (w != nullptr && w->shown()) w->cursor(c);
}
}  // namespace

void callProc(void* self) {
  auto* button = static_cast<ButtonWidget*>(self);
  if (button->active()) {
    // First pass: show that the action is on its way; the screen is redrawn
    // before the next pass.
    button->deactivate();
    windowCursor(*button, FL_CURSOR_WAIT);
    return;
  }
  // Second pass: the action. The button comes back whatever the action does.
  struct Restore {
    ButtonWidget* button;
    ~Restore() {
      windowCursor(*button, FL_CURSOR_DEFAULT);
      button->activate();
      GUI::remove_idle(callProc, button);
    }
  } restore{button};
  button->proc();
}

}  // namespace plenar
