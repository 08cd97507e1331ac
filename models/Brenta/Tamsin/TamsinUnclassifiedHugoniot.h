#pragma once
// The three-phase model's own type of its closed-form unclassified Hugoniot
// locus (the quadratic-permeability law's locus is star-shaped about the
// reference state).
#include "StarShapedHugoniot.h"

class TamsinUnclassifiedHugoniot : public StarShapedHugoniot {
public:
  using StarShapedHugoniot::StarShapedHugoniot;
};
