#pragma once
// The debug channels of Newton's method, the conservation laws and the ODE
// back ends: the one place that names them (a misspelt name at a use would
// silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace NumericsChannels {

inline constexpr char const* detectPoint = "DetectPoint";
inline constexpr char const* field = "Field";
inline constexpr char const* newtonMethod = "NewtonMethod";
inline constexpr char const* newtonMethodIteration = "NewtonMethodIteration";
inline constexpr char const* odeSolver = "ODESolver";
inline constexpr char const* shockWave = "ShockWave";

}  // namespace NumericsChannels
