// The barycentric projection with bounds lo = 0.1, hi = 0.8 (width 0.7),
// taken on the first call. Every test runs in a process of its own, so each
// one makes that first call itself.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "BarycentricProjection.h"

namespace {

struct Case {
  std::array<double, 3> in;
  std::array<double, 3> out;
};

void expectProjects(double lo, double hi, Case const& c) {
  std::array<double, 3> s = c.in;
  barycentricProjection(lo, hi, s[0], s[1], s[2]);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.out[i], 1e-15) << "saturation " << i << " of case " << c.in[0]
                                                                 << ", " << c.in[1] << ", " << c.in[2];
}

// Every branch: which saturation is low, and whether the other two differ by
// at least the width (either sign) or less.
std::vector<Case> const cases{
    {{0.05, 0.5, 0.45}, {0.1, 0.525, 0.475}},  // moved along the edge
    {{0.05, 0.0, 0.95}, {0.1, 0.1, 0.8}},      // s3 - s2 >= D: corner
    {{0.05, 0.95, 0.0}, {0.1, 0.8, 0.1}},      // s3 - s2 <= -D
    {{0.5, 0.05, 0.45}, {0.525, 0.1, 0.475}},
    {{0.95, 0.05, 0.0}, {0.8, 0.1, 0.1}},    // s1 - s3 >= D
    {{0.12, 0.0, 0.88}, {0.1, 0.1, 0.8}},    // s1 - s3 <= -D
    {{0.6, 0.35, 0.05}, {0.625, 0.375, 0.1}},
    {{0.12, 0.85, 0.03}, {0.1, 0.8, 0.1}},   // s2 - s1 >= D
    {{0.85, 0.12, 0.03}, {0.8, 0.1, 0.1}},   // s2 - s1 <= -D
    {{0.95, 0.0, 0.05}, {0.8, 0.1, 0.1}},  // only the first low one (s2) is treated
    {{0.3, 0.3, 0.4}, {0.3, 0.3, 0.4}},    // inside: unchanged
    {{0.1, 0.45, 0.45}, {0.1, 0.45, 0.45}},  // the comparison with lo is strict
};

}  // namespace

TEST(BarycentricProjection, EdgeCasesOfTheFirstBounds) {
  for (Case const& c : cases) expectProjects(0.1, 0.8, c);
}

TEST(BarycentricProjection, LaterCallsKeepTheFirstWidth) {
  std::array<double, 3> s{0.3, 0.3, 0.4};
  barycentricProjection(0.1, 0.8, s[0], s[1], s[2]);
  // Width 0.7 still: 0.95 >= 0.7 sends the state to the corner, with the
  // bounds of this call; a width of 0.98 would move it along the edge.
  expectProjects(0.01, 0.99, {{0.005, 0.0, 0.95}, {0.01, 0.01, 0.99}});
}

TEST(BarycentricProjection, FirstCallFromManyThreads) {
  // The width is settled once even when the first calls race.
  std::array<std::array<double, 3>, 64> s{};
#pragma omp parallel for
  for (int i = 0; i < 64; ++i) {
    s[i] = {0.05, 0.0, 0.95};
    barycentricProjection(0.1, 0.8, s[i][0], s[i][1], s[i][2]);
  }
  for (auto const& r : s) {
    EXPECT_DOUBLE_EQ(r[0], 0.1);
    EXPECT_DOUBLE_EQ(r[1], 0.1);
    EXPECT_DOUBLE_EQ(r[2], 0.8);
  }
  for (Case const& c : cases) expectProjects(0.1, 0.8, c);
}
