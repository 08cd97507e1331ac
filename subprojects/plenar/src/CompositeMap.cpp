#include "CompositeMap.h"

#include "Point.h"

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
  const Point q(first_, p);
  second_.apply_derivative(q, work_, out);
}

bool CompositeMap::affine(std::array<double, 16>& m) const {
  std::array<double, 16> a{}, b{};
  if (!first_.affine(a) || !second_.affine(b)) return false;
  // Column-major: m = b a.
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += b[k * 4 + row] * a[col * 4 + k];
      m[col * 4 + row] = s;
    }
  return true;
}

}  // namespace plenar
