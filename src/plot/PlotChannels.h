#pragma once
// The debug channels of the plot windows and their listeners: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace PlotChannels {

inline constexpr char const* closestPointListener = "ClosestPointListener";
inline constexpr char const* connectionVerifier = "ConnectionVerifier";
inline constexpr char const* consultListener = "ConsultListener";
inline constexpr char const* coordinator = "Coordinator";
inline constexpr char const* invariantManifold = "InvariantManifold";
inline constexpr char const* pointListener = "PointListener";
inline constexpr char const* ranHugPlotter = "RanHugPlotter";
inline constexpr char const* workArea = "WorkArea";
inline constexpr char const* workAreaListener = "WorkAreaListener";

}  // namespace PlotChannels
