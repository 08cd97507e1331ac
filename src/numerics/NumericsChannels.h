#pragma once
// The debug channels of the numerical basics and the conservation laws: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace NumericsChannels {

inline constexpr char const* newtonMethod = "NewtonMethod";
inline constexpr char const* newtonMethodIteration = "NewtonMethodIteration";
inline constexpr char const* scales = "Scales";
inline constexpr char const* shockWave = "ShockWave";

}  // namespace NumericsChannels
