/*
 * Stores one or two points as a flat coordinate array whose length follows from the space's
 * dimension and the is-line flag. Drawing, mapping and the text form all work on that array, and
 * the flag decides between marker and line. print() and the stream constructor must agree on the
 * order of the fields. The handle reaches the body for editing through operator[].
 */
#include "graphutil/PointLine.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "doral/CoordsArray.h"
#include "plenar/Map.h"
#include "doral/Prims.h"

namespace plenar {

// All coordinates start at zero; in a plane a point holds two numbers and a line four.
ActualPointLine::ActualPointLine(Space const& space, bool isLine)
    : ActualGeomObj(space), coords_((isLine ? 2u : 1u) * space.dim(), 0.0), isLine_(isLine) {}

// Starts as a point because the is-line flag is known only after reading; the members are then
// replaced once the whole input has been accepted.
ActualPointLine::ActualPointLine(Space const& space, std::istream& is)
    : ActualPointLine(space, false) {
  Color color, saved;
  bool colorSet = false, isLine = false;
  is >> color >> saved >> std::boolalpha >> colorSet >> isLine;
  std::vector<double> coords((isLine ? 2u : 1u) * space.dim(), 0.0);
  for (double& x : coords) is >> x;
  // One test at the end is enough: after a failed read the stream stays failed and the later reads
  // do nothing.
  if (is.fail()) throw std::logic_error("faulty input format");
  colors_ = ColorState{color, saved, colorSet};
  isLine_ = isLine;
  coords_ = std::move(coords);
}

std::shared_ptr<ActualGeomObj> ActualPointLine::image(Map const& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualPointLine>(map.range(), isLine_);
  img->colors_ = colors_;
  unsigned const dim = space().dim();
  std::vector<double> mapped;
  // Maps one point at a time: a line in three dimensions has its points at 0 and 3.
  for (std::size_t start = 0; start + dim <= coords_.size(); start += dim) {
    std::vector<double> const p =
        map.image_of(std::span<const double>(coords_).subspan(start, dim));
    mapped.insert(mapped.end(), p.begin(), p.end());
  }
  // Replaces the array instead of filling it, since the number of coordinates is whatever the map
  // returned.
  img->coords_ = std::move(mapped);
  return img;
}

void ActualPointLine::draw(Prims& prims) const {
  CoordsArray const points(space().dim(), coords_);
  if (isLine_) {
    prims.line_color(colors_.color);
    prims.polyline(points);
  } else {
    prims.marker_color(colors_.color);
    prims.multimarker(points);
  }
}

void ActualPointLine::obscure() { colors_.obscure(); }

void ActualPointLine::reveal() { colors_.reveal(); }

// The stream constructor expects the tag to be consumed already and reads the rest in this order,
// with the flags as words.
void ActualPointLine::print(std::ostream& os) const {
  os << std::boolalpha << "#PointLine " << colors_.color << ' ' << colors_.saved << ' ' << colors_.changed << ' '
     << isLine_ << '\n';
  for (std::size_t i = 0; i < coords_.size(); ++i) os << (i ? " " : "") << coords_[i];
  os << '\n';
}

PointLine::PointLine(Space const& space, bool isLine)
    : GeomObj(std::make_shared<ActualPointLine>(space, isLine)) {}

PointLine::PointLine(Space const& space, std::istream& is)
    : GeomObj(std::make_shared<ActualPointLine>(space, is)) {}

PointLine::PointLine(Map const& map, PointLine const& other) : GeomObj(map, other) {}

// The body is made private before the reference is given out, so writing through it leaves other
// handles alone. For a line in the plane, 0 and 1 are the first point, 2 and 3 the second, and 4
// throws.
double& PointLine::operator[](std::size_t i) {
  ActualPointLine& body = own<ActualPointLine>();
  if (i >= body.coords_.size()) throw std::out_of_range("range violation");
  return body.coords_[i];
}

ActualPointLine& PointLine::actual_pointLine() { return *body<ActualPointLine>(); }
ActualPointLine const& PointLine::actual_pointLine() const { return *body<ActualPointLine>(); }

}  // namespace plenar
