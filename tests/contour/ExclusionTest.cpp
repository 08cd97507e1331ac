// Cube exclusions: the block around a point (also for points outside the
// grid, and guarded against values that give no cell), the cubes near a
// base curve and near the diagonal of a product of two state grids,
// checked against their defining inequalities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "riemann/contour/Nearby3CubesExclusion.h"
#include "riemann/contour/Nearby4CubesExclusion.h"
#include "riemann/contour/PointExclusion.h"

namespace {

using DVec2 = VecMat::FixedVector<double, 2>;
using UVec2 = VecMat::FixedVector<unsigned long, 2>;

// Grid over [lo0, hi0] x [lo1, hi1] with its own box and point count per axis. n0 and n1 count
// nodes, so an axis has n - 1 cells of width (hi - lo) / (n - 1).
Grid<2> plane(double lo0, double hi0, double lo1, double hi1, unsigned long n0, unsigned long n1) {
  return Grid<2>(Domain<2>(VecMat::makeVector(lo0, lo1), VecMat::makeVector(hi0, hi1), Shape::Rectangular),
                 VecMat::makeVector(n0, n1), UVec2(0ul));
}

// Asks the exclusion about each cell of the grid and collects those it rejects, so a test can
// compare whole sets. Cells are indexed by their lower node; writing the bound as i + 1 < n keeps
// the unsigned arithmetic from wrapping for an axis without points.
std::set<std::pair<unsigned long, unsigned long>> excluded(Exclusion<2> const& e, Grid<2> const& g) {
  std::set<std::pair<unsigned long, unsigned long>> out;
  for (unsigned long i = 0; i + 1 < g.n_points()[0]; ++i)
    for (unsigned long j = 0; j + 1 < g.n_points()[1]; ++j)
      if (e.exclude(VecMat::makeVector(i, j))) out.insert({i, j});
  return out;
}

// Expected set of cells, both bounds inclusive; an upper bound below the lower one gives an empty
// set.
std::set<std::pair<unsigned long, unsigned long>> block(long i0, long i1, long j0, long j1) {
  std::set<std::pair<unsigned long, unsigned long>> out;
  for (long i = i0; i <= i1; ++i)
    for (long j = j0; j <= j1; ++j) out.insert({static_cast<unsigned long>(i), static_cast<unsigned long>(j)});
  return out;
}

// The block is the point's cell and its neighbours on each axis, cut off at the grid. A node
// belongs to the cell above it: 0.4 is index 4 and 0.3 is (0.3 + 1) / 0.1 = 13, hence 3..5 and
// 12..14. For x = -0.15 the quotient -1.5 has to go to -1, not -2: the block -2..0 then still
// reaches column 0. A point far outside remains valid, since its cell can be formed although no
// cube of the grid lies near it.
TEST(PointExclusion, BlocksAroundThePointsCell) {
  auto const g = plane(0.0, 1.0, -1.0, 1.0, 11, 21);  // steps 0.1 and 0.1
  double const inf = std::numeric_limits<double>::infinity();
  double const nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    char const* what;
    double x, y;
    bool valid;  // the cell could be formed
    std::set<std::pair<unsigned long, unsigned long>> cubes;
  } const cases[] = {
      {"on an interior node", 0.4, 0.3, true, block(3, 5, 12, 14)},
      {"inside a cell", 0.45, 0.35, true, block(3, 5, 12, 14)},
      {"at the lower corner", 0.0, -1.0, true, block(0, 1, 0, 1)},
      {"one and a half cells below the grid", -0.15, -0.5, true, block(0, 0, 4, 6)},
      {"far outside", 7.0, 0.0, true, {}},
      {"NaN", nan, 0.0, false, {}},
      {"infinite", 0.5, inf, false, {}},
      {"beyond the index range", 1e300, 0.5, false, {}},
      {"beyond the negative index range", -1e300, 0.5, false, {}},
  };
  for (auto const& c : cases) {
    DVec2 p = VecMat::makeVector(c.x, c.y);
    PointExclusion<2> e(g, p);
    EXPECT_EQ(e.valid(), c.valid) << c.what;
    EXPECT_EQ(excluded(e, g), c.cubes) << c.what;
  }
}

TEST(PointExclusion, ZeroWidthGridExcludesNothing) {
  auto const g = plane(0.5, 0.5, 0.0, 1.0, 11, 11);
  DVec2 p = VecMat::makeVector(0.5, 0.5);  // 0/0 along the first axis
  PointExclusion<2> e(g, p);
  EXPECT_FALSE(e.valid());
  EXPECT_TRUE(excluded(e, g).empty());
  p[0] = 0.7;  // x/0: infinite
  // The changed point takes effect only here; the quotient is now 0.2 / 0 instead of 0 / 0, so
  // both non-finite kinds are covered.
  e.reset();
  EXPECT_TRUE(excluded(e, g).empty());
}

// The exclusion refers to the caller's point but keeps the block worked out at construction or at
// the last reset. Moving the point to (0.75, 0.55) therefore leaves the block around cell (2, 2)
// in force until reset() moves it to cell (7, 5).
TEST(PointExclusion, FollowsThePointOnlyAtReset) {
  auto const g = plane(0.0, 1.0, 0.0, 1.0, 11, 11);
  DVec2 p = VecMat::makeVector(0.25, 0.25);
  PointExclusion<2> e(g, p);
  EXPECT_EQ(excluded(e, g), block(1, 3, 1, 3));
  p = VecMat::makeVector(0.75, 0.55);
  EXPECT_EQ(excluded(e, g), block(1, 3, 1, 3));
  e.reset();
  EXPECT_EQ(excluded(e, g), block(6, 8, 4, 6));
}

TEST(Nearby4CubesExclusion, ExcludesExactlyTheCubesWithNearCentres) {
  auto const left = plane(-1.0, 1.0, 0.0, 2.0, 9, 7);
  auto const right = plane(-1.0, 1.0, 0.0, 1.0, 9, 4);
  for (double factor : {0.0, 1.0, 2.0}) {
    Nearby4CubesExclusion e(left, right, factor);
    // Each threshold is factor times the larger of the two grids' width / n_points, dividing by
    // points rather than cells. On the second axis 2/7 exceeds 1/4, so the left grid decides.
    double const t0 = factor * 2.0 / 9, t1 = factor * std::max(2.0 / 7, 1.0 / 4);
    EXPECT_DOUBLE_EQ(e.thresholds()[0], t0);
    EXPECT_DOUBLE_EQ(e.thresholds()[1], t1);
    std::size_t count = 0;
    for (unsigned long a = 0; a < 8; ++a)
      for (unsigned long b = 0; b < 6; ++b)
        for (unsigned long c = 0; c < 8; ++c)
          for (unsigned long d = 0; d < 3; ++d) {
            auto const l = cell_centre(left, a, b), r = cell_centre(right, c, d);
            // Both axes must be near, and equality counts; with factor 0 this leaves just the
            // pairs whose centres coincide.
            bool const near = std::fabs(r[0] - l[0]) <= t0 && std::fabs(r[1] - l[1]) <= t1;
            bool const got = e.exclude(VecMat::makeVector(a, b, c, d));
            EXPECT_EQ(got, near) << factor << ": " << a << b << c << d;
            count += got;
          }
    // The two grids share the first axis, and on the second both have cells of width 1/3 starting
    // at 0, so coinciding centres do exist. Without this check the factor 0 round could pass with
    // nothing excluded.
    if (factor == 0.0) {
      EXPECT_GT(count, 0u);  // cells whose centres coincide exactly
    }
  }
}

TEST(Nearby4CubesExclusion, EqualGridsExcludeEveryCubeOfEqualCells) {
  auto const g = plane(0.0, 1.0, 0.0, 1.0, 12, 12);
  // The threshold is 2/12, about 0.167, while centres lie 1/11, about 0.091, apart. Direct
  // neighbours are thus excluded, but two steps, about 0.182, are already too far.
  Nearby4CubesExclusion e(g, g, 2.0);
  for (unsigned long a = 0; a < 11; ++a)
    for (unsigned long b = 0; b < 11; ++b) EXPECT_TRUE(e.exclude(VecMat::makeVector(a, b, a, b)));
  EXPECT_FALSE(e.exclude(VecMat::makeVector(0ul, 0ul, 3ul, 0ul)));  // 3 steps of 1/11 > 2/12
  EXPECT_TRUE(e.exclude(VecMat::makeVector(0ul, 0ul, 1ul, 1ul)));  // 1/11 <= 2/12
}

// A cube here is a state cell (i, j) with a parameter cell k. It is compared with the base curve
// over that parameter cell.
TEST(Nearby3CubesExclusion, ComparesTheStatesOfTheCurveOnly) {
  auto const states = plane(-1.0, 1.0, -1.0, 1.0, 21, 21);
  Grid<1> const params(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                                 Shape::Rectangular),
                       VecMat::FixedVector<unsigned long, 1>(11ul), VecMat::FixedVector<unsigned long, 1>(0ul));
  Curve<2> c2;
  Curve<3> c3;
  for (int k = 0; k <= 4; ++k) {
    double const s = k / 4.0;
    c2.vCurve_.push_back(VecMat::makeVector(-0.8 + 1.2 * s, 0.5 * std::sin(3 * s)));
    // Same states as c2 plus a third component with large values; if it entered the comparison, e3
    // would disagree with e2 below.
    c3.vCurve_.push_back(VecMat::makeVector(-0.8 + 1.2 * s, 0.5 * std::sin(3 * s), 100.0 * k - 7));
  }
  Nearby3CubesExclusion<2> e2(states, params, c2, 5.0);
  Nearby3CubesExclusion<3> e3(states, params, c3, 5.0);
  EXPECT_DOUBLE_EQ(e2.thresholds()[0], 5.0 * 2.0 / 21);
  std::size_t count = 0;
  for (unsigned long i = 0; i < 20; ++i)
    for (unsigned long j = 0; j < 20; ++j)
      for (unsigned long k = 0; k < 10; ++k) {
        auto const cube = VecMat::makeVector(i, j, k);
        VecMat::FixedVector<double, 2> m0, m1;
        c2.evaluate(m0, VecMat::FixedVector<double, 1>(k / 10.0));
        c2.evaluate(m1, VecMat::FixedVector<double, 1>((k + 1) / 10.0));
        auto const centre = cell_centre(states, i, j);
        // The reference point is the mean of the curve's states at the two ends of the parameter
        // cell, which need not be the curve's value at the middle parameter.
        bool const near = std::fabs(centre[0] - 0.5 * (m0[0] + m1[0])) <= e2.thresholds()[0] &&
                          std::fabs(centre[1] - 0.5 * (m0[1] + m1[1])) <= e2.thresholds()[1];
        EXPECT_EQ(e2.exclude(cube), near) << cube;
        EXPECT_EQ(e3.exclude(cube), e2.exclude(cube)) << cube;
        count += near;
      }
  // Makes sure the agreement above was tested on many excluded cubes, not just on cubes that both
  // sides keep.
  EXPECT_GT(count, 100u);
  // A base curve without a segment excludes nothing.
  Nearby3CubesExclusion<2> empty(states, params, Curve<2>(), 5.0);
  EXPECT_FALSE(empty.exclude(VecMat::makeVector(10ul, 10ul, 5ul)));
}

}  // namespace
