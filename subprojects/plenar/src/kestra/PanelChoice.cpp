/*
 * Offers a drop-down list of names and reports the index the user picks through proc. The widget
 * owns both the names and the menu array built from them, and FLTK reads that array in place, so
 * neither may change while the menu is in use.
 */
#include "PanelChoice.h"

#include "GUI.h"
#include "MenuItems.h"

#include <FL/Fl_Window.H>

#include <algorithm>

namespace plenar {

PanelChoice::PanelChoice(WidgetGroup& group, std::vector<std::string> names, std::string label)
    : Widget<Fl_Choice>(group, 0, 0, GUI::default_width / 6, GUI::default_height / 6, label),
      names_(std::move(names)),
      label_(std::move(label)) {
  initialize();
  group.group().add(this);
}

PanelChoice::PanelChoice(WidgetGroup& group, std::span<const char* const> names, std::string label)
    : PanelChoice(group, std::vector<std::string>(names.begin(), names.end()), std::move(label)) {}

void PanelChoice::initialize() {
  setLabelProperties(FL_ALIGN_LEFT);
  setLabel(label_);
  textfont(GUI::default_labelfont);
  textsize(int(GUI::default_labelsize));
  int widest = 0, tallest = 0;
  menu_ = menuItems(names_, picked, *this, widest, tallest);
  menu(menu_.data());
  Fl_Choice::value(0);
  const int B = int(GUI::default_border_thickness);
  // The text height is added to the width as well, leaving extra room beside the longest name.
  size(widest + B + tallest, tallest + B);
}

void PanelChoice::picked(Fl_Widget* w, void*) {
  // FLTK passes an item's callback the widget that holds the menu, here the PanelChoice itself.
  auto* choice = static_cast<PanelChoice*>(w);
  choice->proc(choice->value());
}

void PanelChoice::value(int index) {
  Fl_Choice::value(index);
  // window() is null while the widget is in no window.
  if (Fl_Window* w = window()) w->redraw();
}

int PanelChoice::value() const { return Fl_Choice::value(); }

}  // namespace plenar
