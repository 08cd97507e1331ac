#include "View3d.h"

#include "ViewText.h"

#include <FL/Enumerations.H>

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace plenar {

View3d::View3d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
               unsigned w, unsigned h)
    : GWin3d(parent, std::move(title), panelHeight, x, y, w, h),
      GWinScene(space),
      bbox_(space),
      fixed_(space) {
  init();
}

void View3d::init() {
  if (space().dim() != 3) throw std::domain_error("inappropriate dimension");
  display_label(space().name());
  set_bbox(bounds());
  fileExtensions().push_back(".plenar");
}

void View3d::add(const GeomObj& obj) { Scene::add(obj); }

void View3d::join(Scene& scene) { Scene::join(scene); }

void View3d::del_last(const GeomObj& obj) {
  Scene::del_last(obj);
  prims().clear();
  repaint_proc();
}

void View3d::clear() {
  Scene::clear();
  if (showing()) {
    prims().clear();
    repaint_proc();
  }
}

void View3d::bounds(const Bounds3d& b) {
  GWin3d::bounds(b);
  set_bbox(b);
}

void View3d::set_bbox(const Bounds3d& b) {
  bbox_.corner_inf(0) = std::min(b.xmin, b.xmax);
  bbox_.corner_inf(1) = std::min(b.ymin, b.ymax);
  bbox_.corner_inf(2) = std::min(b.zmin, b.zmax);
  bbox_.corner_sup(0) = std::max(b.xmin, b.xmax);
  bbox_.corner_sup(1) = std::max(b.ymin, b.ymax);
  bbox_.corner_sup(2) = std::max(b.zmin, b.zmax);
}

void View3d::repaint_proc() {
  Prims& p = prims();
  if (showBBox_) bbox_.draw(p);
  fixed_.draw(p);
  GWinScene::draw(p);
}

void View3d::rightkey_event_proc(int key, int x, int y) {
  if (key == FL_Page_Up) {
    if (is_empty()) return;
    const GeomObj last = list().back();
    del_last(last);
    CanvasWin::render();
  } else if (key == FL_Page_Down) {
    GWinScene::print(std::cerr);
  } else {
    GWin3d::rightkey_event_proc(key, x, y);
  }
}

void View3d::save(const std::string& filename) {
  const std::string ext = extension(filename);
  if (ext == ".plenar")
    saveAsPlenar(filename);
  else if (ext == ".ps")
    saveAsPostScript(filename);
  else if (ext == ".svg")
    saveAsScalarVectorGraphics(filename);
  else
    throw std::logic_error("View3d::save");
}

void View3d::saveAsPlenar(const std::string& filename) const {
  std::ostringstream b;
  b << bounds();
  write_view_text(filename, space(), b.str(), fixed_, *this);
}

void View3d::debug_print(std::ostream& os) const {
  os << "View3d: this = " << static_cast<const void*>(this) << '\n' << "View3d::";
  GWin3d::debug_print(os);
  GWinScene::debug_print(os);
}

}  // namespace plenar
