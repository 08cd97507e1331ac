/*
 * Supplies the polygon and the callbacks with which SpeedRange::make has NLopt search for the
 * extreme characteristic speeds. The data pointer arrives untyped, so a callback works only when
 * registered with the data class it casts to.
 */
#include "numerics/conslaw/SpeedRangeData.h"

#include <cmath>
#include <vector>

#include "numerics/basics/GeomUtilities.h"

namespace {
// How far the domain's polygon is shrunk, so that the states of the
// constraints stay strictly inside the domain.
constexpr double POLYGON_INSET = 1e-6;
}  // namespace

using VecMat::makeVector;

ConstraintData::ConstraintData(Domain<2> const& domain) {
  auto const& lo = domain.lower();
  auto const& hi = domain.upper();
  std::vector<ConvexPolygon::Point> vertices{lo, makeVector(hi[0], lo[1])};
  // With lo below hi the vertices run counterclockwise; a triangle omits hi, which leaves its
  // right angle at lo.
  if (domain.shape() == Shape::Rectangular) vertices.push_back(hi);
  vertices.push_back(makeVector(lo[0], hi[1]));
  GeomUtilities::shrinkConvexPolygon(vertices, POLYGON_INSET);
  polygon_.init(vertices);
}

namespace {

VecMat::FixedVector<double, 2> point(double const* x) { return makeVector(x[0], x[1]); }

}  // namespace

double speedRangeConstraint(unsigned, double const* x, double* gradient, void* data) {
  auto const& polygon = static_cast<ConstraintData const*>(data)->polygon_;
  // NLopt passes a null gradient when it wants the value alone.
  if (!gradient) return polygon.yield(point(x));
  ConvexPolygon::Point g;
  double const value = polygon.yield(point(x), g);
  gradient[0] = g[0];
  gradient[1] = g[1];
  return value;
}

double speedRangeMinObjective(unsigned, double const* x, double* gradient, void* data) {
  auto const& d = *static_cast<ObjectiveData const*>(data);
  Eigenvalue ev;
  d.eigenvalues_.get(point(x), ev, Family::Slow);
  if (gradient) {
    VecMat::FixedVector<double, 2> g;
    d.slowGradient_.evaluate(g, point(x));
    gradient[0] = g[0];
    gradient[1] = g[1];
  }
  // A complex pair 2 ± 3i gives 2 - 3 = -1; real speeds pass unchanged.
  return ev.real - std::fabs(ev.imag);
}

double speedRangeMaxObjective(unsigned, double const* x, double* gradient, void* data) {
  auto const& d = *static_cast<ObjectiveData const*>(data);
  Eigenvalue ev;
  d.eigenvalues_.get(point(x), ev, Family::Fast);
  if (gradient) {
    VecMat::FixedVector<double, 2> g;
    d.fastGradient_.evaluate(g, point(x));
    // Negated together with the value, because the maximum is found by minimising; for 2 ± 3i the
    // value is -5, which make() turns back into 5.
    gradient[0] = -g[0];
    gradient[1] = -g[1];
  }
  return -(ev.real + std::fabs(ev.imag));
}
