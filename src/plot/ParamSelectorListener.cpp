/*
 * Keeps a red marker and the model's parameter values in step, in both directions. A mouse
 * position goes back through the view map to a point of the parameter plane, and from there
 * through the inverse parameter map into the setting; a published change goes the other way, from
 * the values to the point. Dragging changes the values silently, and the release notifies the
 * subscribers.
 */
#include "plot/ParamSelectorListener.h"

#include <iostream>

#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "graphutil/RenderTrace.h"

ParamSelectorListener::ParamSelectorListener(plenar::SourceScene& scene, plenar::Map const& viewMap,
                                             plenar::Map const& paramMap, Notifier<double>& params)
    : scene_(scene), viewMap_(viewMap), paramMap_(paramMap), params_(params) {
  subscribe(params_);
  paramMap_.apply(params_.values_, std::span<double>(paramPoint_.data(), 2));
  addPoint();
}

void ParamSelectorListener::addPoint() {
  plenar::Point marker(scene_.space());
  marker[0] = paramPoint_[0];
  marker[1] = paramPoint_[1];
  marker.color() = plenar::Color::RED;
  marker_ = marker;
  scene_.add(marker_);
}

void ParamSelectorListener::delete_info() {
  if (marker_.empty()) return;
  scene_.del_last(marker_);
  marker_ = plenar::GeomObj();
}

void ParamSelectorListener::set_point(double x, double y, DVec2& out) {
  applyInverseMapping(viewMap_, x, y);
  out[0] = x;
  out[1] = y;
  // Besides filling out, this writes into the shared setting at once, without a notification.
  paramMap_.apply_inverse(std::span<double const>(out.data(), 2), params_.values_);
}

void ParamSelectorListener::process_info(double x, double y, bool) {
  set_point(x, y, paramPoint_);
  // The old marker has to go first, since addPoint overwrites the handle that is needed to remove
  // it.
  delete_info();
  addPoint();
}

void ParamSelectorListener::receive(Publisher&) {
  delete_info();
  paramMap_.apply(params_.values_, std::span<double>(paramPoint_.data(), 2));
  addPoint();
  RenderTrace::callingRender("ParamSelectorListener::receive()");
  scene_.render();
}

void ParamSelectorListener::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  if (!plainLeft(flags)) return;
  if (flags & Press) {
    isDragging_ = false;
    return;
  }
  process_info(x, y, true);
  RenderTrace::callingRender("ParamSelectorListener::button_proc()");
  scene_.render();
  performInsertionIfNeeded();
  // The values are derived again from the marker's point after the insertion step, so that what
  // notify publishes matches the marker.
  paramMap_.apply_inverse(std::span<double const>(paramPoint_.data(), 2), params_.values_);
  params_.notify();
}

void ParamSelectorListener::drag_proc(unsigned flags, double x, double y) {
  if (!(flags & MouseFlags::LeftButton)) return;
  isDragging_ = true;
  process_info(x, y, false);
  scene_.render();
}
