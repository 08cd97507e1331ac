#pragma once
// A convex polygon as one inequality: yield(x) = max over the edges of their
// functional's value at x, minus 1, is <= 0 exactly inside the polygon or on
// its border. Its gradient is the normal of the edge that attains the
// maximum, so the constraint is smooth enough for a gradient method.
#include <cstddef>
#include <vector>

#include "numerics/conslaw/LinearFunctional.h"

class ConvexPolygon {
public:
  using Point = VecMat::FixedVector<double, 2>;

  // Vertices in counter-clockwise order; fewer than 3 throw std::logic_error
  // "ConvexPolygon needs at least 3 points".
  void init(std::vector<Point> const& vertices);
  double yield(Point const& x) const;
  // Also writes the normal of the maximal edge (the first one on ties).
  double yield(Point const& x, Point& gradient) const;

  Point const& centroid() const { return centroid_; }
  // A point strictly inside: the centroid of the triangle of the centroid
  // and the first two vertices.
  Point const& start() const { return start_; }

  std::vector<Point> vertices_;
  std::size_t n_vertices_ = 0;
  std::vector<LinearFunctional> functionals_;
  Point centroid_;
  Point start_;
};
