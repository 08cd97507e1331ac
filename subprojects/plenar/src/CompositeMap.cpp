/*
 * Chains two maps through one work vector, which has the dimension of the space between them and
 * is overwritten by each forward, inverse or derivative call.
 */
#include "CompositeMap.h"

#include "Point.h"

#include <doral/Trans.h>

namespace plenar {

CompositeMap::CompositeMap(const Map& first, const Map& second)
    : Map(first.domain(), second.range()), first_(first), second_(second), work_(first.range().dim(), 0.0) {}

void CompositeMap::apply(std::span<const double> in, std::span<double> out) const {
  first_.apply(in, work_);
  second_.apply(work_, out);
}

void CompositeMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  second_.apply_inverse(in, work_);
  first_.apply_inverse(work_, out);
}

void CompositeMap::apply_derivative(const Point& p, std::span<const double> dx, std::span<double> out) const {
  first_.apply_derivative(p, dx, work_);
  // The second derivative is taken at the image of p, not at p, because a map that is not affine
  // has a derivative that varies from point to point.
  const Point q(first_, p);
  second_.apply_derivative(q, work_, out);
}

bool CompositeMap::affine(std::array<double, 16>& m) const {
  std::array<double, 16> a{}, b{};
  if (!first_.affine(a) || !second_.affine(b)) return false;
  m = Trans::multiply(b, a);  // b after a
  return true;
}

}  // namespace plenar
