#pragma once
// Maps a clicked plot point (x, y) back into the plotted space through the
// inverse of the window's map. A map that cannot invert is reported as a
// "WARNING: " line on standard error and x, y take what the map wrote before
// it failed ((0, 0) when it wrote nothing).
#include "plenar/Map.h"

void applyInverseMapping(plenar::Map const& map, double& x, double& y);
