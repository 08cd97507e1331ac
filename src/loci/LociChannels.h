#pragma once
// The debug channels of the loci: the one place that names them (a
// misspelt name at a use would silently disable its trace). The texts are
// what "% name" lines and ZUL_DEBUG switch on.

namespace LociChannels {

inline constexpr char const* changePoint = "ChangePoint";
inline constexpr char const* classification = "Classification";
inline constexpr char const* doubleSonicClassification = "DoubleSonicClassification";
inline constexpr char const* hugoniotClassification = "HugoniotClassification";
inline constexpr char const* hugoniotClassificationVerbose = "HugoniotClassification_verbose";
inline constexpr char const* hugoniotGrid = "HugoniotGrid";
inline constexpr char const* hugoniotPoints = "HugoniotPoints";
inline constexpr char const* secBifClassification = "SecBifClassification";
inline constexpr char const* shortComp = "short comp";
inline constexpr char const* starShapedHugoniot = "StarShapedHugoniot";
inline constexpr char const* unclassifiedDoubleSonic = "UnclassifiedDoubleSonic";

}  // namespace LociChannels
