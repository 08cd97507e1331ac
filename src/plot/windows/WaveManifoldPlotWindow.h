#pragma once
// A wave-manifold window: a 3-D plot of two state coordinates and the speed
// over the box of a 3-D work area, shown through a wave-manifold map, with
// the frame of the work area. The window keeps its range equal to the box;
// a range typed into its range fields becomes the whole box of the work
// area and is published to every other subscriber (its corner lines reach
// the journal, and replayed they give the same box; the view coordinator
// carries the change to the plane work area and the speed interval).
//
// The window's panel holds, after the range fields, the choice of the plot
// shown in the right area of the screen ("Right Area Plot").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plenar/Map.h"
#include "plenar/Plot3d.h"
#include "plenar/SourceScene.h"
#include "helia/Subscriber.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/AppEnums.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

namespace plenar {
template <class T, int I>
class NotifierChoice;
}  // namespace plenar

class WaveManifoldPlotWindow : public plenar::Plot3d, public Subscriber {
public:
  // projection: from the scene's space into the map's domain; map: the
  // wave-manifold map the window shows; names: x, y and z labels.
  WaveManifoldPlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& projection,
                         plenar::Map const& map, std::vector<std::string> const& names,
                         WorkAreaNotifier<3>& workArea, Notifier<AxesLabelsToggles>& axes,
                         Notifier<RightAreaPlot>& rightArea, plenar::Frame& parent, unsigned x, unsigned y,
                         unsigned w);
  ~WaveManifoldPlotWindow() override;

  // Axes by the axes-labels setting, the work area's box as range (whether
  // the axes show or not), with the frame: one redraw.
  void update();
  // The axes scene afresh with the work area's frame, then a repaint.
  void drawFrame();
  void show() override;
  // The images of the attached scenes go; the axes and the frame stay.
  void clear() override;
  // A range from the window's own fields (or any caller): the whole box of
  // the work area, published to all but this window.
  void set_range(plenar::Bounds3d const& r) override;
  // A box that is the window's range already is not drawn again: every
  // redraw draws every stored picture, so a change redraws once, and only
  // the windows whose range changed.
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "WaveManifoldPlotWindow"; }

  // Null when the window was built without a panel.
  plenar::NotifierChoice<RightAreaPlot, 0>* rightAreaChoice() { return rightAreaChoice_.get(); }

protected:
  // The work area's frame beside the axes.
  void axes_refreshed() override;

private:
  // Shows or hides the axes as the setting says.
  void showAxesAsSet();
  WorkAreaNotifier<3>& workArea_;
  Notifier<AxesLabelsToggles>& axesLabels_;
  std::unique_ptr<plenar::NotifierChoice<RightAreaPlot, 0>> rightAreaChoice_;
};
