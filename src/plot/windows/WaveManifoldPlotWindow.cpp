#include "plot/windows/WaveManifoldPlotWindow.h"

#include "gui/NotifierWidget.h"

#include "kestra/GUI.h"

WaveManifoldPlotWindow::WaveManifoldPlotWindow(std::reference_wrapper<plenar::SourceScene> scene,
                                               plenar::Map const& projection, plenar::Map const& map,
                                               std::vector<std::string> const& names, WorkAreaNotifier<3>& workArea,
                                               Notifier<AxesLabelsToggles>& axes, Notifier<RightAreaPlot>& rightArea,
                                               plenar::Frame& parent, unsigned x, unsigned y, unsigned w)
    : plenar::Plot3d(map, names.at(0), names.at(1), names.at(2), false, (2 * plenar::GUI::default_max_n_chars) / 3,
                     parent, x, y, w),
      workArea_(workArea), axesLabels_(axes),
      rightAreaChoice_(hasPanel() ? std::make_unique<plenar::NotifierChoice<RightAreaPlot, 0>>(panel(), rightArea)
                                  : nullptr) {
  attach(scene.get(), projection);
  this->axes().scaleNumbersSize() = plenar::GUI::default_textsize;
  subscribe(workArea_);
  // A replayed corner line publishes its corner setting alone.
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(axesLabels_);
  showBBox_ = false;
}

WaveManifoldPlotWindow::~WaveManifoldPlotWindow() = default;

void WaveManifoldPlotWindow::showAxesAsSet() {
  if (axesLabels_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::WaveManifold)))
    unhideAxes();
  else
    hideAxes();
}

void WaveManifoldPlotWindow::update() {
  showAxesAsSet();
  // Refills the axes scene (with the frame), maps every picture and redraws.
  plenar::Plot3d::set_range(boxOf(workArea_.workArea_));
}

void WaveManifoldPlotWindow::axes_refreshed() {
  // Every refill starts from the axes alone, so the scene holds exactly one
  // frame however often this runs.
  axesScene().add(workArea_.workArea_.geomObj(axesScene().space()));
}

void WaveManifoldPlotWindow::drawFrame() {
  refresh_axes();
  render();
}

void WaveManifoldPlotWindow::show() {
  update();
  plenar::Plot3d::show();
  // The axes and the frame as they stand after the show, drawn once.
  drawFrame();
}

void WaveManifoldPlotWindow::clear() {
  plenar::Plot3d::clear();
  drawFrame();
}

void WaveManifoldPlotWindow::set_range(plenar::Bounds3d const& r) {
  plenar::Plot3d::set_range(r);
  auto& box = workArea_.workArea_;
  box.lower_ = VecMat::makeVector(r.xmin, r.ymin, r.zmin);
  box.upper_ = VecMat::makeVector(r.xmax, r.ymax, r.zmax);
  workArea_.notifyAllExcept(*this);
}

void WaveManifoldPlotWindow::receive(Publisher& publisher) {
  if (&publisher == &axesLabels_) {
    showAxesAsSet();
    return;
  }
  // A change of the whole box publishes both corners before the box, and
  // an unchanged interval is published again: what brings no new range is
  // not drawn again.
  if (get_range() == boxOf(workArea_.workArea_)) return;
  update();
}
