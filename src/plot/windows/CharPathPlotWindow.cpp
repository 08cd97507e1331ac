/*
 * Keeps a plot window's range and two interval settings in step in both directions. Settings reach
 * the window through receive and update, and the window reaches the settings through set_range.
 * Neither path sets off the other: update calls the base class's set_range, and the override
 * leaves this window out when it publishes.
 */
#include "plot/windows/CharPathPlotWindow.h"

#include "kestra/GUI.h"
#include "settings/AppEnums.h"

CharPathPlotWindow::CharPathPlotWindow(std::reference_wrapper<plenar::SourceScene> scene, std::string xName,
                                       std::string yName, Notifier<double>& speedInterval,
                                       Notifier<double>& timeInterval, Notifier<AxesLabelsToggles>& axes,
                                       plenar::Frame& parent, unsigned x, unsigned y, unsigned w)
    : plenar::Plot2d(scene.get().space(), xName, yName, (2 * plenar::GUI::default_max_n_chars) / 3, parent, x, y,
                     w, heightOf(w)),
      speedInterval_(speedInterval), timeInterval_(timeInterval), axesLabels_(axes), space_(scene.get().space()),
      projection_(space_, space_, 0, 1, false) {
  attach(scene.get(), projection_);
  subscribe(speedInterval_);
  subscribe(timeInterval_);
  subscribe(axesLabels_);
}

bool CharPathPlotWindow::axesWanted() const {
  return axesLabels_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::CharPaths));
}

// The order is xmin, ymin, xmax, ymax: speed -1 to 1 and time 0 to 2 give {-1, 0, 1, 2}.
plenar::Bounds2d CharPathPlotWindow::wantedRange() const {
  return {speedInterval_.values_[0], timeInterval_.values_[0], speedInterval_.values_[1], timeInterval_.values_[1]};
}

void CharPathPlotWindow::update() {
  if (!axesWanted()) {
    hideAxes();
    return;
  }
  unhideAxes();
  // Maps every picture and redraws.
  plenar::Plot2d::set_range(wantedRange());
}

void CharPathPlotWindow::show() {
  update();
  plenar::Plot2d::show();
}

void CharPathPlotWindow::set_range(plenar::Bounds2d const& r) {
  plenar::Plot2d::set_range(r);
  // All four values are stored before the first publication, so a subscriber called for the speed
  // already finds the new time interval.
  speedInterval_.values_[0] = r.xmin;
  speedInterval_.values_[1] = r.xmax;
  timeInterval_.values_[0] = r.ymin;
  timeInterval_.values_[1] = r.ymax;
  // Speed first: its journal line comes before the time line.
  speedInterval_.notifyAllExcept(*this);
  timeInterval_.notifyAllExcept(*this);
}

void CharPathPlotWindow::receive(Publisher&) {
  // While the axes stay hidden a changed interval is not drawn; update reads it once they are
  // wanted again.
  if (axesWanted() == axesShown() && (!axesWanted() || get_range() == wantedRange())) return;
  update();
}
