#pragma once
// A 3-D view that shows one object of a scene at a time: the objects are the
// frames of an animation, and the slider in the view's panel chooses the
// frame.
#include "FrameSlider.h"
#include "Scene.h"
#include "View3d.h"

#include <kestra/MessageWidget.h>

#include <cstddef>

namespace plenar {

class SliderView : public View3d {
public:
  // A view on the frames' space (std::domain_error "inappropriate
  // dimension" unless it is 3-dimensional), at the default place and size.
  // With frames, the slider runs from 1 to their count and the first frame
  // shows; without, the message says so. The frames scene must outlive the
  // view; it may grow meanwhile.
  SliderView(Scene& frames, Frame& parent);

  std::size_t n_frames() const { return frames_.n_objects(); }
  // The view's scene becomes frame i alone, then a redraw.
  void show_frame(std::size_t i);

  FrameSlider& slider() { return slider_; }
  MessageWidget& message() { return message_; }

  static constexpr const char* no_frames = "No frames in scene.";

private:
  Scene& frames_;
  FrameSlider slider_;
  MessageWidget message_;
};

}  // namespace plenar
