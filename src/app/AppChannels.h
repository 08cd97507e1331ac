#pragma once
// The debug channels of the application: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace AppChannels {

inline constexpr char const* consLaw = "ConsLaw";
inline constexpr char const* label = "label";
inline constexpr char const* setupCommands = "SetupCommands";

}  // namespace AppChannels
