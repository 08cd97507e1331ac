/*
 * Point is a handle on a shared ActualPoint, which holds the colours and coordinates. Reading goes
 * straight to the body, while writing goes through own(), so that a change does not reach other
 * handles on the same body.
 */
#include "Point.h"

#include "Map.h"
#include "Nearest.h"

#include <doral/Prims.h>

#include <istream>
#include <ostream>
#include <stdexcept>

namespace plenar {

ActualPoint::ActualPoint(const Space& space) : ActualGeomObj(space), coords_(space.dim(), 0.0) {}

ActualPoint::ActualPoint(const Space& space, std::istream& is) : ActualPoint(space) {
  ColorState c;
  c.read(is);
  std::vector<double> x = read_coords(is, space.dim());
  // good() is also false once the end of the stream has been hit. The members are assigned only
  // after this test.
  if (!is.good()) throw std::logic_error("faulty input format");
  colors_ = c;
  coords_ = std::move(x);
}

std::shared_ptr<ActualGeomObj> ActualPoint::image(const Map& map) const {
  check_domain(map);
  // The image lives in the map's range and keeps the colours; only the coordinates are mapped.
  auto img = std::make_shared<ActualPoint>(map.range());
  img->colors_ = colors_;
  img->coords_ = map.image_of(coords_);
  return img;
}

void ActualPoint::draw(Prims& prims) const {
  prims.marker_color(colors_.color);
  prims.multimarker(CoordsArray(space().dim(), coords_));
}

std::optional<double> ActualPoint::distance(const std::vector<double>& point, const Map& map) const {
  return plenar::distance(point, map.image_of(coords_));
}

void ActualPoint::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  // Overwrites the earlier result without comparing distances.
  nearest.found = true;
  nearest.distance = *distance(point, map);
}

void ActualPoint::print(std::ostream& os) const {
  // Colours come before coordinates, the order in which the stream constructor reads them back
  // after the tag.
  os << "#Point ";
  colors_.write(os);
  os << '\n';
  write_coords(os, coords_);
  os << '\n';
}

Point::Point(const Space& space) : GeomObj(std::make_shared<ActualPoint>(space)) {}

Point::Point(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualPoint>(space, is)) {}

Point::Point(const Map& map, const Point& p) : GeomObj(map, p) {}

double Point::operator[](std::size_t i) const {
  const std::vector<double>& x = actual_point()->coords();
  if (i >= x.size()) throw std::out_of_range("range violation");
  return x[i];
}

double& Point::operator[](std::size_t i) {
  // Checked before own(), so a bad index causes no copy.
  if (i >= actual_point()->coords().size()) throw std::out_of_range("range violation");
  return own<ActualPoint>().coords()[i];
}

Color& Point::color() { return own<ActualPoint>().colors().change(); }

Point::operator std::span<double>() { return own<ActualPoint>().coords(); }

}  // namespace plenar
