#pragma once
// A push button that runs an action. With the wait flag the action runs from
// an idle callback while the button is inactive and its window shows the wait
// cursor, so that the screen is redrawn before a long action starts.
#include "Widget.h"

#include <FL/Fl_Button.H>

namespace plenar {

class ButtonWidget : public Widget<Fl_Button> {
public:
  ButtonWidget(WidgetGroup& group, std::string label, bool wait);
  virtual void proc() = 0;

  bool waits() const { return wait_; }
  const std::string& labelText() const { return label_; }

private:
  void initialize();
  static void pressed(Fl_Widget* self, void*);
  friend void callProc(void* button);

  std::string label_;
  bool wait_;
};

// The idle step of a waiting button press.
void callProc(void* button);

}  // namespace plenar
