/*
 * Builds the row in its constructor alone, setting the box's size before setUpGroup lays it out
 * from that size.
 */
#include "HorizontalSeparator.h"

#include "GUI.h"

namespace plenar {

HorizontalSeparator::HorizontalSeparator(WidgetGroup& group, bool visible)
    : LabeledWidget(group, 0, 0), box_(0, 0, int(GUI::adjustable_size), 1), visible_(visible) {
  adoptInner(box_);
  if (visible) {
    box_.box(FL_FLAT_BOX);
    box_.color(Fl_Color(56));
  } else {
    // An invisible separator draws nothing but still takes its one-pixel row.
    box_.box(FL_NO_BOX);
    box_.color(Fl_Color(49));
  }
  setUpLabel("");
  widgetSize(box_.w(), box_.h());
  setUpGroup(&box_);
  group.group().add(this);
  user_data(WidgetGroup::horizontalStretchLayout());
}

}  // namespace plenar
