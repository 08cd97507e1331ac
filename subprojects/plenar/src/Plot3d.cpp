/*
 * Sets up a 3-D plot window on a square canvas and passes each new range to the scaling map, the
 * axes and the panel fields. Both constructors finish in init, which relies on the scaling map
 * that the base already holds.
 */
#include "Plot3d.h"

#include <kestra/GUI.h>

namespace plenar {

Plot3d::Plot3d(const Space& space, const std::string& xLabel, const std::string& yLabel, const std::string& zLabel,
               bool box, unsigned ncols, Frame& parent, unsigned x, unsigned y, unsigned size)
    : ScaledView(nullptr, Plot3dScalingMap(space, space, box), space, parent, space.name(),
                 GUI::default_panel_height, x, y, size, size) {
  init({xLabel, yLabel, zLabel}, ncols);
  display_label(space.name());
}

Plot3d::Plot3d(const Map& map, const std::string& xLabel, const std::string& yLabel, const std::string& zLabel,
               bool box, unsigned ncols, Frame& parent, unsigned x, unsigned y, unsigned size)
    : ScaledView(&map, Plot3dScalingMap(map.range(), map.range(), box), map.range(), parent, map.domain().name(),
                 GUI::default_panel_height, x, y, size, size) {
  init({xLabel, yLabel, zLabel}, ncols);
  display_label(map.domain().name());
}

void Plot3d::init(const std::vector<std::string>& labels, unsigned ncols) {
  // The height must agree with the one Plot3dScalingMap::set_range uses. Only then do the factors
  // start at 1, as in golden_ratio / golden_ratio for z without the box flag.
  const Bounds3d box{0, 0, 0, 1, 1, scaling_.box() ? 1 : golden_ratio};
  View3d::bounds(box);
  scaling_.set_range(box);
  set_axes_range(box);
  if (hasPanel())
    panelWidgets_ =
        std::make_shared<Plot3dPanelWidgets>(panel(), *this, labels, ncols, GUI::default_max_n_lines);
}

void Plot3d::show() { show_scaled(); }

void Plot3d::hide() { hide_scaled(); }

void Plot3d::set_range(const Bounds3d& r) {
  scaling_.set_range(r);
  set_axes_range(r);
  // There are no fields to update when the window was made without a panel.
  if (panelWidgets_) panelWidgets_->settings.reset();
  range_changed();
}

}  // namespace plenar
