#include "plot/windows/ParamSpacePlotWindow.h"

#include "plot/Triangle.h"
#include "settings/AppEnums.h"
#include "settings/NumericsEnums.h"

ParamSpacePlotWindow::ParamSpacePlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& map,
                                           std::vector<std::string> const& names, WorkAreaNotifier<2>& workArea,
                                           Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent, unsigned x,
                                           unsigned y, unsigned w, unsigned h)
    : plenar::InputWin2d(map.range(), boxOf(workArea.workArea_), names.at(0), names.at(1), parent, 0, x, y, w, h),
      workArea_(workArea), axesLabels_(axes), outlineScene_(map.domain()),
      outlineLink_(outlineScene_.attach(map, view_map(), *this)), link_(attach(scene.get(), map)) {
  subscribe(workArea_);
  // A replayed corner line publishes its corner setting alone.
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(axesLabels_);
}

void ParamSpacePlotWindow::update() {
  Shape const shape = workArea_.workArea_.shape_;
  showBBox_ = shape == Shape::Rectangular;
  if (shape == Shape::Triangular) {
    triangle_ = std::make_unique<plenar::GeomObj>(Triangle(outlineScene_.space(), boxOf(workArea_.workArea_)));
    outlineScene_.clear();
    outlineScene_.add(*triangle_);
  } else if (triangle_) {
    // An outline that no longer matches the work area's shape would stand
    // beside the bounding box: it goes with the triangular shape.
    triangle_.reset();
    outlineScene_.clear();
  }
  if (axesLabels_.values_[0].test(static_cast<std::size_t>(AxesLabelsToggleGroup::ParamSpace))) {
    unhideAxes();
    set_range(boxOf(workArea_.workArea_));
  } else {
    hideAxes();
  }
}

void ParamSpacePlotWindow::show() {
  update();
  plenar::InputWin2d::show();
}

void ParamSpacePlotWindow::clear() {
  plenar::InputWin2d::clear();
  if (triangle_) {
    // Exactly one outline, whatever the clearing removed.
    outlineScene_.clear();
    outlineScene_.add(*triangle_);
    outlineLink_->render();
  }
}

void ParamSpacePlotWindow::receive(Publisher& publisher) {
  // A change of the whole box publishes both corners before the box: a
  // corner that brings nothing new is not drawn again.
  bool const corner = &publisher == &workArea_.lowerLeft_ || &publisher == &workArea_.upperRight_;
  if (corner && get_range() == boxOf(workArea_.workArea_)) return;
  update();
  render();
}
