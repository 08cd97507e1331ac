/*
 * Turns a polygon into one linear functional per edge, all built around the centroid, and
 * evaluates their maximum. init must have succeeded before yield, which reads the first functional
 * unconditionally.
 */
#include "numerics/conslaw/ConvexPolygon.h"

#include <stdexcept>

void ConvexPolygon::init(std::vector<Point> const& vertices) {
  vertices_ = vertices;
  n_vertices_ = vertices_.size();
  if (n_vertices_ < 3) throw std::logic_error("ConvexPolygon needs at least 3 points");
  centroid_ = Point();
  for (Point const& v : vertices_) centroid_ += v;
  centroid_ /= static_cast<double>(n_vertices_);
  start_ = centroid_ + vertices_[0] + vertices_[1];
  start_ /= 3.0;
  functionals_.assign(n_vertices_, LinearFunctional());
  // The modulo closes the polygon: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
  for (std::size_t i = 0; i < n_vertices_; ++i)
    functionals_[i].init(centroid_, vertices_[i], vertices_[(i + 1) % n_vertices_]);
}

double ConvexPolygon::yield(Point const& x) const {
  Point gradient;
  return yield(x, gradient);
}

double ConvexPolygon::yield(Point const& x, Point& gradient) const {
  std::size_t best = 0;
  double value = functionals_[0].value(x);
  for (std::size_t i = 1; i < functionals_.size(); ++i) {
    double const v = functionals_[i].value(x);
    // The strict comparison keeps the earlier edge on a tie.
    if (v > value) {
      value = v;
      best = i;
    }
  }
  gradient = functionals_[best].n;
  return value - 1.0;
}
