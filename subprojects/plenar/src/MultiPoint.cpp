/*
 * Reads, maps, draws, searches and prints sets of points held as one flat run of coordinates with
 * their colours beside it. The point, polyline and polygon bodies share the reading, the mapping,
 * the search and the record writer; they differ in the body made for an image, the toolkit call
 * that draws it and the tag that is printed. Reading collects colours and points in local values
 * and stores them at the end. A search measures in the map's range but hands out the object's own
 * domain coordinates, so that a vertex found can be removed from the object.
 */
#include "MultiPoint.h"

#include "Map.h"
#include "Nearest.h"
#include "ReadLimits.h"

#include <helia/Debug.h>
#include <doral/Prims.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include "PlenarChannels.h"

namespace plenar {

namespace {

// What follows a position in a line that is being parsed (the position is
// negative once the line stream has run out).
std::string rest_of(const std::string& line, std::streamoff pos) {
  // The negative position has to be caught before the cast turns it into a huge index, and substr
  // throws for a position past the end.
  return pos < 0 || std::size_t(pos) > line.size() ? std::string() : line.substr(std::size_t(pos));
}

}  // namespace

ActualMultiPoint::ActualMultiPoint(const Space& space, std::size_t n)
    : ActualGeomObj(space), coords_(n * space.dim(), 0.0) {}

ActualMultiPoint::ActualMultiPoint(const Space& space, std::istream& is) : ActualGeomObj(space) { read(is); }

void ActualMultiPoint::read(std::istream& is) {
  const bool trace = Debug::debugging(PlenarChannels::plenarRead);
  if (trace) std::cerr << "ActualMultiPoint ctor(const Space&, std::istream&):\n";
  std::string line;
  std::getline(is, line);
  if (trace) std::cerr << "line = '" << line << "'\n";
  std::istringstream ls(line);

  long long n = -1;
  ColorState c;
  ls >> n >> c.color >> c.saved;
  // The sign is tested before the cast, because -1 as an unsigned number would be a huge count.
  if (!ls || n < 0 || static_cast<unsigned long long>(n) > MAX_READ_POINTS()) return;
  const auto afterSaved = ls.tellg();
  if (trace) std::cerr << "rest = '" << rest_of(line, afterSaved) << "'\n";
  // A polygon carries a fill colour pair before the flag; the other point
  // sets fill with their own colours.
  Color fill, savedFill;
  ls >> fill >> savedFill;
  // seekg does nothing while the fail bit is set, so clear comes first. Both fills are assigned
  // again because the failed attempt may already have changed one.
  if (!ls) {
    ls.clear();
    ls.seekg(afterSaved);
    fill = c.color;
    savedFill = c.saved;
  }
  if (!read_flag(ls, c.changed)) return;
  if (trace) std::cerr << "more = '" << rest_of(line, ls.tellg()) << "'\n";
  // Kept because read_attributes changes the object at once, while a bad point line further down
  // must leave it as it was.
  std::vector<Attribute> attributes = this->attributes();
  {
    long long count = 0;
    const auto beforeCount = ls.tellg();
    // The count is only peeked at: once it is within the limit the stream goes back, so that
    // read_attributes meets it again. Without a number here no attributes are read.
    if (ls >> count) {
      if (count < 0 || static_cast<unsigned long long>(count) > MAX_READ_ATTRIBUTES()) return;
      ls.clear();
      ls.seekg(beforeCount);
      read_attributes(ls);
    }
  }

  const std::size_t d = space().dim();
  std::vector<double> coords;
  // The vector grows with the lines actually read, so a large n with no points behind it reserves
  // nothing. Numbers beyond the first d on a line are ignored.
  for (long long k = 0; k < n; ++k) {
    std::string pointLine;
    if (!std::getline(is, pointLine)) {
      this->attributes() = attributes;
      return;
    }
    std::istringstream ps(pointLine);
    for (std::size_t t = 0; t < d; ++t) {
      double x = 0;
      if (!(ps >> x)) {
        this->attributes() = attributes;
        return;
      }
      coords.push_back(x);
    }
  }
  // Reached only when all n points are complete; the returns above leave colours and coordinates
  // untouched.
  colors_ = c;
  fill_ = fill;
  savedFill_ = savedFill;
  coords_ = std::move(coords);
  if (trace) print(std::cerr);
}

// The mapped points have the dimension of the map's range, so img must have been made in that
// space.
void ActualMultiPoint::image_into(ActualMultiPoint& img, const Map& map) const {
  img.colors_ = colors_;
  img.fill_ = fill_;
  img.savedFill_ = savedFill_;
  img.coords_ = map.images_of(coords_);
}

std::shared_ptr<ActualGeomObj> ActualMultiPoint::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualMultiPoint>(map.range(), 0);
  image_into(*img, map);
  return img;
}

// Makes a polyline body of its own, since the inherited version would turn the image into markers.
std::shared_ptr<ActualGeomObj> ActualPolyline::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualPolyline>(map.range(), 0);
  image_into(*img, map);
  return img;
}

std::shared_ptr<ActualGeomObj> ActualPolygon::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualPolygon>(map.range(), 0);
  image_into(*img, map);
  return img;
}

void ActualMultiPoint::draw(Prims& prims) const {
  prims.marker_color(colors_.color);
  prims.multimarker(CoordsArray(space().dim(), coords_));
}

void ActualPolyline::draw(Prims& prims) const {
  prims.line_color(colors().color);
  prims.polyline(CoordsArray(space().dim(), coords()));
}

LineThinning::Scales ActualPolyline::draw_thinned(Prims& prims, const LineThinning::Scales& scales) const {
  if (prims.line_style() != Graphics::Solid) {
    draw(prims);
    return {};
  }
  std::vector<double> kept;
  // The vertices to draw go into kept; the object's own coordinates stay whole.
  const LineThinning::Scales deviation = LineThinning::thin(CoordsArray(space().dim(), coords()), scales, kept);
  prims.line_color(colors().color);
  prims.polyline(CoordsArray(space().dim(), kept));
  return deviation;
}

void ActualPolygon::draw(Prims& prims) const {
  prims.line_color(colors().color);
  prims.fill_color(fill_color());
  prims.polygon(CoordsArray(space().dim(), coords()));
}

// The point is given in the map's range. Without points the result is still a number, the square
// root of the largest double, not an empty optional.
std::optional<double> ActualMultiPoint::distance(const std::vector<double>& point, const Map& map) const {
  return plenar::distance(point, map.images_of(coords_));
}

void ActualMultiPoint::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  const std::size_t d = space().dim();
  const std::size_t n = n_points();
  if (n == 0) {
    nearest.clear();
    return;
  }
  std::vector<double> image(map.range().dim(), 0.0);
  double best = std::numeric_limits<double>::max();
  std::size_t bestIndex = 0;
  for (std::size_t k = 0; k < n; ++k) {
    map.apply(std::span<const double>(coords_).subspan(k * d, d), image);
    double d2 = 0;
    // Only the coordinates that both the image and the point have are compared.
    for (std::size_t t = 0; t < image.size() && t < point.size(); ++t) d2 += (image[t] - point[t]) * (image[t] - point[t]);
    // The strict comparison keeps the first of several equally near vertices.
    if (d2 < best) {
      best = d2;
      bestIndex = k;
    }
  }
  nearest.found = true;
  nearest.distance = std::sqrt(best);
  // Points into this body, so it is valid only as long as the body lives. With d = 2, index 3
  // stands for entries 6 and 7. The object field is left as it was.
  nearest.coordinates = &coords_;
  nearest.index = bestIndex;
  nearest.dimension = d;
}

// Writes the fields in the order in which read takes them. Without the fill pair, read falls back
// to the line colours.
void ActualMultiPoint::print_record(std::ostream& os, const char* tag, bool withFill) const {
  os << tag << ' ' << n_points() << ' ';
  write_color_pair(os, colors_.color, colors_.saved);
  if (withFill) {
    os << ' ';
    write_color_pair(os, fill_, savedFill_);
  }
  os << ' ';
  write_flag(os, colors_.changed);
  print_attributes(os);
  os << '\n';
  const std::size_t d = space().dim();
  for (std::size_t k = 0; k < n_points(); ++k) {
    write_coords(os, std::span<const double>(coords_).subspan(k * d, d));
    os << '\n';
  }
}

void ActualMultiPoint::print(std::ostream& os) const { print_record(os, "#MultiPoint", false); }
void ActualPolyline::print(std::ostream& os) const { print_record(os, "#Polyline", false); }
void ActualPolygon::print(std::ostream& os) const { print_record(os, "#Polygon", true); }

MultiPoint::MultiPoint(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualMultiPoint>(space, is)) {}

MultiPoint::MultiPoint(const Map& map, const MultiPoint& m) : GeomObj(map, m) {}

}  // namespace plenar
