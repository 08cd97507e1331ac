#pragma once
// The debug channels of the drawing helpers: the one place that names them
// (a misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace GraphutilChannels {

inline constexpr char const* swapBuffers = "swap buffers";

}  // namespace GraphutilChannels
