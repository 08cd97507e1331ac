#pragma once
// One sub-window of a multi-window with its rectangle: in the multi-window's
// device-normalised coordinates ([-1, 1]^2 being the whole drawing area) and
// in canvas pixels.
#include "Bounds2d.h"
#include "Viewport.h"

namespace plenar {

class SubWin;

struct PlacedSubWin {
  SubWin* sub_win = nullptr;  // not owned
  Bounds2d placement;
  Viewport viewport;
};

}  // namespace plenar
