#include "plot/windows/StateVsSpeedPlotWindow.h"

#include "kestra/GUI.h"
#include "settings/AppEnums.h"

StateVsSpeedPlotWindow::StateVsSpeedPlotWindow(std::reference_wrapper<plenar::SourceScene> scene,
                                               plenar::Space const& stateSpeedSpace,
                                               plenar::Space const& componentSpace, std::string speedName,
                                               std::vector<std::string> varNames, unsigned long component,
                                               WorkAreaNotifier<3>& stateSpeed, Notifier<AxesLabelsToggles>& axes,
                                               plenar::Frame& parent, unsigned x, unsigned y, unsigned w)
    : plenar::Plot2d(componentSpace, speedName, varNames.at(component), (2 * plenar::GUI::default_max_n_chars) / 3,
                     parent, x, y, w, heightOf(w)),
      stateSpeed_(stateSpeed), componentSpace_(componentSpace), component_(component),
      projection_(stateSpeedSpace, componentSpace, 2, component, false), axes_(axes),
      link_(attach(scene.get(), projection_)) {
  // A replayed corner line publishes its corner setting alone: the window
  // follows it as it follows a change of the whole box.
  subscribe(stateSpeed_.lowerLeft_);
  subscribe(stateSpeed_.upperRight_);
  subscribe(stateSpeed_);
  subscribe(axes_);
}

bool StateVsSpeedPlotWindow::axesWanted() const {
  return axes_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::StateSpeed));
}

plenar::Bounds2d StateVsSpeedPlotWindow::wantedRange() const {
  auto const& box = stateSpeed_.workArea_;
  return {box.lower_[2], box.lower_[component_], box.upper_[2], box.upper_[component_]};
}

void StateVsSpeedPlotWindow::update() {
  if (!axesWanted()) {
    hideAxes();
    return;
  }
  unhideAxes();
  // Maps every picture and redraws.
  plenar::Plot2d::set_range(wantedRange());
}

void StateVsSpeedPlotWindow::show() {
  update();
  plenar::Plot2d::show();
}

void StateVsSpeedPlotWindow::set_range(plenar::Bounds2d const& r) {
  plenar::Plot2d::set_range(r);
  auto& box = stateSpeed_.workArea_;
  box.lower_[2] = r.xmin;
  box.lower_[component_] = r.ymin;
  box.upper_[2] = r.xmax;
  box.upper_[component_] = r.ymax;
  stateSpeed_.notifyAllExcept(*this);
}

void StateVsSpeedPlotWindow::receive(Publisher&) {
  // Between the two corner lines of a typed box the box may be empty for a
  // moment: the window keeps its range until it is a box again.
  plenar::Bounds2d const wanted = wantedRange();
  if (!(wanted.xmin < wanted.xmax && wanted.ymin < wanted.ymax)) return;
  if (axesWanted() == axesShown() && (!axesWanted() || get_range() == wanted)) return;
  update();
}
