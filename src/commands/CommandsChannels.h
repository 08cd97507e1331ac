#pragma once
// The debug channels of the command language: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace CommandsChannels {

inline constexpr char const* command = "Command";
inline constexpr char const* commandLoop = "CommandLoop";
inline constexpr char const* commandStore = "CommandStore";
inline constexpr char const* parser = "Parser";

}  // namespace CommandsChannels
