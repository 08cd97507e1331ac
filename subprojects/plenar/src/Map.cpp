/*
 * Holds the two spaces of a map and its default behaviour. apply() and apply_inverse() throw until
 * a derived map supplies them; the derivative and the image helpers are built on apply().
 */
#include "Map.h"

#include "Point.h"

#include <stdexcept>

namespace plenar {

Map::Map(Space domain, Space range) : domain_(std::move(domain)), range_(std::move(range)) {}

void Map::apply(std::span<const double>, std::span<double>) const { throw std::logic_error("map is not implemented"); }

void Map::apply_inverse(std::span<const double>, std::span<double>) const {
  throw std::logic_error("map is not invertible");
}

// Takes the difference over the whole step dx, f(p + dx) - f(p), which is exact for affine maps
// only: x squared at 3 with dx = 1 gives 7, not 6.
void Map::apply_derivative(const Point& p, std::span<const double> dx, std::span<double> out) const {
  const std::size_t n = domain_.dim();
  const std::size_t m = range_.dim();
  const std::span<const double> x = p.coords();
  if (dx.size() < n || x.size() < n || out.size() < m) throw std::out_of_range("Map::apply_derivative");
  std::vector<double> y(x.begin(), x.begin() + std::ptrdiff_t(n));
  for (std::size_t t = 0; t < n; ++t) y[t] += dx[t];
  std::vector<double> f0(m), f1(m);
  apply(x.first(n), f0);
  apply(y, f1);
  for (std::size_t t = 0; t < m; ++t) out[t] = f1[t] - f0[t];
}

bool Map::affine(std::array<double, 16>&) const { return false; }

std::vector<double> Map::image_of(std::span<const double> in) const {
  std::vector<double> out(range_.dim(), 0.0);
  apply(in, out);
  return out;
}

std::vector<double> Map::images_of(std::span<const double> points) const {
  const std::size_t n = domain_.dim();
  const std::size_t m = range_.dim();
  // An incomplete last point is dropped: 7 numbers with n = 3 give 2 points. The test for 0 avoids
  // dividing by zero.
  const std::size_t count = n == 0 ? 0 : points.size() / n;
  std::vector<double> out(count * m, 0.0);
  for (std::size_t k = 0; k < count; ++k)
    apply(points.subspan(k * n, n), std::span<double>(out).subspan(k * m, m));
  return out;
}

}  // namespace plenar
