#pragma once
// Shows and hides the plot windows of the three screen areas as the area
// settings choose:
//   lower-left  "LowerLeft Area Plot":  the characteristic paths or the parameter plane;
//   upper-left  "UpperLeft Area Plot":  the state-versus-speed windows or the model's 2-D view;
//   right       "Right Area Plot":      the left or right wave manifold or the model's 3-D view.
// The state-space window is always shown. A "Model" choice for which the
// model offers no view falls back to the windows shown at start-up
// ("StatesVsSpeed", "RightProjection"), and the corrected value is
// published to the setting's other subscribers (journal, JSON mirror, info
// line, choice widgets), so that what they show is what the screen shows.
#include <string>

#include "helia/Subscriber.h"
#include "settings/AppEnums.h"
#include "settings/Notifier.h"

class PlotWindows;
class ModelExtra;

class ControlPlotWindows : public Subscriber {
public:
  // Subscribes to the lower-left, upper-left and right settings, in this
  // order; reads none of them and shows nothing.
  ControlPlotWindows(PlotWindows& plotWindows, Notifier<LowerLeftAreaPlot>& lowerLeft,
                     Notifier<UpperLeftAreaPlot>& upperLeft, Notifier<RightAreaPlot>& right, ModelExtra& modelExtra);
  ControlPlotWindows(ControlPlotWindows const&) = delete;
  ControlPlotWindows& operator=(ControlPlotWindows const&) = delete;
  ~ControlPlotWindows() override = default;

  std::string subscriberId() const override { return "ControlPlotWindows"; }
  void receive(Publisher& publisher) override;

  // The windows of one area for its current choice.
  void showLowerLeftArea();
  void hideLowerLeftArea();
  void showUpperLeftArea();
  void hideUpperLeftArea();
  void showRightArea();
  void hideRightArea();
  // The three areas, then the state-space window; hideAll in reverse.
  void showAll();
  void hideAll();

  LowerLeftAreaPlot lowerLeftChoice() const { return lowerLeftChoice_; }
  UpperLeftAreaPlot upperLeftChoice() const { return upperLeftChoice_; }
  RightAreaPlot rightChoice() const { return rightChoice_; }

private:
  PlotWindows& plotWindows_;
  ModelExtra& modelExtra_;
  Notifier<LowerLeftAreaPlot>& lowerLeft_;
  Publisher const* lowerLeftPublisher_;
  Notifier<UpperLeftAreaPlot>& upperLeft_;
  Publisher const* upperLeftPublisher_;
  Notifier<RightAreaPlot>& right_;
  Publisher const* rightPublisher_;
  LowerLeftAreaPlot lowerLeftChoice_;
  UpperLeftAreaPlot upperLeftChoice_;
  RightAreaPlot rightChoice_;
};
