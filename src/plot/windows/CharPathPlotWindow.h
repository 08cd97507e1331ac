#pragma once
// A characteristic-path window: speed horizontally, time vertically, over
// the range "Speed Interval" times "Time Interval". The window keeps its
// range equal to that product; a range typed into its range fields is
// written into both settings and published, speed first, to every other
// subscriber (the other characteristic-path window, the coordinators, the
// journal), so that the two settings lines it writes replay to the same
// ranges.
#include <functional>
#include <string>

#include "plenar/Plot2d.h"
#include "plenar/Proj2dMap.h"
#include "plenar/SourceScene.h"
#include "plenar/Space.h"
#include "helia/Subscriber.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

class CharPathPlotWindow : public plenar::Plot2d, public Subscriber {
public:
  // speedInterval, timeInterval: settings of two values (minimum, maximum).
  CharPathPlotWindow(std::reference_wrapper<plenar::SourceScene> scene, std::string xName, std::string yName,
                     Notifier<double>& speedInterval, Notifier<double>& timeInterval,
                     Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent, unsigned x, unsigned y, unsigned w);

  // With the axes bit of the characteristic paths set: axes shown and the
  // range taken from the two intervals; clear: axes hidden, range kept.
  void update();
  void show() override;
  // A range from the window's own fields (or any caller): into the speed
  // and time intervals, each published to all but this window.
  void set_range(plenar::Bounds2d const& r) override;
  // Only a change of the range or of the axes is drawn, once: every redraw
  // draws every stored picture.
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "CharPathPlotWindow"; }

  // The height of a window of width w: w over the golden ratio.
  static unsigned heightOf(unsigned w) { return static_cast<unsigned>(w / 1.6180339887); }

private:
  bool axesWanted() const;
  // The speed interval times the time interval.
  plenar::Bounds2d wantedRange() const;

  Notifier<double>& speedInterval_;
  Notifier<double>& timeInterval_;
  Notifier<AxesLabelsToggles>& axesLabels_;
  plenar::Space space_;
  plenar::Proj2dMap projection_;
};
