#pragma once
// The debug channels of the numerical basics: the one place that names them
// (a misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace BasicsChannels {

inline constexpr char const* scales = "Scales";

}  // namespace BasicsChannels
