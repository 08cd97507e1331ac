#pragma once
// The colour of a family's curves: Slow DODGERBLUE, Fast RED, Transitional
// LIME, any other value WHITE.
#include "doral/Color.h"
#include "numerics/basics/Family.h"

plenar::Color familyToColor(Family family);
