/*
 * Reads, maps, draws, measures and prints an arrow held as an origin and a vector. Under a map the
 * origin goes through the map itself and the vector through its derivative at the origin, so the
 * image is again a straight arrow. Distances are measured to the two mapped ends.
 */
#include "Arrow.h"

#include "Map.h"
#include "Nearest.h"

#include <doral/Prims.h>

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace plenar {

ActualArrow::ActualArrow(const Space& space) : ActualGeomObj(space), origin_(space), vector_(space.dim(), 0.0) {}

ActualArrow::ActualArrow(const Space& space, std::istream& is) : ActualArrow(space) {
  ColorState c;
  c.read(is);
  std::string tag;  // "#Point", not compared
  is >> tag;
  Point origin(space, is);
  std::vector<double> v = read_coords(is, space.dim());
  // Everything is read into locals first, so a failed record leaves the default arrow with a zero
  // vector. good() is also false when just the end-of-file bit is set.
  if (!is.good()) return;
  colors_ = c;
  origin_ = origin;
  vector_ = std::move(v);
}

std::shared_ptr<ActualGeomObj> ActualArrow::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualArrow>(map.range());
  img->origin_ = Point(map, origin_);
  img->colors_ = colors_;
  img->vector_.assign(map.range().dim(), 0.0);
  map.apply_derivative(origin_, vector_, img->vector_);
  return img;
}

void ActualArrow::draw(Prims& prims) const {
  // Barbs of length 0.2 |v| at 30 degrees either side of the shaft:
  // K1 = sqrt(3) / 10, K2 = 0.1 as held in single precision.
  constexpr double K1 = 0.17320508075688773;
  constexpr double K2 = 0.10000000149011612;
  const unsigned d = space().dim();
  if (d != 2 && d != 3) throw std::domain_error("inappropriate dimension");
  const std::span<const double> o = origin_.coords();
  const double a = vector_[0], b = vector_[1];
  const double p = o[0] + a, q = o[1] + b;
  std::vector<double> pts;
  if (d == 2) {
    // One polyline runs from origin to tip, to the first barb, across to the second and back to
    // the tip. For origin (0,0) and vector (10,0) the barbs end near (8.27,-1) and (8.27,1).
    pts = {o[0], o[1], p, q, p - K1 * a + K2 * b, q - K2 * a - K1 * b, p - K1 * a - K2 * b, q + K2 * a - K1 * b, p, q};
  } else {
    const double c = vector_[2], r = o[2] + c;
    pts = {o[0], o[1], o[2], p, q, r, p - K1 * a + K2 * b, q - K2 * a - K1 * b, r - K2 * c,
           p - K1 * a - K2 * b, q + K2 * a - K1 * b, r - K2 * c, p, q, r};
  }
  prims.line_color(colors_.color);
  prims.polyline(CoordsArray(d, pts));
}

void ActualArrow::image_ends(const Map& map, std::vector<double>& origin, std::vector<double>& tip) const {
  origin = map.image_of(origin_.coords());
  tip.assign(map.range().dim(), 0.0);
  map.apply_derivative(origin_, vector_, tip);
  for (std::size_t t = 0; t < tip.size(); ++t) tip[t] += origin[t];
}

std::optional<double> ActualArrow::distance(const std::vector<double>& point, const Map& map) const {
  std::vector<double> o, t;
  image_ends(map, o, t);
  // The shaft does not count: with an identity map and an arrow from (0,0) to (10,0), the point
  // (5,1) is about 5.1 away. The qualification is needed because the member function hides the
  // namespace's distance.
  return std::min(plenar::distance(point, o), plenar::distance(point, t));
}

void ActualArrow::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  nearest.found = true;
  // The dereference relies on distance above returning a value in every case.
  nearest.distance = *distance(point, map);
}

void ActualArrow::print(std::ostream& os) const {
  os << "#Arrow ";
  colors_.write(os);
  os << '\n';
  origin_.print(os);
  write_coords(os, vector_);
  os << '\n';
}

Arrow::Arrow(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualArrow>(space, is)) {}

Arrow::Arrow(const Map& map, const Arrow& a) : GeomObj(map, a) {}

}  // namespace plenar
