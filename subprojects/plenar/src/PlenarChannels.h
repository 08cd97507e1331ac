#pragma once
// The debug channels of the graphics library: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace PlenarChannels {

inline constexpr char const* plenarRead = "Plenar_Read";

}  // namespace PlenarChannels
