#pragma once
// A 2-D plot: data of a settable range drawn into the fixed box
// [0, aspect] x [0, 1] (aspect: the canvas width over its height), with axes
// and, when the window has a settings panel, X and Y range fields. Changing
// the range changes only the scaling map and the images, never the window's
// world bounds.
#include "PlotSettings.h"
#include "ScaledView.h"

#include <string>

namespace plenar {

class Plot2d;
using Plot2dSettings = PlotSettings<Plot2d, Bounds2d>;
using Plot2dPanelWidgets = PlotPanelWidgets<Plot2d, Bounds2d>;
using Plot2dRangeTextWidget = Plot2dSettings::RangeTextWidget;

class Plot2d : public ScaledView<View2d, Bounds2d, Plot2dScalingMap> {
public:
  // ncols: the width of the range fields in characters.
  Plot2d(const Space& space, const std::string& xLabel, const std::string& yLabel, unsigned ncols, Frame& parent,
         unsigned x, unsigned y, unsigned w, unsigned h);
  // The plot shows map's range; its axes live in map's domain and go through
  // map (which must outlive the plot).
  Plot2d(const Map& map, const std::string& xLabel, const std::string& yLabel, unsigned ncols, Frame& parent,
         unsigned x, unsigned y, unsigned w, unsigned h);

  // Shows the window with its axes and every image, set up afresh.
  void show() override;
  // Takes the axes out, then hides the window (nothing when hidden).
  void hide() override;
  // The scaling map, the axes and the fields take r; the images follow when
  // showing. Equal bounds are accepted here (the scale becomes infinite).
  virtual void set_range(const Bounds2d& r);
  virtual Bounds2d get_range() const { return scaling_.get_range(); }

  double aspect() const { return aspect_; }
  // Null when the window has no settings panel.
  Plot2dSettings* settings() { return panelWidgets_ ? &panelWidgets_->settings : nullptr; }

private:
  void init(const std::string& xLabel, const std::string& yLabel, unsigned ncols);

  double aspect_;
  std::shared_ptr<Plot2dPanelWidgets> panelWidgets_;
};

}  // namespace plenar
