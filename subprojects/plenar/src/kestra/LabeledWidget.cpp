#include "LabeledWidget.h"

#include "GUI.h"

#include <FL/Fl_Window.H>

#include <algorithm>

namespace plenar {

LabeledWidget::LabeledWidget(WidgetGroup& group, unsigned x, unsigned y)
    : Fl_Group(int(x), int(y), int(GUI::adjustable_size), int(GUI::adjustable_size)),
      group_(group),
      labelField_(int(x), int(y), int(GUI::adjustable_size), int(GUI::adjustable_size)),
      border_(GUI::default_border_thickness) {
  end();
  // FLTK put the group into its current group; the derived constructor adds
  // it to the widget group's FLTK group when it is complete.
  if (parent()) parent()->remove(this);
  initPosition();
  user_data(group.defaultLayout());
}

LabeledWidget::~LabeledWidget() {
  if (parent()) parent()->remove(this);
  // The label field and the inner widget are members: FLTK must not delete
  // them.
  while (children() > 0) remove(children() - 1);
}

void LabeledWidget::initPosition() {
  int x = 0, y = 0;
  group_.cursor(x, y);
  position(x, y);
}

void LabeledWidget::setUpLabel(const std::string& text) {
  labelField_.value(text.c_str());
  labelField_.textfont(GUI::default_labelfont);
  labelField_.textsize(int(GUI::default_labelsize));
  labelField_.box(FL_FLAT_BOX);
  labelField_.color(FL_BACKGROUND_COLOR);
  labelX_ = x();
  labelY_ = y();
  labelW_ = labelH_ = 0;
  if (!text.empty()) {
    GUI::measure(text, labelW_, labelH_);
    labelW_ += int(border_);
    labelH_ += int(border_);
  }
  widgetX_ = labelX_ + labelW_;
  widgetY_ = labelY_;
}

void LabeledWidget::calculateTextSize(unsigned n, int& w, int& h) { GUI::measure(std::string(n, '0'), w, h); }

void LabeledWidget::calculateTextSize(unsigned n, unsigned lines, int& w, int& h) {
  GUI::measure(std::string(n, 'm'), w, h);
  h *= int(lines);
}

void LabeledWidget::setUpWidget(unsigned n, unsigned lines) {
  int w = 0, h = 0;
  calculateTextSize(n, lines, w, h);
  widgetW_ = w + int(border_);
  widgetH_ = h + int(border_);
}

void LabeledWidget::setUpWidget(const std::string& sample, unsigned lines) {
  int w = 0, h = 0;
  GUI::measure(sample, w, h);
  widgetW_ = w + int(border_);
  widgetH_ = h * int(lines) + int(border_);
}

void LabeledWidget::setUpGroup(Fl_Widget* widget) {
  if (widget != nullptr) widget_ = widget;
  // The group may have been moved since the label was set up (its row grew,
  // or a flow placed it): the geometry follows it.
  const int dx = x() - labelX_, dy = y() - labelY_;
  labelX_ += dx;
  widgetX_ += dx;
  labelY_ += dy;
  widgetY_ += dy;
  const int total = labelW_ + widgetW_;
  // The group is resized without moving its children: they are placed
  // right after.
  Fl_Widget::resize(labelX_, labelY_, total, std::max(labelH_, widgetH_));
  labelField_.resize(labelX_, labelY_, labelW_, labelH_);
  if (widget_ != nullptr) widget_->resize(widgetX_, widgetY_, widgetW_, widgetH_);
  init_sizes();
  group_.propagate(this, total - int(laidOutWidth_));
  laidOutWidth_ = unsigned(total);
}

void LabeledWidget::display_label(const std::string& text) {
  setUpLabel(text);
  setUpGroup(nullptr);
  redrawWindow();
}

void LabeledWidget::active(bool on) {
  if (on)
    activate();
  else
    deactivate();
  redrawWindow();
}

void LabeledWidget::adoptInner(Fl_Widget& widget) {
  if (widget.parent()) widget.parent()->remove(widget);
  add(widget);
  widget.labelfont(GUI::default_labelfont);
  widget.labelsize(int(GUI::default_labelsize));
  widget.labeltype(FL_NORMAL_LABEL);
  widget.align(FL_ALIGN_CENTER);
}

void LabeledWidget::redrawWindow() const {
  if (Fl_Window* w = group_.group().window()) w->redraw();
}

}  // namespace plenar
