#pragma once
// The state-space window: the main plot, in which most listeners pick
// points. It shows the state space through the state-space map over the box
// of the "View" work area, with the outline of that box (the domain frame),
// and follows every change of the view (a whole box or one typed corner),
// of the right wave-manifold work area and of the axes-labels setting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plenar/InputWin2d.h"
#include "plenar/Map.h"
#include "plenar/Proj2dMap.h"
#include "plenar/SourceScene.h"
#include "helia/Subscriber.h"
#include "plot/windows/StateSpacePanelWidgets.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

class StateSpacePlotWindow : public plenar::InputWin2d, public Subscriber {
public:
  StateSpacePlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& map,
                       std::vector<std::string> const& varNames, WorkAreaNotifier<2>& view,
                       WorkAreaNotifier<3>& rightWaveManifold, Notifier<AxesLabelsToggles>& axes,
                       plenar::Frame& parent, unsigned x, unsigned y, unsigned w, unsigned h);

  // Axes by the axes-labels setting, the view box as range, the frame: one
  // redraw.
  void update();
  // The axes scene afresh with the domain frame of the view, then a repaint.
  void drawFrame();
  void show() override;
  // The images of the attached scenes go; the axes and the frame stay.
  void clear() override;
  // Only a change of the range or of the axes is drawn, once: every redraw
  // draws every stored picture. An empty view box leaves the range as it is.
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "StateSpacePlotWindow"; }

  // Null when the window was built without a panel.
  StateSpacePanelWidgets* panelWidgets() { return panelWidgets_.get(); }

protected:
  // The domain frame of the view beside the axes.
  void axes_refreshed() override;

private:
  bool axesWanted() const;
  WorkAreaNotifier<2>& view_;
  WorkAreaNotifier<3>& rightWaveManifold_;
  Notifier<AxesLabelsToggles>& axes_;
  plenar::Proj2dMap projection_;
  std::unique_ptr<StateSpacePanelWidgets> panelWidgets_;
};
