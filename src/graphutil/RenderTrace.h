#pragma once
// The traces of redraws and of pauses of double buffering, on the debug
// channel "swap buffers" (GraphutilChannels::swapBuffers). Each line is
// written in one piece, so that threads do not mix lines.
#include <iostream>
#include <string>
#include <string_view>

#include "helia/Debug.h"
#include "graphutil/GraphutilChannels.h"

namespace RenderTrace {

inline constexpr char const* channel = GraphutilChannels::swapBuffers;

// Whether the channel is on.
inline bool on() { return Debug::debugging(channel); }

// "<who>: calling render()", when the channel is on.
inline void callingRender(std::string_view who) {
  if (on()) std::cerr << (std::string(who) + ": calling render()\n");
}

}  // namespace RenderTrace
