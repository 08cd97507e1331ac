// Thinning a polyline to the vertices its picture needs: the thinned line
// keeps original vertices only (first and last among them), every original
// vertex lies within the tolerance of the thinned line in window pixels at
// the view it was thinned for (measured exactly, through a full 2 x d pixel
// map with shear and rotation), the recorded deviations bound that distance
// at other views as promised, and smooth lines lose most of their vertices.
#include <gtest/gtest.h>

#include <doral/LineThinning.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

using namespace plenar;

namespace {

// A map to window pixels: x -> L x, L of 2 x 3 (the translation does not
// change distances).
struct PixelMap {
  std::array<std::array<double, 3>, 2> L;
  LineThinning::Scales scales() const {
    LineThinning::Scales s{};
    for (std::size_t i = 0; i < 3; ++i) s[i] = std::hypot(L[0][i], L[1][i]);
    return s;
  }
  std::array<double, 2> operator()(const double* p, unsigned dim) const {
    std::array<double, 2> y{};
    for (std::size_t r = 0; r < 2; ++r)
      for (unsigned i = 0; i < dim; ++i) y[r] += L[r][i] * p[i];
    return y;
  }
};

double segmentDistance(std::array<double, 2> p, std::array<double, 2> a, std::array<double, 2> b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// The largest pixel distance of an original vertex from the thinned line
// (the distance of every point of the original line is no larger: the
// distance to a segment is convex along each original segment).
double largestPixelDistance(const std::vector<double>& original, const std::vector<double>& thinned, unsigned dim,
                            const PixelMap& map) {
  double largest = 0.0;
  const std::size_t m = thinned.size() / dim;
  for (std::size_t k = 0; k < original.size() / dim; ++k) {
    const auto p = map(&original[k * dim], dim);
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j + 1 < m; ++j)
      nearest = std::min(nearest, segmentDistance(p, map(&thinned[j * dim], dim), map(&thinned[(j + 1) * dim], dim)));
    if (m == 1) nearest = std::hypot(p[0] - map(&thinned[0], dim)[0], p[1] - map(&thinned[0], dim)[1]);
    largest = std::max(largest, nearest);
  }
  return largest;
}

// Whether the thinned points are original points, in order.
bool isSubsequence(const std::vector<double>& original, const std::vector<double>& thinned, unsigned dim) {
  std::size_t k = 0;
  for (std::size_t j = 0; j < thinned.size() / dim; ++j) {
    while (k < original.size() / dim &&
           !std::equal(&thinned[j * dim], &thinned[j * dim] + dim, &original[k * dim]))
      ++k;
    if (k == original.size() / dim) return false;
    ++k;
  }
  return true;
}

struct Case {
  const char* name;
  unsigned dim;
  std::size_t n;
  std::vector<double> (*line)(std::size_t n);
  PixelMap map;
  // The most vertices a smooth line may keep (a fraction of n).
  double keptFraction;
};

// A circle of radius 1 in the plane, sampled n + 1 times.
std::vector<double> circle(std::size_t n) {
  std::vector<double> c;
  for (std::size_t k = 0; k <= n; ++k) {
    const double t = 2 * std::numbers::pi * double(k) / double(n);
    c.insert(c.end(), {std::cos(t), std::sin(t)});
  }
  return c;
}

// A saw tooth of teeth a few pixels high, every vertex needed, with a
// straight stretch between.
std::vector<double> sawAndLine(std::size_t n) {
  std::vector<double> c;
  for (std::size_t k = 0; k < n; ++k) c.insert(c.end(), {double(k) / double(n), k < n / 2 && k % 2 ? 0.02 : 0.0});
  return c;
}

// A helix in space, with a speed axis of another scale.
std::vector<double> helix(std::size_t n) {
  std::vector<double> c;
  for (std::size_t k = 0; k <= n; ++k) {
    const double t = 4 * std::numbers::pi * double(k) / double(n);
    c.insert(c.end(), {0.5 + 0.3 * std::cos(t), 0.4 + 0.3 * std::sin(t), 20.0 * t});
  }
  return c;
}

const PixelMap PLANE{{{{400, 0, 0}, {0, 300, 0}}}};
const PixelMap SHEARED{{{{400, 150, 0}, {-30, 280, 0}}}};
// A rotated view of a box whose third axis is far longer than the others.
const PixelMap ROTATED{{{{300, 120, 2.0}, {-80, 250, 4.0}}}};

TEST(LineThinning, KeepsOriginalVerticesWithinTheTolerance) {
  const Case cases[] = {
      {"circle", 2, 20000, circle, PLANE, 0.02},
      {"circle sheared", 2, 20000, circle, SHEARED, 0.02},
      {"saw and line", 2, 4000, sawAndLine, PLANE, 0.6},
      {"helix", 3, 30000, helix, ROTATED, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> original = c.line(c.n);
    const std::size_t n = original.size() / c.dim;
    std::vector<double> kept;
    const LineThinning::Scales deviation =
        LineThinning::thin(CoordsArray(c.dim, original), c.map.scales(), kept);
    ASSERT_GE(kept.size(), 2u * c.dim);
    EXPECT_TRUE(isSubsequence(original, kept, c.dim));
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + c.dim, kept.begin()));
    EXPECT_TRUE(std::equal(original.end() - c.dim, original.end(), kept.end() - c.dim));
    const double distance = largestPixelDistance(original, kept, c.dim, c.map);
    EXPECT_LE(distance, LineThinning::TOLERANCE);
    EXPECT_LE(distance, LineThinning::pixels(deviation, c.map.scales()));
    EXPECT_TRUE(LineThinning::good(deviation, c.map.scales()));
    EXPECT_LE(double(kept.size() / c.dim), c.keptFraction * double(n));
  }
}

// The deviations bound the distance at any other view: a view zoomed in
// eight times, or with one axis stretched, may no longer be good, and
// where the bound says it is, the measured distance is below it.
TEST(LineThinning, TheDeviationsBoundTheDistanceAtOtherViews) {
  const std::vector<double> original = helix(30000);
  std::vector<double> kept;
  const LineThinning::Scales deviation = LineThinning::thin(CoordsArray(3, original), ROTATED.scales(), kept);
  for (double zoom : {0.25, 1.0, 2.0, 8.0}) {
    for (double stretch : {1.0, 30.0}) {
      SCOPED_TRACE(zoom);
      SCOPED_TRACE(stretch);
      PixelMap view = ROTATED;
      for (auto& row : view.L) {
        for (double& e : row) e *= zoom;
        row[2] *= stretch;
      }
      const double distance = largestPixelDistance(original, kept, 3, view);
      EXPECT_LE(distance, LineThinning::pixels(deviation, view.scales()) * (1 + 1e-12));
      if (zoom <= 1.0 && stretch == 1.0) {
        EXPECT_TRUE(LineThinning::good(deviation, view.scales()));
      }
    }
  }
  PixelMap closer = ROTATED;
  for (auto& row : closer.L)
    for (double& e : row) e *= 8.0;
  EXPECT_FALSE(LineThinning::good(deviation, closer.scales()));
}

// Short lines, lines with coordinates that are not finite, and a view that
// collapses an axis.
TEST(LineThinning, EdgeCases) {
  std::vector<double> kept;
  const std::vector<double> two{0, 0, 1, 1};
  EXPECT_EQ(LineThinning::thin(CoordsArray(2, two), PLANE.scales(), kept), (LineThinning::Scales{}));
  EXPECT_EQ(kept, two);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> broken{0, 0, 0.5, 0, nan, 0, 0.7, 0, 1, 0};
  kept.clear();
  LineThinning::thin(CoordsArray(2, broken), PLANE.scales(), kept);
  ASSERT_EQ(kept.size(), broken.size());
  EXPECT_TRUE(std::isnan(kept[4]));

  // Looking along the third axis: a line that only climbs that axis is a
  // point on the screen, thinned to its ends; its deviation along that
  // axis makes any view that shows the axis thin it anew.
  std::vector<double> climb;
  for (int k = 0; k <= 10; ++k) climb.insert(climb.end(), {0.5, 0.5, k % 2 ? 1.0 : 0.0});
  kept.clear();
  const LineThinning::Scales d = LineThinning::thin(CoordsArray(3, climb), {100, 100, 0}, kept);
  EXPECT_EQ(kept.size(), 6u);
  EXPECT_GT(d[2], 0.5);
  EXPECT_FALSE(LineThinning::good(d, {100, 100, 100}));
}

}  // namespace
