/*
 * Shows a state-space scene over the box of a work area, with the domain's frame in the axes
 * scene. Notifications from the view, the wave manifold or the axes toggles all run update(),
 * which reads the toggle and the box afresh, sets the range and redraws the frame.
 */
#include "plot/StateSpacePlotWindow.h"

#include "GUI.h"
#include "plot/DomainFrame.h"
#include "settings/Enums.h"

// varNames needs at least two entries, as at() throws otherwise. The base takes its range from the
// parameter because view_ is not yet bound.
StateSpacePlotWindow::StateSpacePlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& map,
                                           std::vector<std::string> const& varNames, WorkAreaNotifier<2>& view,
                                           WorkAreaNotifier<3>& rightWaveManifold,
                                           Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent, unsigned x,
                                           unsigned y, unsigned w, unsigned h)
    : plenar::InputWin2d(map, boxOf(view.workArea_), varNames.at(0), varNames.at(1), parent,
                         plenar::GUI::default_panel_height, x, y, w, h),
      view_(view), rightWaveManifold_(rightWaveManifold), axes_(axes),
      projection_(scene.get().space(), axesScene().space(), 0, 1, false) {
  attach(scene.get(), projection_);
  subscribe(view_);
  subscribe(rightWaveManifold_);
  subscribe(axes_);
  showBBox_ = false;
}

void StateSpacePlotWindow::update() {
  if (axes_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::StateSpace)))
    unhideAxes();
  else
    hideAxes();
  plenar::InputWin2d::set_range(boxOf(view_.workArea_));
  drawFrame();
}

void StateSpacePlotWindow::drawFrame() {
  // Start from the axes alone (a clear keeps the axes scene), so that the
  // scene holds exactly one frame however often this runs.
  refresh_axes();
  axesScene().add(domainFrame<2>(view_.workArea_.domain_, axesScene().space()));
  render();
}

void StateSpacePlotWindow::show() {
  // The range and the frame are brought up to date before the window appears.
  update();
  plenar::InputWin2d::show();
}

void StateSpacePlotWindow::clear() {
  plenar::InputWin2d::clear();
  drawFrame();
}

void StateSpacePlotWindow::receive(Publisher&) {
  update();
  render();
}
