#pragma once
// A widget group with rows of widgets placed one after another.
#include "WidgetGroup.h"

#include <FL/Fl_Group.H>

namespace plenar {

class Frame;

class Panel : public WidgetGroup {
public:
  Panel(Fl_Group& group, Frame& frame, Layout layout);
  ~Panel() override;
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  bool showing() const override;
  void show() override;
  void hide() override;
  void cursor(int& x, int& y) const override;
  void propagate(Fl_Widget* w, int dx) const override;
  void* defaultLayout() const override;
  WidgetGroup& newline() override;
  WidgetGroup& no_newline() override;
  Fl_Group& group() const override { return *group_; }

  // Fits the frame to the widgets, once.
  void initialize();
  bool initialized() const { return initialized_; }
  Frame& frame() const { return *frame_; }

private:
  Fl_Group* group_;
  Frame* frame_;
  Layout layout_;
  bool initialized_ = false;
  mutable int lowestBottom_ = 0;
};

}  // namespace plenar
