#include "plot/WaveManifoldPlotWindow.h"

#include "GUI.h"

WaveManifoldPlotWindow::WaveManifoldPlotWindow(std::reference_wrapper<plenar::SourceScene> scene,
                                               plenar::Map const& projection, plenar::Map const& map,
                                               std::vector<std::string> const& names, WorkAreaNotifier<3>& workArea,
                                               Notifier<AxesLabelsToggles>& axes, Notifier<RightAreaPlot>&,
                                               plenar::Frame& parent, unsigned x, unsigned y, unsigned w)
    : plenar::Plot3d(map, names.at(0), names.at(1), names.at(2), false, (2 * plenar::GUI::default_max_n_chars) / 3,
                     parent, x, y, w),
      workArea_(workArea), axesLabels_(axes) {
  attach(scene.get(), projection);
  this->axes().scaleNumbersSize() = plenar::GUI::default_textsize;
  subscribe(workArea_);
  // A replayed corner line publishes its corner setting alone.
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(axesLabels_);
  showBBox_ = false;
}

void WaveManifoldPlotWindow::update() {
  if (axesLabels_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::WaveManifold)))
    unhideAxes();
  else
    hideAxes();
  plenar::Plot3d::set_range(boxOf(workArea_.workArea_));
  drawFrame();
}

void WaveManifoldPlotWindow::drawFrame() {
  // Every range change rebuilds the axes scene without the frame; starting
  // from the axes alone keeps exactly one frame however often this runs.
  refresh_axes();
  axesScene().add(workArea_.workArea_.geomObj(axesScene().space()));
  render();
}

void WaveManifoldPlotWindow::show() {
  update();
  plenar::Plot3d::show();
  // The plot's show rebuilds the axes scene, which drops the frame.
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
  // A change of the whole box publishes both corners before the box: a
  // corner that brings nothing new is not drawn again.
  bool const corner = &publisher == &workArea_.lowerLeft_ || &publisher == &workArea_.upperRight_;
  if (corner && get_range() == boxOf(workArea_.workArea_)) return;
  update();
  render();
}
