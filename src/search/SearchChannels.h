#pragma once
// The debug channels of the searches: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace SearchChannels {

inline constexpr char const* closestPoint = "ClosestPoint";
inline constexpr char const* correspondenceResult = "CorrespondenceResult";

}  // namespace SearchChannels
