#pragma once
// A labelled horizontal integer slider. It reports every change while it is
// dragged when built to do so, otherwise once, on release.
#include "LabeledWidget.h"

#include <FL/Fl_Value_Slider.H>

#include <string>

namespace plenar {

class SliderWidget : public LabeledWidget {
public:
  SliderWidget(WidgetGroup& group, std::string label, bool reportWhileDragging, unsigned width);

  // Sets the position without calling proc.
  void value(int v);
  int value() const;
  void min_value(int v);
  int min_value() const;
  void max_value(int v);
  int max_value() const;
  virtual void proc(int) {}

  Fl_Value_Slider& slider() { return slider_; }

private:
  void initialize();
  static void changed(Fl_Widget* w, void*);

  Fl_Value_Slider slider_;
  std::string label_;
  bool reportWhileDragging_;
};

}  // namespace plenar
