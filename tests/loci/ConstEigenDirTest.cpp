// The constant-eigendirection level curves on the quadratic law, whose
// right eigenvectors (1, lambda) have the speed as slope: the curve of
// level c lies on u = c^2 - c v, on the slow side where v > 2c.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "LociFixture.h"
#include "LociLaws.h"
#include "results/JSONTable.h"
#include "loci/ConstEigenDirLevelCurves.h"

namespace {

using VecMat::makeVector;

// The level list is fixed before any make() call: 31 values, strictly increasing and mirrored
// about a middle entry that must be exactly zero. The mirror tolerance is relative, since 1e-9 *
// (1 + 636.62) still allows about 6e-7 at the two ends.
TEST(ConstEigenDirLevelCurves, LevelsAreSymmetricSlopes) {
  QuadraticLaw law;
  LociSettings s(law, lociGrid(makeVector(-1.0, -1.0), makeVector(1.0, 1.0), 9));
  ConstEigenDirLevelCurves c(law, s.values, s.family);
  EXPECT_EQ(c.name(), "ConstEigenDir Level Curves");
  ASSERT_EQ(c.levels().size(), 31u);
  std::vector<double> const l(c.levels().begin(), c.levels().end());
  EXPECT_EQ(l[15], 0.0);
  EXPECT_NEAR(l[0], -636.62, 0.01);
  EXPECT_NEAR(l[30], 636.62, 0.01);
  for (int i = 0; i < 31; ++i) EXPECT_NEAR(l[i], -l[30 - i], 1e-9 * (1 + std::abs(l[i])));
  for (int i = 1; i < 31; ++i) EXPECT_LT(l[i - 1], l[i]);
}

TEST(ConstEigenDirLevelCurves, CurvesLieOnTheKnownParabolas) {
  QuadraticLaw law;
  unsigned long const n = 81;
  LociSettings s(law, lociGrid(makeVector(-1.01, -1.03), makeVector(1.02, 0.99), n));
  // The wider side sets h: 2.03 / 80 is about 0.0254 in u, while v spans only 2.02, so h bounds
  // the spacing in both directions.
  double const h = 2.03 / (n - 1);
  for (Family family : {Family::Slow, Family::Fast}) {
    s.family = family;
    ConstEigenDirLevelCurves c(law, s.values, s.family);
    c.make();
    // Levels far steeper than any speed on this grid still need an entry, possibly empty, because
    // the loop below pairs entries with levels by position alone.
    ASSERT_EQ(c.curves().size(), 31u);
    std::size_t points = 0;
    auto level = c.levels().begin();
    for (auto const& entry : c.curves()) {
      double const k = *level++;
      for (auto const& line : entry)
        for (ConsPoint<2> const& p : line) {
          double const u = p.coords_[0], v = p.coords_[1];
          // An error in v enters the residual multiplied by k, so the tolerance grows with |k|:
          // about 0.05 at k = 0 and 0.10 at k = 1.
          EXPECT_NEAR(u, k * k - k * v, 2 * h * (1 + std::abs(k))) << k << ' ' << p.coords_;
          // The two speeds sum to v, so k is the slower one when k < v - k. With k = 0.5 and v =
          // 1.5, u is -0.5 and the speeds are 0.5 and 1. The slack of 4h covers points near v =
          // 2k, where the speeds merge.
          if (family == Family::Slow)
            EXPECT_GT(v, 2 * k - 4 * h) << k;
          else
            EXPECT_LT(v, 2 * k + 4 * h) << k;
          ++points;
        }
    }
    EXPECT_GT(points, 100u);
    // Colours: dimmed cyan to blue for the slow family, dimmed magenta to
    // red otherwise.
    ASSERT_EQ(c.colorList().size(), 31u);
    bool const slow = family == Family::Slow;
    EXPECT_EQ(c.colorList().front(), plenar::Color::dimmed(slow ? plenar::Color::CYAN : plenar::Color::MAGENTA, 0.5f));
    EXPECT_EQ(c.colorList().back(), slow ? plenar::Color::BLUE : plenar::Color::RED);
  }
}

TEST(ConstEigenDirLevelCurves, ComplexSpeedsGiveNoSlopeAndTextHasAllEntries) {
  QuadraticLaw law;
  LociSettings s(law, lociGrid(makeVector(-1.0, -1.0), makeVector(1.0, 1.0), 21));
  ConstEigenDirLevelCurves c(law, s.values, s.family);
  // Inside u < -v^2/4 the speeds are complex.
  EXPECT_TRUE(std::isnan(actual_evaluate(LociLaw::mat(1, 0, 0, 1), LociLaw::mat(0, 1, -1, 0), Family::Slow)));
  // This flux Jacobian has the characteristic equation x^2 - x - 2 = 0 with roots -1 and 2, and
  // each eigenvector (1, x) has its root as slope.
  EXPECT_NEAR(actual_evaluate(LociLaw::mat(1, 0, 0, 1), LociLaw::mat(0, 1, 2, 1), Family::Slow), -1.0, 1e-12);
  EXPECT_NEAR(actual_evaluate(LociLaw::mat(1, 0, 0, 1), LociLaw::mat(0, 1, 2, 1), Family::Fast), 2.0, 1e-12);
  c.make();
  std::ostringstream os;
  c.insert(os);
  EXPECT_EQ(os.str().rfind("ConstEigenDir Level Curves: 31\n", 0), 0u);
  std::size_t const before = JSONTable::size();
  // Even with true passed, storing leaves the table's size as it was.
  c.store(true);
  EXPECT_EQ(JSONTable::size(), before);
}

}  // namespace
