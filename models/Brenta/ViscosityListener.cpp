/*
 * Turns mouse events in a parameter plane into new law parameters and a recomputed result. Release
 * and drag run the same chain: take out the pictures of earlier drag steps, set_viscosities, make,
 * draw, render, store. They differ in draw_viscosity_point, where a drag step notes its objects in
 * dragged_ so that a later event can remove them. values_ carries the parameters from
 * set_viscosities to the row that a release writes.
 */
#include "ViscosityListener.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "plot/applyInverseMapping.h"
#include "graphutil/RenderTrace.h"

namespace {
constexpr unsigned NO_MODIFIER = 0x1, LEFT_BUTTON = 0x80, PRESS = 0x400;
}

ViscosityListener::ViscosityListener(plenar::SourceScene& scene, plenar::Map const& map, ConsLaw<2>& law,
                                     Notifier<double>& params, InputMode const& mode,
                                     plenar::SourceScene& secondScene, Result& result)
    : law_(law), scenes_({scene, secondScene}), map_(map), params_(params), mode_(mode), result_(result),
      values_(law.params().begin(), law.params().end()), scene_(scene), secondScene_(secondScene) {}

void ViscosityListener::set_viscosities(double x, double y) {
  if (mode_ == InputMode::Mouse) {
    applyInverseMapping(map_, x, y);
  } else {
    // Outside mouse mode the pointer position is ignored and the values held in params_ decide.
    x = params_.values_[1];
    y = params_.values_[2];
  }
  auto const p = law_.params();
  // p is const yet its elements are assigned: it is a view of the parameters, not a copy. x = 0.5
  // and y = 0.25 give p[3] = 0.25; nothing is clamped here, so x = 0.75 and y = 0.5 give -0.25.
  p[1] = x;
  p[2] = y;
  p[3] = 1.0 - x - y;
  // The subscribers of "Flux Params" check the new parameters (once).
  params_.notify();
  // Copied after notify(), so values_ holds the parameters as the subscribers left them.
  values_.assign(p.begin(), p.end());
}

void ViscosityListener::draw_viscosity_point(std::vector<double> const&, bool keep) {
  if (keep) {
    result_.addTo(scenes_, true);
    return;
  }
  // Added by hand, so that the step's own pictures can be taken out again;
  // the result still renders these scenes.
  for (plenar::SourceScene* scene : {&scene_, &secondScene_}) {
    plenar::GeomObj obj = result_.geomObj(scene->space());
    if (obj.empty()) continue;
    scene->add(obj);
    result_.swapList().push_back(*scene);
    dragged_.emplace_back(*scene, obj);
  }
}

void ViscosityListener::removeDragged() {
  for (auto& [scene, obj] : dragged_) {
    try {
      scene.get().del_last(obj);
    } catch (std::exception const&) {
      // The scene was emptied meanwhile: the picture is gone already.
    }
  }
  dragged_.clear();
}

void ViscosityListener::button_proc(unsigned flags, double x, double y) {
  // Both bits must be set: 0x81 passes as a release and 0x481 as a press, while 0x80 alone is
  // ignored.
  if ((flags & (LEFT_BUTTON | NO_MODIFIER)) != (LEFT_BUTTON | NO_MODIFIER)) return;
  if (flags & PRESS) {
    isDragging_ = false;
    dragged_.clear();
    return;
  }
  if (isDragging_ && (flags & NO_MODIFIER)) removeDragged();
  set_viscosities(x, y);
  result_.make();
  draw_viscosity_point(values_, true);
  RenderTrace::callingRender("ViscosityListener::button_proc()");
  result_.render();
  std::ostringstream row;
  // Indexing up to 3 needs a law with at least four parameters.
  row << "-: 4 " << values_[0] << ' ' << values_[1] << ' ' << values_[2] << ' ' << values_[3] << '\n';
  writeEcho(row.str());
  result_.store(true);
}

void ViscosityListener::drag_proc(unsigned flags, double x, double y) {
  if (!(flags & LEFT_BUTTON)) return;
  // Without the NO_MODIFIER bit the earlier pictures stay and dragged_ keeps growing; the next
  // step that has the bit removes them all.
  if (isDragging_ && (flags & NO_MODIFIER)) removeDragged();
  isDragging_ = true;
  set_viscosities(x, y);
  result_.make();
  draw_viscosity_point(values_, false);
  RenderTrace::callingRender("ViscosityListener::drag_proc()");
  result_.render();
  result_.store(false);
}
