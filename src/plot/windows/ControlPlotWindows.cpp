/*
 * Switches the visible plot windows when an area setting changes. Each area has a setting, which
 * says what is wanted, and a stored choice, which the show and hide methods act on. receive
 * therefore hides by the old choice, copies the setting and shows by the new choice; no other
 * method changes a choice after construction.
 */
#include "plot/windows/ControlPlotWindows.h"

#include "plenar/View2d.h"
#include "plenar/View3d.h"
#include "app/Model.h"
#include "plot/windows/PlotWindows.h"

// The choices start at fixed values without regard to the settings, so a setting that already
// differs takes effect only when it is published. The addresses are kept as Publisher pointers for
// receive to compare with its argument.
ControlPlotWindows::ControlPlotWindows(PlotWindows& plotWindows, Notifier<LowerLeftAreaPlot>& lowerLeft,
                                       Notifier<UpperLeftAreaPlot>& upperLeft, Notifier<RightAreaPlot>& right,
                                       ModelExtra& modelExtra)
    : plotWindows_(plotWindows), modelExtra_(modelExtra), lowerLeft_(lowerLeft), lowerLeftPublisher_(&lowerLeft),
      upperLeft_(upperLeft), upperLeftPublisher_(&upperLeft), right_(right), rightPublisher_(&right),
      lowerLeftChoice_(LowerLeftAreaPlot::CharPaths), upperLeftChoice_(UpperLeftAreaPlot::StatesVsSpeed),
      rightChoice_(RightAreaPlot::RightProjection) {
  subscribe(lowerLeft_);
  subscribe(upperLeft_);
  subscribe(right_);
}

void ControlPlotWindows::showLowerLeftArea() {
  if (lowerLeftChoice_ == LowerLeftAreaPlot::ParamSpace) {
    plotWindows_.paramSpaceWindow_.show();
    return;
  }
  plotWindows_.charPath1Window_.show();
  plotWindows_.charPath2Window_.show();
}

void ControlPlotWindows::hideLowerLeftArea() {
  if (lowerLeftChoice_ == LowerLeftAreaPlot::ParamSpace) {
    plotWindows_.paramSpaceWindow_.hide();
    return;
  }
  plotWindows_.charPath2Window_.hide();
  plotWindows_.charPath1Window_.hide();
}

void ControlPlotWindows::showUpperLeftArea() {
  if (upperLeftChoice_ == UpperLeftAreaPlot::Model) {
    // The view is asked for anew on each call, and an empty answer leaves the area without a
    // window.
    if (auto view = modelExtra_.modelExtraView2dWindow()) view->get().show();
    return;
  }
  plotWindows_.state0VsSpeedWindow_.show();
  plotWindows_.state1VsSpeedWindow_.show();
}

void ControlPlotWindows::hideUpperLeftArea() {
  if (upperLeftChoice_ == UpperLeftAreaPlot::Model) {
    if (auto view = modelExtra_.modelExtraView2dWindow()) view->get().hide();
    return;
  }
  plotWindows_.state1VsSpeedWindow_.hide();
  plotWindows_.state0VsSpeedWindow_.hide();
}

void ControlPlotWindows::showRightArea() {
  switch (rightChoice_) {
    case RightAreaPlot::LeftProjection:
      plotWindows_.leftWaveManifoldWindow_.show();
      break;
    case RightAreaPlot::Model:
      if (auto view = modelExtra_.modelExtraView3dWindow()) view->get().show();
      break;
    // RightProjection, and any value without a case of its own.
    default:
      plotWindows_.rightWaveManifoldWindow_.show();
      break;
  }
}

void ControlPlotWindows::hideRightArea() {
  switch (rightChoice_) {
    case RightAreaPlot::LeftProjection:
      plotWindows_.leftWaveManifoldWindow_.hide();
      break;
    case RightAreaPlot::Model:
      if (auto view = modelExtra_.modelExtraView3dWindow()) view->get().hide();
      break;
    default:
      plotWindows_.rightWaveManifoldWindow_.hide();
      break;
  }
}

void ControlPlotWindows::showAll() {
  showLowerLeftArea();
  showUpperLeftArea();
  showRightArea();
  plotWindows_.stateSpaceWindow_.show();
}

void ControlPlotWindows::hideAll() {
  plotWindows_.stateSpaceWindow_.hide();
  hideRightArea();
  hideUpperLeftArea();
  hideLowerLeftArea();
}

void ControlPlotWindows::receive(Publisher& publisher) {
  if (&publisher == lowerLeftPublisher_) {
    // Must precede the assignment: going from CharPaths to ParamSpace, hiding afterwards would
    // hide the parameter window and leave both path windows up.
    hideLowerLeftArea();
    lowerLeftChoice_ = lowerLeft_.values_[0];
    showLowerLeftArea();
  } else if (&publisher == upperLeftPublisher_) {
    // A model without a 2-D view cannot take the area: the setting goes back
    // to the state-versus-speed windows, and its other subscribers see that.
    if (upperLeft_.values_[0] == UpperLeftAreaPlot::Model && !modelExtra_.modelExtraView2dWindow()) {
      upperLeft_.values_[0] = UpperLeftAreaPlot::StatesVsSpeed;
      // Leaving this object out keeps the correction from calling receive again from within
      // itself.
      upperLeft_.notifyAllExcept(*this);
    }
    hideUpperLeftArea();
    upperLeftChoice_ = upperLeft_.values_[0];
    showUpperLeftArea();
  } else if (&publisher == rightPublisher_) {
    // Checked before the choice is copied, so rightChoice_ is not set to Model when there is no
    // view. With the right manifold on screen, a refused Model hides and shows that same window
    // again.
    if (right_.values_[0] == RightAreaPlot::Model && !modelExtra_.modelExtraView3dWindow()) {
      right_.values_[0] = RightAreaPlot::RightProjection;
      right_.notifyAllExcept(*this);
    }
    hideRightArea();
    rightChoice_ = right_.values_[0];
    showRightArea();
  }
}
