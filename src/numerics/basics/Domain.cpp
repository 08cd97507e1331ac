#include "numerics/basics/Domain.h"

#include <algorithm>
#include <stdexcept>

#include "numerics/basics/GeomUtilities.h"

namespace {
// How far outside its box a point of a rectangular domain still counts as
// inside.
constexpr double INSIDE_MARGIN = 1e-6;
}  // namespace

using VecMat::makeVector;

namespace {
[[noreturn]] void notCalled() { throw std::logic_error("should not be called"); }

using P2 = VecMat::FixedVector<double, 2>;

// The plane test of a 2-D domain, used by the 3-D domains on their first
// two coordinates.
bool inside2(P2 const& lo, P2 const& hi, Shape shape, P2 const& p) {
  if (shape == Shape::Triangular) return GeomUtilities::pointInsideTriangle(lo, hi, p);
  return GeomUtilities::inside(lo, hi, p, INSIDE_MARGIN);
}
}  // namespace

template <std::size_t N>
void Domain<N>::segmentIntersection(DVecN const& a, DVecN const& b, DVecN& out) const {
  if constexpr (N == 2) {
    if (shape_ == Shape::Triangular)
      GeomUtilities::segmentTriangleIntersection(a, b, lower_, upper_, out);
    else
      GeomUtilities::segmentRectangleIntersection(a, b, lower_, upper_, out);
  } else {
    (void)a, (void)b, (void)out;
    notCalled();
  }
}

template <std::size_t N>
bool Domain<N>::inside(DVecN const& p) const {
  if constexpr (N == 1) {
    return lower_[0] <= p[0] && p[0] <= upper_[0];
  } else if constexpr (N == 2) {
    return inside2(lower_, upper_, shape_, p);
  } else if constexpr (N == 3) {
    return inside2(makeVector(lower_[0], lower_[1]), makeVector(upper_[0], upper_[1]), shape_, makeVector(p[0], p[1])) &&
           lower_[2] <= p[2] && p[2] <= upper_[2];
  } else {
    (void)p;
    notCalled();
  }
}

template <std::size_t N>
Shape Domain<N>::display_shape(DVecN const& a, DVecN const& b) const {
  if constexpr (N == 1) {
    (void)a, (void)b;
    return shape_;
  } else if constexpr (N == 2 || N == 3) {
    if (shape_ != Shape::Triangular) return Shape::Rectangular;
    double x0 = a[0], x1 = b[0], y0 = a[1], y1 = b[1];
    if constexpr (N == 2) {
      x0 = std::min(a[0], b[0]);
      x1 = std::max(a[0], b[0]);
      y0 = std::min(a[1], b[1]);
      y1 = std::max(a[1], b[1]);
    }
    auto const at = [&](double x, double y) {
      DVecN p;
      p[0] = x;
      p[1] = y;
      if constexpr (N == 3) p[2] = (lower_[2] + upper_[2]) * 0.5;
      return p;
    };
    // The view shows the triangle when its lower-left, upper-left and
    // lower-right corners are inside and its upper-right corner is not.
    if (inside(at(x0, y0)) && inside(at(x0, y1)) && inside(at(x1, y0)) && !inside(at(x1, y1)))
      return Shape::Triangular;
    return Shape::Rectangular;
  } else {
    (void)a, (void)b;
    notCalled();
  }
}

template <>
std::vector<P2> Domain<2>::vertices(double shrink) const {
  double const x0 = std::min(lower_[0], upper_[0]);
  double const x1 = std::max(lower_[0], upper_[0]);
  double const y0 = std::min(lower_[1], upper_[1]);
  double const y1 = std::max(lower_[1], upper_[1]);
  // A NaN shrink counts as not 0 and is applied.
  std::vector<P2> v{makeVector(x0, y0), makeVector(x0, y1)};
  if (shape_ == Shape::Rectangular) v.push_back(makeVector(x1, y1));
  v.push_back(makeVector(x1, y0));
  if (shrink != 0.0) GeomUtilities::shrinkConvexPolygon(v, shrink);
  return v;
}

template class Domain<1>;
template class Domain<2>;
template class Domain<3>;
template class Domain<4>;
