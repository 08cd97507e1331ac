#pragma once
// The row break of a tab page: a labelled widget holding a box one pixel
// high, marked to stretch across the page under the widgets placed so far.
#include "LabeledWidget.h"

#include <FL/Fl_Box.H>

namespace plenar {

class HorizontalSeparator : public LabeledWidget {
public:
  HorizontalSeparator(WidgetGroup& group, bool visible);

  bool isVisible() const { return visible_; }

private:
  Fl_Box box_;
  bool visible_;
};

}  // namespace plenar
