/*
 * Turns slider positions counted from 1 into frame indices counted from 0 for the view, asking it
 * for its frame count on each call.
 */
#include "FrameSlider.h"

#include "SliderView.h"

#include <kestra/GUI.h>

namespace plenar {

FrameSlider::FrameSlider(WidgetGroup& panel, SliderView& view)
    : SliderWidget(panel, "Frame", true, GUI::default_slider_width), view_(view) {
  min_value(0);
  max_value(0);
  value(0);
  active(false);
}

void FrameSlider::proc(int value) {
  const int n = int(view_.n_frames());
  if (n == 0) {
    view_.message().display_message(SliderView::no_frames);
    min_value(0);
    max_value(0);
    this->value(0);
    active(false);
    return;
  }
  if (max_value() != n) max_value(n);
  // With n = 5, value 1 gives 0 and value 9 gives 4.
  const int index = value < 1 ? 0 : value > n ? n - 1 : value - 1;
  view_.show_frame(std::size_t(index));
}

}  // namespace plenar
