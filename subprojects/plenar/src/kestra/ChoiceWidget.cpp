/*
 * Wraps an FLTK drop-down in a labelled widget, sized to fit its names. A pick by the user goes
 * through picked() to the virtual proc() with the chosen index.
 */
#include "ChoiceWidget.h"

#include "GUI.h"
#include "MenuItems.h"

#include <algorithm>

namespace plenar {

ChoiceWidget::ChoiceWidget(WidgetGroup& group, std::vector<std::string> names, std::string label)
    : LabeledWidget(group, 0, 0),
      choice_(0, 0, int(GUI::default_width / 6), int(GUI::default_height / 6)),
      names_(std::move(names)),
      label_(std::move(label)) {
  choice_.user_data(this);
  adoptInner(choice_);
  initialize();
  group.group().add(this);
}

ChoiceWidget::ChoiceWidget(WidgetGroup& group, std::span<const char* const> names, std::string label)
    : ChoiceWidget(group, std::vector<std::string>(names.begin(), names.end()), std::move(label)) {}

// menu_ is declared after choice_ and so destroyed first; the drop-down must let go of the array
// before that.
ChoiceWidget::~ChoiceWidget() { choice_.menu(nullptr); }

void ChoiceWidget::initialize() {
  setUpLabel(label_);
  choice_.textfont(GUI::default_labelfont);
  choice_.textsize(int(GUI::default_labelsize));
  int widest = 0, tallest = 0;
  menu_ = menuItems(names_, picked, choice_, widest, tallest);
  choice_.menu(menu_.data());
  choice_.value(0);
  choice_.callback(picked);
  // The tallest height again leaves room for the drop-down arrow.
  const int B = int(border());
  // With widest 80, tallest 14 and a border of 3, the widget becomes 100 wide and 17 high.
  widgetSize(widest + 2 * B + tallest, tallest + B);
  setUpGroup(&choice_);
}

// The constructor stored the ChoiceWidget as the drop-down's user data, so w leads back to it.
void ChoiceWidget::picked(Fl_Widget* w, void*) {
  auto* self = static_cast<ChoiceWidget*>(w->user_data());
  self->proc(self->value());
}

void ChoiceWidget::value(int index) {
  choice_.value(index);
  redrawWindow();
}

int ChoiceWidget::value() const { return choice_.value(); }

}  // namespace plenar
