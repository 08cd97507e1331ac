#pragma once
// The debug channels of the results and the result table: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace ResultsChannels {

inline constexpr char const* blinker = "Blinker";
inline constexpr char const* eraseResultTable = "EraseResultTable";
inline constexpr char const* factory = "Factory";
inline constexpr char const* jsonTable = "JSONTable";
inline constexpr char const* replayResultTable = "ReplayResultTable";
// Every write of a shared state slot (results/StateSlots.h).
inline constexpr char const* stateSlots = "StateSlots";
inline constexpr char const* table = "Table";

}  // namespace ResultsChannels
