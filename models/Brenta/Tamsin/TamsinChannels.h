#pragma once
// The debug channels of the three-phase model: the one place that names them
// (a misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace TamsinChannels {

inline constexpr char const* noGravIdentViscAdmissUnit = "NoGravIdentViscAdmissUnit";
inline constexpr char const* secBif = "SecBif";
inline constexpr char const* transitionalMapUnit = "TransitionalMapUnit";
inline constexpr char const* transitionalWaveGroupGenRarefaction = "TransitionalWaveGroup_GenRarefaction";

}  // namespace TamsinChannels
