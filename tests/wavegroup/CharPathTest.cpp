// Characteristic paths of self-similar solutions: in a constant state the
// paths are straight lines of the characteristic speed; a path that runs
// into a centred rarefaction fan (where the speed equals x / t) ends before
// it; the start points cover the window (bottom row, top fills, t-axis
// fills at the vertical spacing spacing / lambda(0)); and the family ends
// also when the characteristic speed at speed 0 is negative.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StreamCapture.h"
#include "riemann/charpath/CharPathPlotter.h"

namespace {

struct Path {
  std::vector<float> x, t;
};

// Runs the family over the table and records every finished path.
struct CharFamily {
  CharFamily(float x1, float x2, float spacing, std::vector<float> speeds, std::vector<float> chars,
         std::size_t capacity = 500)
      : speeds_(std::move(speeds)), chars_(std::move(chars)), xs_(capacity), ts_(capacity) {
    CharPathPlotter plotter(
        x1, x2, 1.0f, spacing, static_cast<int>(speeds_.size()), speeds_, chars_,
        [this](int m) {
          paths.push_back({std::vector<float>(xs_.begin(), xs_.begin() + m),
                           std::vector<float>(ts_.begin(), ts_.begin() + m)});
        },
        xs_, ts_, 0.01f, 0.2f);
    plotter.gen_family();
  }
  std::vector<float> speeds_, chars_, xs_, ts_;
  std::vector<Path> paths;
};

bool startsOnAxis(Path const& p) { return p.x.front() == 0.0f && p.t.front() > 0.0f; }
bool startsAtTop(Path const& p) { return p.t.front() == 1.0f; }

} // namespace

TEST(CharPathPlotter, ConstantStateGivesStraightTwoPointPaths) {
  for (float c : {0.05f, 0.5f, -0.3f, 3.0f, -4.0f}) {
    SCOPED_TRACE(c);
    CharFamily f(-1.0f, 2.0f, 0.075f, {-1.0f, 0.5f, 2.0f}, {c, c, c});
    ASSERT_FALSE(f.paths.empty());
    for (Path const& p : f.paths) {
      ASSERT_EQ(p.x.size(), 2u);
      float const dx = p.x[1] - p.x[0], dt = p.t[1] - p.t[0];
      EXPECT_NEAR(dx, c * dt, 1e-4f * (1.0f + std::fabs(c)));
      // The second point is the window exit (one sub-step outside at most).
      bool const out = p.x[1] <= -1.0f || p.x[1] >= 2.0f || p.t[1] <= 0.0f || p.t[1] >= 1.0f;
      EXPECT_TRUE(out) << p.x[1] << " " << p.t[1];
    }
  }
}

TEST(CharPathPlotter, BottomRowSkipsTheOriginAndSmallGapsGetNoTopFill) {
  // Slope 0.05 < spacing: neighbouring paths leave the top 0.075 apart.
  CharFamily f(-1.0f, 2.0f, 0.25f, {-1.0f, 2.0f}, {0.05f, 0.05f});
  std::vector<float> bottom;
  float lastBottomExit = -1.0f;
  for (Path const& p : f.paths)
    if (p.t.front() == 0.0f) {
      bottom.push_back(p.x.front());
      lastBottomExit = p.x.back();
    }
  std::vector<float> const expected{-0.75f, -0.5f, -0.25f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f};
  ASSERT_EQ(bottom.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_NEAR(bottom[k], expected[k], 1e-5f);
  // Only the fill of the top edge after the bottom row starts at the top.
  for (Path const& p : f.paths)
    if (startsAtTop(p)) {
      EXPECT_GT(p.x.front(), lastBottomExit);
    }
}

TEST(CharPathPlotter, PathMeetingAFanRayEndsAtItsLastVertex) {
  // lambda falls from 1 to 0.6 left of speed 0.2 and jumps into the fan
  // lambda(xi) = xi on [0.2, 1]: paths from the left run into the fan.
  CharFamily f(-1.0f, 2.0f, 0.075f, {-2.0f, 0.2f, 0.2f, 1.0f, 2.0f}, {1.0f, 0.6f, 0.2f, 1.0f, 1.0f});
  int ended = 0;
  for (Path const& p : f.paths) {
    if (p.t.front() != 0.0f || p.x.front() >= 0.0f)
      continue;
    float const x = p.x.back(), t = p.t.back();
    bool const inside = -1.0f < x && x < 2.0f && 0.0f < t && t < 1.0f;
    if (!inside)
      continue;
    ++ended;
    // The path ends before the fan: its last vertex is left of the ray 0.2.
    EXPECT_LE(x / t, 0.2f + 1e-3f);
    EXPECT_GE(p.x.size(), 2u);
  }
  EXPECT_GT(ended, 0);
}

TEST(CharPathPlotter, TAxisIsFilledAtTheSpacingOfTheSpeedThere) {
  // lambda(0) = 1, lambda = 0.05 from speed 0.1 on: no path leaves
  // through the t axis, the axis gets paths at heights 1 - 0.075 k.
  CharFamily f(0.0f, 3.0f, 0.075f, {0.0f, 0.1f, 3.0f}, {1.0f, 0.05f, 0.05f});
  std::vector<float> heights;
  for (Path const& p : f.paths)
    if (startsOnAxis(p)) {
      heights.push_back(p.t.front());
      EXPECT_GT(p.x[1], 0.0f);
    }
  // A path that runs at once into the ray where lambda(xi) = xi ends at its
  // start and is not drawn: the heights drawn are those of the grid.
  ASSERT_GE(heights.size(), 11u);
  int previous = 0;
  for (float h : heights) {
    float const k = (1.0f - h) / 0.075f;
    EXPECT_NEAR(k, std::round(k), 1e-3f) << h;
    EXPECT_GT(static_cast<int>(std::round(k)), previous);
    previous = static_cast<int>(std::round(k));
  }
  EXPECT_EQ(previous, 13);
}

TEST(CharPathPlotter, GapOnTheTAxisIsFilledWithEvenlySpacedStarts) {
  // lambda = 0.3 from speed 0.1 on: the first bottom path leaves the top far
  // from the origin, the top fill's downward paths curve into the steeper
  // region near the axis and leave through it far apart.
  float const spacing = 0.075f;
  CharFamily f(0.0f, 3.0f, spacing, {0.0f, 0.1f, 3.0f}, {1.0f, 0.3f, 0.3f});
  float lastCrossing = 1.0f;
  bool checked = false;
  for (std::size_t i = 0; i < f.paths.size() && !checked; ++i) {
    Path const& p = f.paths[i];
    if (!startsAtTop(p) || p.x.back() > 0.0f)
      continue;
    float const tn = p.t.back(), gap = lastCrossing - tn;
    lastCrossing = tn;
    if (gap <= 2.0f * spacing)
      continue;
    // lambda(0) = 1: k starts spaced at most spacing / lambda(0) apart.
    int const k = static_cast<int>(gap / spacing);
    ASSERT_GE(k, 2);
    for (int j = 1; j <= k; ++j) {
      ASSERT_LT(i + static_cast<std::size_t>(j), f.paths.size());
      Path const& q = f.paths[i + static_cast<std::size_t>(j)];
      ASSERT_TRUE(startsOnAxis(q)) << j;
      EXPECT_NEAR(q.t.front(), tn + gap * static_cast<float>(k + 1 - j) / static_cast<float>(k + 1), 1e-4f);
    }
    checked = true;
  }
  EXPECT_TRUE(checked);
}

TEST(CharPathPlotter, NegativeSpeedAtTheOriginEndsTheFamilyWithoutAxisFill) {
  // Gravity can make the characteristic speed at speed 0 negative: a path
  // from the t axis would leave at once, and the fill must not run on.
  for (float lambda0 : {-1.0f, 0.0f}) {
    CharFamily f(0.0f, 3.0f, 0.075f, {0.0f, 0.1f, 3.0f}, {lambda0, 0.05f, 0.05f});
    for (Path const& p : f.paths)
      EXPECT_FALSE(startsOnAxis(p));
    EXPECT_FALSE(f.paths.empty());
  }
}

TEST(CharPathPlotter, PathsEndWhenTheStorageIsFull) {
  // A slope that changes all along writes a vertex every 20 sub-steps.
  CharFamily f(0.0f, 1.0f, 0.1f, {0.0f, 1.0f}, {1.0f, 0.0f}, 3);
  int cut = 0;
  for (Path const& p : f.paths) {
    ASSERT_LE(p.x.size(), 3u);
    bool const inside = 0.0f < p.x.back() && p.x.back() < 1.0f && 0.0f < p.t.back() && p.t.back() < 1.0f;
    cut += p.x.size() == 3u && inside;
  }
  EXPECT_GT(cut, 0);
}

TEST(CharPathPlotterDeathTest, EmptyStorageIsReportedOncePerProcess) {
  EXPECT_EXIT(
      {
        std::string text;
        {
          StreamCapture capture(std::cerr);
          CharFamily f(0.0f, 1.0f, 0.25f, {0.0f, 1.0f}, {0.5f, 0.5f}, 0);
          CharFamily g(0.0f, 1.0f, 0.25f, {0.0f, 1.0f}, {0.5f, 0.5f}, 0);
          text = capture.str();
        }
        std::string const line = "ERROR: CharPathTracer::write_point(): storage limit has been exceeded\n";
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
          ++n;
        std::exit(n == 1 && text == line ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Interpolator, LinearTableWithJumpAndEnds) {
  std::vector<float> const xs{0.0f, 1.0f, 1.0f, 3.0f}, ys{0.0f, 2.0f, 5.0f, 1.0f};
  Interpolator in(4, xs, ys);
  struct Case {
    float x, y;
  };
  for (Case c : {Case{-1.0f, 0.0f}, Case{0.5f, 1.0f}, Case{1.0f, 5.0f}, Case{2.0f, 3.0f}, Case{4.0f, 1.0f}})
    EXPECT_FLOAT_EQ(in.eval(c.x), c.y) << c.x;
  EXPECT_EQ(in.is_invalid(-0.1f), -1);
  EXPECT_EQ(in.is_invalid(3.1f), 1);
  EXPECT_EQ(in.is_invalid(2.0f), 0);
}
