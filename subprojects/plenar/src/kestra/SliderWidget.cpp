/*
 * Wraps an FLTK slider whose positions are read as whole numbers. A user's move reaches changed(),
 * which finds the widget through the slider's user data and passes the rounded value to proc().
 */
#include "SliderWidget.h"

#include "GUI.h"

#include <cmath>

namespace plenar {

SliderWidget::SliderWidget(WidgetGroup& group, std::string label, bool reportWhileDragging, unsigned width)
    : LabeledWidget(group, 0, 0),
      slider_(0, 0, int(width + GUI::default_border_thickness),
              int(GUI::default_height_one_row / 2 + GUI::default_border_thickness)),
      label_(std::move(label)),
      reportWhileDragging_(reportWhileDragging) {
  slider_.user_data(this);
  adoptInner(slider_);
  initialize();
  group.group().add(this);
}

void SliderWidget::initialize() {
  setUpLabel(label_);
  slider_.textfont(GUI::default_labelfont);
  slider_.textsize(int(GUI::default_labelsize));
  slider_.type(FL_HOR_FILL_SLIDER);
  slider_.color(FL_WHITE);
  slider_.step(1);
  slider_.when(reportWhileDragging_ ? FL_WHEN_CHANGED : FL_WHEN_RELEASE);
  slider_.callback(changed);
  widgetSize(slider_.w(), slider_.h());
  setUpGroup(&slider_);
}

void SliderWidget::changed(Fl_Widget* w, void*) {
  auto* self = static_cast<SliderWidget*>(w->user_data());
  self->proc(self->value());
}

// FLTK stores the value as given, without clamping it to the minimum and maximum.
void SliderWidget::value(int v) {
  slider_.value(v);
  redrawWindow();
}

// The slider works in doubles; rounding reads 2.9999 as 3, where a plain cast would give 2.
int SliderWidget::value() const { return int(std::lround(slider_.value())); }
void SliderWidget::min_value(int v) { slider_.minimum(v); }
int SliderWidget::min_value() const { return int(std::lround(slider_.minimum())); }
void SliderWidget::max_value(int v) { slider_.maximum(v); }
int SliderWidget::max_value() const { return int(std::lround(slider_.maximum())); }

}  // namespace plenar
