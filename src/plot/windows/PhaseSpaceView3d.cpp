/*
 * Builds the view with the toolkit's default geometry, then bounds it by the grid's box: a grid
 * from (0, 0, 0) to (1, 2, 3) gives {0, 0, 0, 1, 2, 3}.
 */
#include "plot/windows/PhaseSpaceView3d.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

PhaseSpaceView3d::PhaseSpaceView3d(plenar::Space const& space, Grid<3> const& grid)
    : plenar::View3d(space, plenar::Frame::root(), "View3d", 0, static_cast<unsigned>(plenar::GUI::default_x),
                     static_cast<unsigned>(plenar::GUI::default_y), plenar::GUI::default_width,
                     plenar::GUI::default_height) {
  bounds({grid.lower_[0], grid.lower_[1], grid.lower_[2], grid.upper_[0], grid.upper_[1], grid.upper_[2]});
}
