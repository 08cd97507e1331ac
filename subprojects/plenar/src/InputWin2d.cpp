/*
 * Keeps one range in three places: range_, the world bounds of the view and the axes. The
 * constructors check the dimension while building the projection, then hand the range on through
 * init(); set_range() does the same later and ends with range_changed().
 */
#include "InputWin2d.h"

#include <stdexcept>

namespace plenar {

namespace {

// The window's space, checked before the projection onto it is made (whose
// own check would report a logic error instead).
const Space& plane_of(const Space& space) {
  if (space.dim() != 2) throw std::domain_error("inappropriate dimension");
  return space;
}

}  // namespace

// plane_of() runs among the base's arguments, so a space of dimension 3 throws before the base is
// constructed.
InputWin2d::InputWin2d(const Space& space, const Bounds2d& range, const std::string&, const std::string&,
                       Frame& parent, unsigned panelHeight, unsigned x, unsigned y, unsigned w, unsigned h)
    : ScaledView(nullptr, Proj2dMap(space, plane_of(space), 0, 1, false), space, parent, space.name(), panelHeight, x, y, w,
                 h, 0.09, 0.05),
      range_(range) {
  display_label(space.name());
  init();
}

// The dimension check falls on map.range(), not on map.domain().
InputWin2d::InputWin2d(const Map& map, const Bounds2d& range, const std::string&, const std::string&,
                       Frame& parent, unsigned panelHeight, unsigned x, unsigned y, unsigned w, unsigned h)
    : ScaledView(&map, Proj2dMap(map.range(), plane_of(map.range()), 0, 1, false), map.range(), parent,
                 map.domain().name(), panelHeight, x, y, w, h, 0.09, 0.05),
      range_(range) {
  display_label(map.range().name());
  init();
}

void InputWin2d::init() {
  View2d::bounds(range_);
  set_axes_range(range_);
}

void InputWin2d::set_range(const Bounds2d& r) {
  range_ = r;
  View2d::bounds(r);
  set_axes_range(r);
  range_changed();
}

}  // namespace plenar
