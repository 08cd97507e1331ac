#pragma once
// A plain 3-D view of a space over the box of a grid, in the root frame at
// the toolkit's default place and size, with no panel. Offered to client
// code that wants to look at a 3-D space outside the plot windows.
#include "plenar/View3d.h"
#include "numerics/basics/Grid.h"

class PhaseSpaceView3d : public plenar::View3d {
public:
  PhaseSpaceView3d(plenar::Space const& space, Grid<3> const& grid);
};
