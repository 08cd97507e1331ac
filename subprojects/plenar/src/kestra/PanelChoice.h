#pragma once
// A drop-down list of names with its label left of it.
#include "Widget.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <span>
#include <string>
#include <vector>

namespace plenar {

class PanelChoice : public Widget<Fl_Choice> {
public:
  PanelChoice(WidgetGroup& group, std::vector<std::string> names, std::string label);
  PanelChoice(WidgetGroup& group, std::span<const char* const> names, std::string label);

  // Selects without calling proc.
  void value(int index);
  int value() const;
  // A name picked by the user.
  virtual void proc(int) {}

  const std::vector<std::string>& names() const { return names_; }

private:
  void initialize();
  static void picked(Fl_Widget* w, void*);

  std::vector<std::string> names_;
  std::vector<Fl_Menu_Item> menu_;
  std::string label_;
};

}  // namespace plenar
