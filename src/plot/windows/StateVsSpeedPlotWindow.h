#pragma once
// A state-versus-speed window: one state component against the speed, a
// projection of the 3-D "state vs. speed" scene over the box of the
// "StateSpeed WorkArea". The window keeps its range equal to the work
// area's box (changed as a whole or by one typed corner); a range typed into its range fields is written into the work
// area and published to every other subscriber (its corner lines reach the
// journal, and replayed they give the same box).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plenar/Plot2d.h"
#include "plenar/Proj2dMap.h"
#include "plenar/SceneLink.h"
#include "plenar/SourceScene.h"
#include "helia/Subscriber.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

class StateVsSpeedPlotWindow : public plenar::Plot2d, public Subscriber {
public:
  StateVsSpeedPlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Space const& stateSpeedSpace,
                         plenar::Space const& componentSpace, std::string speedName,
                         std::vector<std::string> varNames, unsigned long component,
                         WorkAreaNotifier<3>& stateSpeed, Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent,
                         unsigned x, unsigned y, unsigned w);

  // Shows or hides the axes by the axes-labels setting and, when shown,
  // takes the work area's box as the range.
  void update();
  void show() override;
  // A range from the window's own fields (or any caller): into the work
  // area, published to all but this window.
  void set_range(plenar::Bounds2d const& r) override;
  // Only a change of the range or of the axes is drawn, once: every redraw
  // draws every stored picture. An empty box leaves the range as it is.
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "StateVsSpeedPlotWindow"; }

  // The height of a window of width w: w over the golden ratio.
  static unsigned heightOf(unsigned w) { return static_cast<unsigned>(w / 1.6180339887); }

private:
  bool axesWanted() const;
  // The speed and the component's range of the work area's box.
  plenar::Bounds2d wantedRange() const;

  WorkAreaNotifier<3>& stateSpeed_;
  plenar::Space componentSpace_;
  unsigned long component_;
  plenar::Proj2dMap projection_;
  Notifier<AxesLabelsToggles>& axes_;
  std::shared_ptr<plenar::SceneLink> link_;
};
