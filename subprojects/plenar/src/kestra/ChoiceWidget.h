#pragma once
// A labelled drop-down list of names; picking a name reports its index.
#include "LabeledWidget.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <span>
#include <string>
#include <vector>

namespace plenar {

class ChoiceWidget : public LabeledWidget {
public:
  ChoiceWidget(WidgetGroup& group, std::vector<std::string> names, std::string label);
  ChoiceWidget(WidgetGroup& group, std::span<const char* const> names, std::string label);
  ~ChoiceWidget() override;

  // Selects without calling proc.
  void value(int index);
  int value() const;
  // The user picked a name.
  virtual void proc(int) {}

  Fl_Choice& choice() { return choice_; }
  const std::vector<std::string>& names() const { return names_; }

private:
  void initialize();
  static void picked(Fl_Widget* w, void*);

  Fl_Choice choice_;
  std::vector<std::string> names_;
  std::vector<Fl_Menu_Item> menu_;
  std::string label_;
};

}  // namespace plenar
