#pragma once
// The slider in the panel of a slider view that chooses the frame shown.
#include <kestra/SliderWidget.h>

namespace plenar {

class SliderView;

class FrameSlider : public SliderWidget {
public:
  // Labelled "Frame", reporting while dragged; range and value 0, inactive
  // until the view has frames.
  FrameSlider(WidgetGroup& panel, SliderView& view);

  // Shows frame value - 1 (the first below 1, the last above the count),
  // the maximum following a grown frames scene; without frames the view
  // says so and the slider goes back to 0 and inactive.
  void proc(int value) override;

private:
  SliderView& view_;
};

}  // namespace plenar
