/*
 * Sets up a 2-D plot window and passes each new range to the scaling map, the axes and the panel
 * fields. The world bounds are set once, in init; later changes of range go through the scaling
 * map alone.
 */
#include "Plot2d.h"

#include <kestra/GUI.h>

namespace plenar {

// The base is built before aspect_, so the ratio is worked out again for the scaling map. A 600 x
// 400 canvas gives 1.5.
Plot2d::Plot2d(const Space& space, const std::string& xLabel, const std::string& yLabel, unsigned ncols,
               Frame& parent, unsigned x, unsigned y, unsigned w, unsigned h)
    : ScaledView(nullptr, Plot2dScalingMap(space, space, double(w) / h), space, parent, space.name(),
                 GUI::default_panel_height, x, y, w, h, 0.09, 0.05),
      aspect_(double(w) / h) {
  init(xLabel, yLabel, ncols);
  display_label(space.name());
}

Plot2d::Plot2d(const Map& map, const std::string& xLabel, const std::string& yLabel, unsigned ncols,
               Frame& parent, unsigned x, unsigned y, unsigned w, unsigned h)
    : ScaledView(&map, Plot2dScalingMap(map.range(), map.range(), double(w) / h), map.range(), parent,
                 map.domain().name(), GUI::default_panel_height, x, y, w, h, 0.09, 0.05),
      aspect_(double(w) / h) {
  init(xLabel, yLabel, ncols);
  display_label(map.domain().name());
}

void Plot2d::init(const std::string& xLabel, const std::string& yLabel, unsigned ncols) {
  const Bounds2d box{0, 0, aspect_, 1};
  View2d::bounds(box);
  // With the box itself as the first range, the scaling starts as the identity.
  scaling_.set_range(box);
  set_axes_range(box);
  if (hasPanel())
    panelWidgets_ = std::make_shared<Plot2dPanelWidgets>(panel(), *this, std::vector{xLabel, yLabel}, ncols,
                                                         GUI::default_max_n_lines);
}

void Plot2d::show() { show_scaled(); }

void Plot2d::hide() { hide_scaled(); }

void Plot2d::set_range(const Bounds2d& r) {
  scaling_.set_range(r);
  set_axes_range(r);
  if (panelWidgets_) panelWidgets_->settings.reset();
  // Called last, when the scaling map already holds the new range that the images need.
  range_changed();
}

}  // namespace plenar
