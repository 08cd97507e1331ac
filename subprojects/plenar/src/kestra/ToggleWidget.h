#pragma once
// A labelled row of check or toggle buttons read as a bit set: button i,
// named by name i, is bit i. Toggling any button reports the whole set.
#include "LabeledWidget.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Pack.H>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plenar {

class ToggleWidget : public LabeledWidget {
public:
  ToggleWidget(WidgetGroup& group, std::vector<std::string> names, std::string label, bool check);
  ToggleWidget(WidgetGroup& group, std::span<const char* const> names, std::string label, bool check);
  ~ToggleWidget() override;

  // Sets the buttons from the bits (bits beyond the buttons are ignored),
  // without calling proc.
  void value(unsigned bits);
  unsigned value() const;
  virtual void proc(unsigned) {}

  // Creates the buttons in the pack, in name order.
  void allocate_items();
  Fl_Button& button(std::size_t i) { return *buttons_.at(i); }
  std::size_t size() const { return n_; }

private:
  void initialize();
  static void toggled(Fl_Widget* w, void*);

  Fl_Pack pack_;
  std::string label_;
  std::size_t n_;
  std::vector<std::string> names_;
  std::vector<std::shared_ptr<Fl_Button>> buttons_;
  bool check_;
};

}  // namespace plenar
