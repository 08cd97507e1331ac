#pragma once
// The debug channels of the wave curves: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace WaveCurveChannels {

inline constexpr char const* admissibleWaveCurve = "AdmissibleWaveCurve";
inline constexpr char const* compositeCurve = "CompositeCurve";
inline constexpr char const* compositeSegment = "CompositeSegment";
inline constexpr char const* shockComponent = "ShockComponent";
inline constexpr char const* shockCurve = "ShockCurve";
inline constexpr char const* shockSegment = "ShockSegment";
inline constexpr char const* waveCurve = "WaveCurve";
inline constexpr char const* waveCurveBranches = "WaveCurve Branches";
inline constexpr char const* waveCurveSecBifIntersection = "WaveCurveSecBifIntersection";
inline constexpr char const* waveGroup = "WaveGroup";

}  // namespace WaveCurveChannels
