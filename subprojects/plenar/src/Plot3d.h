#pragma once
// A 3-D plot: data of a settable range drawn into the fixed box
// [0, 1] x [0, 1] x [0, h] (h = 1 with the box flag, else the golden ratio),
// with axes and, when the window has a settings panel, X, Y and Z range
// fields. Changing the range never changes the window's world bounds.
#include "PlotSettings.h"
#include "ScaledView.h"

#include <string>

namespace plenar {

class Plot3d;
using Plot3dSettings = PlotSettings<Plot3d, Bounds3d>;
using Plot3dPanelWidgets = PlotPanelWidgets<Plot3d, Bounds3d>;
using Plot3dRangeTextWidget = Plot3dSettings::RangeTextWidget;

class Plot3d : public ScaledView<View3d, Bounds3d, Plot3dScalingMap> {
public:
  // A size x size canvas; ncols: the width of the range fields.
  Plot3d(const Space& space, const std::string& xLabel, const std::string& yLabel, const std::string& zLabel,
         bool box, unsigned ncols, Frame& parent, unsigned x, unsigned y, unsigned size);
  // The plot shows map's range; its axes live in map's domain.
  Plot3d(const Map& map, const std::string& xLabel, const std::string& yLabel, const std::string& zLabel,
         bool box, unsigned ncols, Frame& parent, unsigned x, unsigned y, unsigned size);

  void show() override;
  void hide() override;
  virtual void set_range(const Bounds3d& r);
  virtual Bounds3d get_range() const { return scaling_.get_range(); }

  Plot3dSettings* settings() { return panelWidgets_ ? &panelWidgets_->settings : nullptr; }

private:
  void init(const std::vector<std::string>& labels, unsigned ncols);

  std::shared_ptr<Plot3dPanelWidgets> panelWidgets_;
};

}  // namespace plenar
