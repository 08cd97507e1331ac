#pragma once
// The debug channels of the settings: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace SettingsChannels {

inline constexpr char const* json = "JSON";
inline constexpr char const* notifier = "Notifier";

}  // namespace SettingsChannels
