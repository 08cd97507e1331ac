/*
 * Places widgets in rows inside an FLTK group and fits the surrounding frame to them. Each child's
 * user data holds a layout marker saying whether the next widget goes beside it or starts a new
 * row; cursor reads the last marker, and newline and no_newline rewrite it. When a widget's width
 * changes, propagate shifts the rest of its row. The frame is fitted once, on the first show or an
 * earlier initialize, so widgets should be in place by then.
 */
#include "Panel.h"

#include "Frame.h"
#include "GUI.h"
#include "helia/ExceptionText.h"

#include <algorithm>
#include <iostream>
#include <typeinfo>
#include "helia/ErrorLines.h"

namespace plenar {

Panel::Panel(Fl_Group& group, Frame& frame, Layout layout) : group_(&group), frame_(&frame), layout_(layout) {
  // Closing the group keeps widgets constructed later from being added to it automatically; they
  // join by an explicit add.
  group.end();
  group.resizable(nullptr);
  frame.add(group);
  frame.end();
  frame.resizable(nullptr);
}

// Uses both the frame and the group, so both must still exist when the panel is destroyed.
Panel::~Panel() {
  frame_->remove(*group_);
  hide();
}

// Visibility is the frame's, not the group's; show and hide both test it before they act.
bool Panel::showing() const { return frame_->showing(); }

void Panel::show() {
  if (showing()) return;
  initialize();
  group_->show();
}

void Panel::hide() {
  if (showing()) group_->hide();
}

void Panel::cursor(int& x, int& y) const {
  const int B = int(GUI::default_border_thickness);
  if (group_->children() == 0) {
    x = group_->x() + B;
    y = group_->y() + B;
    return;
  }
  const Fl_Widget* last = group_->child(group_->children() - 1);
  // Remembers the lowest bottom edge met so far, so a new row clears a tall widget earlier in the
  // row. With bottoms at 40 and then 25, the next row starts at 40 plus the vertical space.
  lowestBottom_ = std::max(lowestBottom_, last->y() + last->h());
  void* marker = last->user_data();
  if (marker == verticalLayout()) {
    x = B;
    y = lowestBottom_ + int(GUI::default_vertical_space);
  } else if (marker == horizontalLayout()) {
    x = last->x() + last->w() + int(GUI::default_horizontal_space);
    y = last->y();
  } else {
    std::string const type = typeName(typeid(*last));
    ErrorLines::warning("Panel::cursor(): inappropriate layout\nlayout = ", marker, '\n', "*last_widget has type ",
                        type, '\n');
  }
}

void Panel::propagate(Fl_Widget* w, int dx) const {
  const int n = group_->children();
  int i = group_->find(w);
  // find returns the child count for a widget that is not in the group. A widget with the vertical
  // marker ends its row, so nothing stands to its right.
  if (i >= n || w->user_data() == verticalLayout()) return;
  for (++i; i < n; ++i) {
    Fl_Widget* next = group_->child(i);
    next->resize(next->x() + dx, next->y(), next->w(), next->h());
    // Tested after the move, because the widget carrying the vertical marker still belongs to this
    // row. If A and B share a row and C starts the next, a change in A moves B and leaves C.
    if (next->user_data() == verticalLayout()) break;
  }
}

void* Panel::defaultLayout() const { return layoutMarker(layout_); }

WidgetGroup& Panel::newline() {
  if (group_->children() > 0) group_->child(group_->children() - 1)->user_data(verticalLayout());
  return *this;
}

WidgetGroup& Panel::no_newline() {
  if (group_->children() > 0) group_->child(group_->children() - 1)->user_data(horizontalLayout());
  return *this;
}

void Panel::initialize() {
  if (initialized_) return;
  frame_->align(FL_ALIGN_LEFT);
  int W = 0, H = 0;
  const std::string title = frame_->display_label();
  if (!title.empty()) GUI::measure(title, W, H);
  W = std::max(W, int(GUI::adjustable_size));
  for (int i = 0; i < group_->children(); ++i) {
    const Fl_Widget* w = group_->child(i);
    // Takes the farthest right and bottom edges, not sums: widgets ending at x 120 and 90 need a
    // width of 120 plus the border.
    W = std::max(W, w->x() + w->w());
    H = std::max(H, w->y() + w->h());
  }
  const int B = int(GUI::default_border_thickness);
  frame_->do_fit(unsigned(W + B), unsigned(H + B));
  initialized_ = true;
}

}  // namespace plenar
