#include "MultiWin.h"

#include "SubWin.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace plenar {

MultiWin::MultiWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w,
                   unsigned h)
    : GWin(parent, std::move(label), panel_height, x, y, w, h) {
  identity();
}

void MultiWin::identity() {
  trans_.bounds({-1, -1, 1, 1});
  // The home view leaves a margin round the bounds; the window's world is
  // the whole drawing area instead, so that the frames drawn in world
  // coordinates lie on the sub-windows' pixel rectangles.
  trans_.identity_vdc();
  trans_.scale_vdc(1 / trans_.zoom());
}

void MultiWin::show() {
  GWin::show();
  setupScaling();
}

void MultiWin::debug_print(std::ostream& os) const {
  os << "MultiWin: this = " << static_cast<const void*>(this) << '\n' << "MultiWin::";
  GWin::debug_print(os);
  for (const PlacedSubWin& p : placements_) p.sub_win->debug_print(os);
}

void MultiWin::setupScaling() {
  canvas().make_current();
  identity();
  raster().aspect(trans_.aspect());
  raster().resize();
  // The drawing area may have changed with the aspect: the placements follow.
  for (PlacedSubWin& p : placements_) p.viewport = dc_location(p.placement);
  for (PlacedSubWin& p : placements_) p.sub_win->setTrans();
  // One drawing of the whole window, each sub-window in its own viewport
  // (a sub-window drawn on its own here would cover the whole area).
  render();
}

void MultiWin::pre_resize() {
  GWin::pre_resize();
  for (PlacedSubWin& p : placements_) p.viewport = dc_location(p.placement);
}

void MultiWin::repaint_proc() {
  const Viewport whole = raster().viewport();
  if (canvas().drawable()) {
    trans_.repaint();
    raster().repaint();
  }
  prims().line_color(Color::FOREGROUND);
  // Each frame is drawn half a pixel inside its rectangle, on the centres of
  // the rectangle's outer pixels: an edge on the window's top or right border
  // would lie on the far edge of the drawing area, where it is clipped away
  // (on the screen and in an exported picture alike).
  const double halfX = whole.width > 0 ? 1.0 / whole.width : 0.0;
  const double halfY = whole.height > 0 ? 1.0 / whole.height : 0.0;
  for (const PlacedSubWin& p : placements_) {
    const Bounds2d& r = p.placement;
    prims().bounding_box(Bounds2d{r.xmin + halfX, r.ymin + halfY, r.xmax - halfX, r.ymax - halfY});
  }
  for (const PlacedSubWin& p : placements_) {
    raster().viewport() = p.viewport;
    raster().repaint();
    p.sub_win->render();
  }
  // The GL viewport stays that of the last sub-window until the next
  // repaint applies the raster again.
  raster().viewport() = whole;
}

PlacedSubWin& MultiWin::attach(SubWin* sub_win, const Bounds2d& placement) {
  placements_.push_back({sub_win, placement, dc_location(placement)});
  return placements_.back();
}

void MultiWin::detach(const SubWin* sub_win) {
  placements_.remove_if([&](const PlacedSubWin& p) { return p.sub_win == sub_win; });
}

Viewport MultiWin::dc_location(const Bounds2d& placement) const {
  double x0 = placement.xmin, y0 = placement.ymin, x1 = placement.xmax, y1 = placement.ymax;
  raster().viewport().map_vdc_to_dc(x0, y0);
  raster().viewport().map_vdc_to_dc(x1, y1);
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  return Viewport{std::int32_t(x0), std::int32_t(y0), std::uint32_t(x1 - x0), std::uint32_t(y1 - y0)};
}

const PlacedSubWin* MultiWin::locate(int x, int y, double& u, double& v) const {
  u = x;
  v = y;
  for (const PlacedSubWin& p : placements_)
    if (p.viewport.contains(x, y)) {
      p.viewport.map_dc_to_vdc(u, v);
      return &p;
    }
  raster().viewport().map_dc_to_vdc(u, v);
  return nullptr;
}

template <class Code>
void MultiWin::dispatch(Code code, int x, int y, void (SubWin::*sub)(Code, double, double),
                        void (MultiWin::*own)(Code, double, double)) {
  double u = 0, v = 0;
  if (const PlacedSubWin* p = locate(x, y, u, v))
    (p->sub_win->*sub)(code, u, v);
  else
    (this->*own)(code, u, v);
}

void MultiWin::button_event_proc(unsigned flags, int x, int y) {
  dispatch(flags, x, y, &SubWin::button_event_proc, &MultiWin::button_proc);
}
void MultiWin::drag_event_proc(unsigned flags, int x, int y) {
  dispatch(flags, x, y, &SubWin::drag_event_proc, &MultiWin::drag_proc);
}
void MultiWin::keyboard_event_proc(int key, int x, int y) {
  dispatch(key, x, y, &SubWin::keyboard_event_proc, &MultiWin::keyboard_proc);
}
void MultiWin::topkey_event_proc(int key, int x, int y) {
  dispatch(key, x, y, &SubWin::topkey_event_proc, &MultiWin::topkey_proc);
}
void MultiWin::leftkey_event_proc(int key, int x, int y) {
  dispatch(key, x, y, &SubWin::leftkey_event_proc, &MultiWin::leftkey_proc);
}
void MultiWin::rightkey_event_proc(int key, int x, int y) {
  dispatch(key, x, y, &SubWin::rightkey_event_proc, &MultiWin::rightkey_proc);
}

void MultiWin::button_proc(unsigned, double, double) {}
void MultiWin::drag_proc(unsigned, double, double) {}
void MultiWin::keyboard_proc(int, double, double) {}
void MultiWin::topkey_proc(int, double, double) {}
void MultiWin::leftkey_proc(int, double, double) {}
void MultiWin::rightkey_proc(int, double, double) {}

}  // namespace plenar
