/*
 * Keeps a segment as one array, the first end's coordinates before the second's. Drawing passes
 * that array on as it stands, whereas distance queries map the ends first, and an image is a new
 * bond in the map's range with mapped ends. The handle's length, midpoint and interpolant work on
 * the stored, unmapped coordinates.
 */
#include "Bond.h"

#include "Map.h"
#include "Nearest.h"

#include <doral/Prims.h>

#include <cmath>
#include <istream>
#include <ostream>

namespace plenar {

ActualBond::ActualBond(const Space& space) : ActualGeomObj(space), coords_(2 * space.dim(), 0.0) {}

ActualBond::ActualBond(const Space& space, std::istream& is) : ActualBond(space) {
  ColorState c;
  c.read(is);
  std::vector<double> x = read_coords(is, 2 * space.dim());
  if (!is.good()) return;
  colors_ = c;
  coords_ = std::move(x);
}

std::shared_ptr<ActualGeomObj> ActualBond::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualBond>(map.range());
  img->colors_ = colors_;
  img->coords_ = map.images_of(coords_);
  return img;
}

void ActualBond::draw(Prims& prims) const {
  prims.line_color(colors_.color);
  prims.polyline(CoordsArray(space().dim(), coords_));
}

// The point is compared with the mapped ends, so it must be given in coordinates of the map's
// range. The qualifier is needed because the member name hides the free function.
std::optional<double> ActualBond::distance(const std::vector<double>& point, const Map& map) const {
  return plenar::distance(point, map.images_of(coords_));
}

// A bond has no empty state, so found is set without a test. Other fields of nearest keep what the
// caller left there.
void ActualBond::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  nearest.found = true;
  nearest.distance = *distance(point, map);
}

void ActualBond::print(std::ostream& os) const {
  os << "#Bond ";
  colors_.write(os);
  os << '\n';
  write_coords(os, coords_);
  os << '\n';
}

Bond::Bond(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualBond>(space, is)) {}

Bond::Bond(const Map& map, const Bond& b) : GeomObj(map, b) {}

double Bond::length() const {
  const std::vector<double>& x = actual_bond()->coords();
  const std::size_t d = space().dim();
  double s = 0;
  for (std::size_t i = 0; i < d; ++i) s += (x[d + i] - x[i]) * (x[d + i] - x[i]);
  return std::sqrt(s);
}

Point Bond::midpoint() const {
  const std::vector<double>& x = actual_bond()->coords();
  const std::size_t d = space().dim();
  Point p(space());
  for (std::size_t i = 0; i < d; ++i) p[i] = (x[i] + x[d + i]) * 0.5;
  return p;
}

// With coordinates 2 and 10 at the ends, t = 0.25 gives 0.75 * 2 + 0.25 * 10 = 4; t below 0 or
// above 1 continues the line past an end.
Point Bond::interpolant(double t) const {
  const std::vector<double>& x = actual_bond()->coords();
  const std::size_t d = space().dim();
  Point p(space());
  for (std::size_t i = 0; i < d; ++i) p[i] = (1 - t) * x[i] + t * x[d + i];
  return p;
}

}  // namespace plenar
