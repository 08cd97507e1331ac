#pragma once
// The colour of each viscous-sign type, in one process-wide table made on
// first use: slow reference-state and shock types sky blue, fast ones
// crimson, complex-eigenvalue variants the same tinted toward white,
// transport types dim grey, sonic types cornflower blue (slow), orange-red
// (fast), dark orange (overcompressive), and so on. A type without an entry
// is added in opaque white on its first lookup. GUI thread only.
#include <map>

#include "doral/Color.h"
#include "settings/LociEnums.h"

// (1 - t) c + t white, opacity included.
plenar::Color tinted(plenar::Color c, float t);

class ClassificationColor {
public:
  static std::map<ViscSignsType, plenar::Color>& classificationMap();
  static plenar::Color viscSignsTypeToColor(ViscSignsType type);
};
