#pragma once
// The traces of redraws and of pauses of double buffering, on the debug
// channel "swap buffers": the one place that names the channel. Each line is
// written in one piece, so that threads do not mix lines.
#include <iostream>
#include <string>
#include <string_view>

#include "Debug.h"

namespace RenderTrace {

inline constexpr char const* channel = "swap buffers";

// Whether the channel is on.
inline bool on() { return Debug::debugging(channel); }

// "<who>: calling render()", when the channel is on.
inline void callingRender(std::string_view who) {
  if (on()) std::cerr << (std::string(who) + ": calling render()\n");
}

}  // namespace RenderTrace
