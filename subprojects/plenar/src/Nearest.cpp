/*
 * Reads or erases the vertex a search has found, and measures the distance from a point to a flat
 * list of points.
 */
#include "Nearest.h"

#include <cmath>
#include <limits>

namespace plenar {

std::vector<double> Nearest::point() const {
  std::vector<double> p(dimension, 0.0);
  if (!coordinates) return p;
  const std::size_t start = index * dimension;
  // The vector may have shrunk since the search; the zeros are returned then.
  if (start + dimension > coordinates->size()) return p;
  for (std::size_t t = 0; t < dimension; ++t) p[t] = (*coordinates)[start + t];
  return p;
}

void Nearest::remove_point() const {
  if (!coordinates || dimension == 0) return;
  const std::size_t start = index * dimension;
  if (start + dimension > coordinates->size()) return;
  // The index stays as it is and afterwards denotes the following vertex, if there is one.
  coordinates->erase(coordinates->begin() + std::ptrdiff_t(start), coordinates->begin() + std::ptrdiff_t(start + dimension));
}

double distance(const std::vector<double>& p, std::vector<double> c) {
  double best = std::numeric_limits<double>::max();
  const std::size_t n = p.size();
  // Leftover numbers are ignored: 7 numbers with n = 2 make 3 points.
  const std::size_t m = n == 0 ? 0 : c.size() / n;
  for (std::size_t k = 0; k < m; ++k) {
    double d2 = 0;
    for (std::size_t t = 0; t < n; ++t) {
      const double e = c[k * n + t] - p[t];
      d2 += e * e;
    }
    if (d2 < best) best = d2;
  }
  return std::sqrt(best);
}

}  // namespace plenar
