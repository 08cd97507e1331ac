/*
 * Shows the entries of a scene one at a time, emptying the view before each; the slider counts
 * from 1, show_frame from 0.
 */
#include "SliderView.h"

#include <kestra/GUI.h>

namespace plenar {

SliderView::SliderView(Scene& frames, Frame& parent)
    : View3d(frames.space(), parent, "", GUI::default_panel_height, unsigned(GUI::default_x),
             unsigned(GUI::default_y), GUI::default_width, GUI::default_height),
      frames_(frames),
      slider_(panel(), *this),
      message_(panel(), "", 30u) {
  const std::size_t n = n_frames();
  // There is no frame 0 to show here, so the slider's range stays unset.
  if (n == 0) {
    message_.display_message(no_frames);
    return;
  }
  slider_.max_value(int(n));
  slider_.min_value(1);
  slider_.value(1);
  slider_.active(true);
  show_frame(0);
}

void SliderView::show_frame(std::size_t i) {
  clear();
  add(frames_[i]);
  render();
}

}  // namespace plenar
