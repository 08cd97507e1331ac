#pragma once
// The scalar function of the state whose level curves a level-curves
// result draws, as a jet: the contour engine solves the selected cells
// with it. Its grid-value twin is a GVLevelCurvesMapping.
#include <cstdint>

#include "concept/Jet.h"

class LevelCurvesJet : public Jet<2, 1> {
public:
  explicit LevelCurvesJet(std::uint32_t maxOrder = 0) : Jet<2, 1>(maxOrder) {}
};
