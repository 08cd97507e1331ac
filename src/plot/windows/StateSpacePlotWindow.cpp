#include "plot/windows/StateSpacePlotWindow.h"

#include "kestra/GUI.h"
#include "plot/DomainFrame.h"
#include "settings/AppEnums.h"

StateSpacePlotWindow::StateSpacePlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& map,
                                           std::vector<std::string> const& varNames, WorkAreaNotifier<2>& view,
                                           WorkAreaNotifier<3>& rightWaveManifold,
                                           Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent, unsigned x,
                                           unsigned y, unsigned w, unsigned h)
    : plenar::InputWin2d(map, boxOf(view.workArea_), varNames.at(0), varNames.at(1), parent,
                         plenar::GUI::default_panel_height, x, y, w, h),
      view_(view), rightWaveManifold_(rightWaveManifold), axes_(axes),
      projection_(scene.get().space(), axesScene().space(), 0, 1, false),
      panelWidgets_(hasPanel() ? std::make_unique<StateSpacePanelWidgets>(panel()) : nullptr) {
  attach(scene.get(), projection_);
  // A replayed corner line publishes its corner setting alone: the window
  // follows it as it follows a change of the whole box.
  subscribe(view_.lowerLeft_);
  subscribe(view_.upperRight_);
  subscribe(view_);
  subscribe(rightWaveManifold_);
  subscribe(axes_);
  showBBox_ = false;
}

bool StateSpacePlotWindow::axesWanted() const {
  return axes_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::StateSpace));
}

void StateSpacePlotWindow::update() {
  if (axesWanted())
    unhideAxes();
  else
    hideAxes();
  // Refills the axes scene (with the frame), maps every picture and redraws.
  plenar::InputWin2d::set_range(boxOf(view_.workArea_));
}

void StateSpacePlotWindow::axes_refreshed() {
  // Every refill starts from the axes alone (a clear keeps the axes scene),
  // so the scene holds exactly one frame however often this runs.
  axesScene().add(domainFrame<2>(view_.workArea_.domain_, axesScene().space()));
}

void StateSpacePlotWindow::drawFrame() {
  refresh_axes();
  render();
}

void StateSpacePlotWindow::show() {
  update();
  plenar::InputWin2d::show();
}

void StateSpacePlotWindow::clear() {
  plenar::InputWin2d::clear();
  drawFrame();
}

void StateSpacePlotWindow::receive(Publisher&) {
  // Between the two corner lines of a typed box the view may be empty for
  // a moment (the new lower corner beyond the old upper one): the window
  // keeps its range until the box is a box again.
  Domain<2> const& box = view_.workArea_.domain_;
  if (!(box.lower_[0] < box.upper_[0] && box.lower_[1] < box.upper_[1])) return;
  if (axesWanted() == axesShown() && get_range() == boxOf(view_.workArea_)) return;
  update();
}
