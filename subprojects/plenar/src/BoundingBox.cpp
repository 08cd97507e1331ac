/*
 * Stores a box as two opposite corners in one array, lower corner first, and works out its outline
 * each time it is drawn. Reading a record sets colours and corners together or, if the stream
 * fails, leaves the defaults. The handle's accessors turn a corner and an index into a place in
 * that array, and the writing ones first make the body the handle's own.
 */
#include "BoundingBox.h"

#include "Map.h"

#include <doral/Prims.h>

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace plenar {

ActualBoundingBox::ActualBoundingBox(const Space& space) : ActualGeomObj(space), coords_(2 * space.dim(), 0.0) {}

ActualBoundingBox::ActualBoundingBox(const Space& space, std::istream& is) : ActualBoundingBox(space) {
  ColorState c;
  c.read(is);
  std::vector<double> x = read_coords(is, 2 * space.dim());
  if (!is.good()) return;
  colors_ = c;
  coords_ = std::move(x);
}

std::shared_ptr<ActualGeomObj> ActualBoundingBox::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualBoundingBox>(map.range());
  img->colors_ = colors_;
  // Just the two corners are mapped, so the image is the box they span, not the outline of the
  // mapped box. A quarter turn takes (1,1) and (3,2) to (-1,1) and (-2,3), where the first corner
  // is no longer the lower one in x.
  img->coords_ = map.images_of(coords_);
  return img;
}

void ActualBoundingBox::draw(Prims& prims) const {
  const unsigned d = space().dim();
  const double* c = coords_.data();
  if (d == 2) {
    const double x0 = c[0], y0 = c[1], x1 = c[2], y1 = c[3];
    // The first corner is repeated as a fifth point to close the rectangle.
    const double line[] = {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0};
    prims.line_color(colors_.color);
    prims.polyline(CoordsArray(2, line));
  } else if (d == 3) {
    // Each line has three edges, 4 * 3 = 12 in all, and the edge it leaves open between its last
    // and first point is the middle edge of another line.
    const double x0 = c[0], y0 = c[1], z0 = c[2], x1 = c[3], y1 = c[4], z1 = c[5];
    // Four open lines of four points that together draw each edge once.
    const std::array<std::array<double, 12>, 4> lines{{
        {x0, y0, z0, x1, y0, z0, x1, y1, z0, x0, y1, z0},
        {x1, y0, z0, x1, y0, z1, x1, y1, z1, x1, y1, z0},
        {x1, y0, z1, x0, y0, z1, x0, y1, z1, x1, y1, z1},
        {x0, y0, z1, x0, y0, z0, x0, y1, z0, x0, y1, z1},
    }};
    const std::array<CoordsArray, 4> arrays{CoordsArray(3, lines[0]), CoordsArray(3, lines[1]),
                                            CoordsArray(3, lines[2]), CoordsArray(3, lines[3])};
    const std::array<Color, 4> colors{colors_.color, colors_.color, colors_.color, colors_.color};
    prims.multipolyline(arrays, colors);
  } else {
    throw std::domain_error("inappropriate dimension");
  }
}

void ActualBoundingBox::print(std::ostream& os) const {
  os << "#BoundingBox ";
  colors_.write(os);
  os << '\n';
  write_coords(os, coords_);
  os << '\n';
}

BoundingBox::BoundingBox(const Space& space) : GeomObj(std::make_shared<ActualBoundingBox>(space)) {}

BoundingBox::BoundingBox(const Space& space, std::istream& is)
    : GeomObj(std::make_shared<ActualBoundingBox>(space, is)) {}

BoundingBox::BoundingBox(const Map& map, const BoundingBox& b) : GeomObj(map, b) {}

double& BoundingBox::corner_inf(std::size_t i) {
  // Unchecked, index 2 in two dimensions would reach the upper corner's x instead of failing.
  // Testing before own also means that a refused call copies nothing.
  if (i >= space().dim()) throw std::out_of_range("range violation");
  return own<ActualBoundingBox>().coords()[i];
}

double& BoundingBox::corner_sup(std::size_t i) {
  const std::size_t d = space().dim();
  if (i >= d) throw std::out_of_range("range violation");
  return own<ActualBoundingBox>().coords()[d + i];
}

// Reads the body without copying it. Overload resolution picks this one just for a const handle; a
// read through a non-const handle takes the writing version.
double BoundingBox::corner_inf(std::size_t i) const {
  if (i >= space().dim()) throw std::out_of_range("range violation");
  return actual_bounding_box()->coords()[i];
}

double BoundingBox::corner_sup(std::size_t i) const {
  const std::size_t d = space().dim();
  if (i >= d) throw std::out_of_range("range violation");
  return actual_bounding_box()->coords()[d + i];
}

}  // namespace plenar
