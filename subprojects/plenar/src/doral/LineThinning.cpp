#include "LineThinning.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plenar {

namespace {

// The deviation p - q of vertex p from the chord a b, q at the parameter of
// p's projection onto the chord in the scaled coordinates (clamped to the
// chord), and its bound in pixels.
struct Deviation {
  LineThinning::Scales d{};
  double pixels = 0.0;
};

Deviation deviation(const double* a, const double* b, const double* p, unsigned dim,
                    const LineThinning::Scales& s) {
  double ab2 = 0.0, ap_ab = 0.0;
  for (unsigned i = 0; i < dim; ++i) {
    const double ab = s[i] * (b[i] - a[i]);
    ab2 += ab * ab;
    ap_ab += s[i] * (p[i] - a[i]) * ab;
  }
  const double t = ab2 > 0.0 ? std::clamp(ap_ab / ab2, 0.0, 1.0) : 0.0;
  Deviation r;
  for (unsigned i = 0; i < dim; ++i) {
    r.d[i] = p[i] - (a[i] + t * (b[i] - a[i]));
    r.pixels += s[i] * std::abs(r.d[i]);
  }
  // Coordinates that are not finite give a bound that is not finite (or
  // not a number): the vertex is kept.
  if (!std::isfinite(r.pixels)) r.pixels = HUGE_VAL;
  return r;
}

}  // namespace

LineThinning::Scales LineThinning::thin(const CoordsArray& points, const Scales& scales,
                                         std::vector<double>& kept) {
  const unsigned dim = std::min(points.dimension(), 3u);
  const std::size_t n = points.n_points();
  Scales largest{};
  const auto keep = [&](std::size_t i) {
    const double* p = points.point(i);
    kept.insert(kept.end(), p, p + points.dimension());
  };
  if (n <= 2 || dim != points.dimension()) {
    for (std::size_t i = 0; i < n; ++i) keep(i);
    return largest;
  }
  // Douglas-Peucker without recursion: the spans still to split, and
  // whether each vertex is kept.
  std::vector<char> keeps(n, 0);
  keeps.front() = keeps.back() = 1;
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    if (last - first < 2) continue;
    const double* a = points.point(first);
    const double* b = points.point(last);
    std::size_t worst = first;
    double worstPixels = -1.0;
    Scales spanLargest{};
    for (std::size_t i = first + 1; i < last; ++i) {
      const Deviation d = deviation(a, b, points.point(i), dim, scales);
      if (d.pixels > worstPixels) {
        worstPixels = d.pixels;
        worst = i;
      }
      for (unsigned k = 0; k < dim; ++k) spanLargest[k] = std::max(spanLargest[k], std::abs(d.d[k]));
    }
    if (worstPixels <= TOLERANCE) {
      for (unsigned k = 0; k < dim; ++k) largest[k] = std::max(largest[k], spanLargest[k]);
      continue;
    }
    keeps[worst] = 1;
    spans.emplace_back(first, worst);
    spans.emplace_back(worst, last);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (keeps[i]) keep(i);
  return largest;
}

LineThinning::Scales LineThinning::thin(std::span<const CoordsArray> lines, const Scales& scales,
                                         std::vector<std::vector<double>>& kept, std::vector<CoordsArray>& thinned) {
  Scales largest{};
  kept.assign(lines.size(), {});
  thinned.clear();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Scales d = thin(lines[k], scales, kept[k]);
    for (std::size_t i = 0; i < largest.size(); ++i) largest[i] = std::max(largest[i], d[i]);
    thinned.emplace_back(lines[k].dimension(), kept[k]);
  }
  return largest;
}

double LineThinning::pixels(const Scales& deviation, const Scales& scales) {
  double sum = 0.0;
  for (std::size_t i = 0; i < deviation.size(); ++i)
    if (deviation[i] > 0.0) sum += scales[i] * deviation[i];
  return std::isnan(sum) ? HUGE_VAL : sum;
}

}  // namespace plenar
