#include "SceneView.h"

#include <doral/Bounds2d.h>
#include <doral/Bounds3d.h>
#include <doral/GWin2d.h>
#include <doral/GWin3d.h>

#include <FL/Enumerations.H>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "helia/SaveFile.h"

namespace plenar {

namespace {

// The bounds as a lower and an upper corner.
void corners(const Bounds2d& b, std::vector<double>& lo, std::vector<double>& hi) {
  lo = {b.xmin, b.ymin};
  hi = {b.xmax, b.ymax};
}

void corners(const Bounds3d& b, std::vector<double>& lo, std::vector<double>& hi) {
  lo = {b.xmin, b.ymin, b.zmin};
  hi = {b.xmax, b.ymax, b.zmax};
}

}  // namespace

template <class Win, class Bounds>
void SceneView<Win, Bounds>::init() {
  std::vector<double> lo, hi;
  corners(Win::bounds(), lo, hi);
  if (space().dim() != lo.size()) throw std::domain_error("inappropriate dimension");
  Win::display_label(space().name());
  set_bbox(Win::bounds());
  Win::fileExtensions().push_back(".plenar");
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::add(const GeomObj& obj) {
  Scene::add(obj);
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::join(Scene& scene) {
  Scene::join(scene);
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::del_last(const GeomObj& obj) {
  Scene::del_last(obj);
  // A hidden window is not redrawn (it draws its scene afresh when it is
  // shown): drawing makes the canvas current, which shows the window (and in
  // a batch run would ask for the display), and a plot being shown relinks
  // its scenes in the middle of the change that removed this object, whose
  // image is then used after it was freed.
  if (!Win::showing() || deferredRedraws_ > 0) return;
  Win::prims().clear();
  repaint_proc();
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::clear() {
  Scene::clear();
  if (Win::showing() && deferredRedraws_ == 0) {
    Win::prims().clear();
    repaint_proc();
  }
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::bounds(const Bounds& b) {
  Win::bounds(b);
  set_bbox(b);
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::set_bbox(const Bounds& b) {
  std::vector<double> lo, hi;
  corners(b, lo, hi);
  for (std::size_t i = 0; i < lo.size(); ++i) {
    bbox_.corner_inf(i) = std::min(lo[i], hi[i]);
    bbox_.corner_sup(i) = std::max(lo[i], hi[i]);
  }
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::repaint_proc() {
  Prims& p = Win::prims();
  if (showBBox_) bbox_.draw(p);
  fixed_.draw(p);
  GWinScene::draw(p);
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::rightkey_event_proc(int key, int x, int y) {
  if (key == FL_Page_Up) {
    if (is_empty()) return;
    const GeomObj last = list().back();
    del_last(last);
    CanvasWin::render();
  } else if (key == FL_Page_Down) {
    GWinScene::print(std::cerr);
  } else {
    Win::rightkey_event_proc(key, x, y);
  }
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::save(const std::string& filename) {
  const std::string ext = GWin::extension(filename);
  if (ext == ".plenar")
    saveAsPlenar(filename);
  else if (ext == ".ps")
    Win::saveAsPostScript(filename);
  else if (ext == ".svg")
    Win::saveAsScalarVectorGraphics(filename);
  else
    throw std::logic_error(std::string(kind_) + "::save");
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::saveAsPlenar(const std::string& filename) const {
  SaveFile file(filename);
  if (!file.is_open()) return;
  Scene inner(space());
  for (const GeomObj& obj : fixed_.list()) inner.add(obj);
  for (const GeomObj& obj : list()) inner.add(obj);
  Scene outer(space());
  outer.add(inner);
  file.stream() << space() << bounds();
  outer.print(file.stream());
  file.commit();
}

template <class Win, class Bounds>
void SceneView<Win, Bounds>::debug_print(std::ostream& os) const {
  os << kind_ << ": this = " << static_cast<const void*>(this) << '\n' << kind_ << "::";
  Win::debug_print(os);
  GWinScene::debug_print(os);
  // The 2-D view also shows its fixed scene.
  if constexpr (std::is_same_v<Bounds, Bounds2d>) fixed_.debug_print(os);
}

template class SceneView<GWin2d, Bounds2d>;
template class SceneView<GWin3d, Bounds3d>;

}  // namespace plenar
