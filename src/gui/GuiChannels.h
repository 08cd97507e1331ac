#pragma once
// The debug channels of the GUI panels: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace GuiChannels {

inline constexpr char const* commandButtonWidget = "CommandButtonWidget";
inline constexpr char const* help = "Help";

}  // namespace GuiChannels
