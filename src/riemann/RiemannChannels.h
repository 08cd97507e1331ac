#pragma once
// The debug channels of contouring and the grid values: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace RiemannChannels {

inline constexpr char const* consolidate = "Consolidate";
inline constexpr char const* correspondence = "Correspondence";
inline constexpr char const* directionalDerivativeJet = "DirectionalDerivativeJet";
inline constexpr char const* exclusion = "Exclusion";
inline constexpr char const* gridValues = "GridValues";
inline constexpr char const* shortPolylines = "short polylines";
inline constexpr char const* signChangesBasic = "SignChangesBasic";

}  // namespace RiemannChannels
