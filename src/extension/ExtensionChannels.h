#pragma once
// The debug channels of the extensions: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace ExtensionChannels {

inline constexpr char const* extensionClassification = "ExtensionClassification";
inline constexpr char const* extensionClassified = "ExtensionClassified";
inline constexpr char const* popping = "popping";

}  // namespace ExtensionChannels
