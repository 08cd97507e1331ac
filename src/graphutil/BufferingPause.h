#pragma once
// Switches the double buffering of some scenes' windows off for its own
// lifetime: the state they had is pushed at construction and popped again
// at destruction, whatever happens in between (a command loop or a
// computation that throws). Each step is traced under the debug channel
// "swap buffers", prefixed by the label.
#include <string>

#include "plenar/SourceSceneRefList.h"

class BufferingPause {
public:
  BufferingPause(plenar::SourceSceneRefList const& scenes, std::string label);
  ~BufferingPause();
  BufferingPause(BufferingPause const&) = delete;
  BufferingPause& operator=(BufferingPause const&) = delete;

private:
  plenar::SourceSceneRefList const scenes_;
  std::string label_;
};
