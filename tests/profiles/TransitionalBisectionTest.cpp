// The bisection over a known function along a segment: the candidate
// (t, 0) has its left crossing on the side of sign(t - t*) at distance
// |t - t*| from the right one.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/connections/TransitionalBisection.h"

namespace {

using profiletest::V2;
using profiletest::v2;

// Replaces the orbit integration of a trial with a function given by each case, so the bisection's
// own logic runs on known answers and its trials can be counted.
struct Model : TransitionalBisection<2> {
  Model() : TransitionalBisection<2>(1e-5, 1.0, 1e-8, 25) {}
  TransitionalStatus findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) override {
    ++evaluations;
    // The candidates lie on the first axis, so the first coordinate alone decides the answer.
    return evaluate(state[0], crossVector, gap);
  }
  DVec calculateMiddlePoint(DVec const& a, DVec const& b) override {
    return middle ? middle(a, b) : TransitionalBisection<2>::calculateMiddlePoint(a, b);
  }
  // Must be set before execute(): calling an empty std::function throws std::bad_function_call.
  std::function<TransitionalStatus(double, DVec&, double&)> evaluate;
  // May stay null, which leaves the base class's middle point in use.
  std::function<DVec(DVec const&, DVec const&)> middle;
  int evaluations = 0;
};

TransitionalStatus crossing(double t, double tStar, V2& v, double& gap) {
  // A tie counts as the negative side, with gap 0. For t = 0.5 and tStar = 0.3 the vector is (1,
  // 0) and the gap 0.2.
  v = t > tStar ? v2(1, 0) : v2(-1, 0);
  gap = std::abs(t - tStar);
  return TransitionalStatus::BothOrbitsCrossSL;
}

}  // namespace

TEST(TransitionalBisection, EdgeCases) {
  struct Case {
    char const* name;
    double prev, next;
    V2 prevVector, nextVector;
    std::function<TransitionalStatus(double, V2&, double&)> evaluate;
    std::function<V2(V2 const&, V2 const&)> middle;
    TransitionalStatus status;
    // An upper bound, not an exact count, except that 0 demands that no trial is made.
    int maxEvaluations;
  };
  // Halving [0, 1] brings the candidate within 2^-17, about 7.6e-6, of 0.3 after at most 17
  // trials, well under the cap of 25.
  auto const at03 = [](double t, V2& v, double& g) { return crossing(t, 0.3, v, g); };
  Case const cases[] = {
      {"converges_on_the_gap", 0, 1, v2(-1, 0), v2(1, 0), at03, nullptr, TransitionalStatus::TransitionalOrbitFound,
       25},
      {"same_side_ends", 0, 1, v2(1, 0), v2(1, 0), at03, nullptr, TransitionalStatus::BisectionIsNotPossible, 0},
      {"neither_six_times", 0, 1, v2(-1, 0), v2(1, 0),
       [](double, V2& v, double& g) {
         // Perpendicular to both end vectors, so the trial agrees with neither side of the
         // bracket.
         v = v2(0, 1);
         g = 1.0;
         return TransitionalStatus::BothOrbitsCrossSL;
       },
       nullptr, TransitionalStatus::IntegrationProblem, 6},
      {"narrow_bracket", 0.3 - 2e-9, 0.3 + 2e-9, v2(-1, 0), v2(1, 0),
       [](double t, V2& v, double& g) {
         crossing(t, 0.3, v, g);
         // The large gap hides the convergence, leaving the bracket's width of 4e-9, below the
         // 1e-8 increment, to end the search.
         g = 1.0;
         return TransitionalStatus::BothOrbitsCrossSL;
       },
       nullptr, TransitionalStatus::TransitionalOrbitFound, 1},
      {"failed_evaluation_keeps_its_status", 0, 1, v2(-1, 0), v2(1, 0),
       [](double t, V2& v, double& g) {
         crossing(t, 0.3, v, g);
         g = 1.0;
         // By halving, 0.5 succeeds and becomes the upper end, then 0.25 fails on the second
         // trial.
         return t < 0.4 ? TransitionalStatus::NeitherOrbitCrossesSL : TransitionalStatus::BothOrbitsCrossSL;
       },
       nullptr, TransitionalStatus::NeitherOrbitCrossesSL, 2},
      // A middle point that never leaves an end of the bracket.
      {"stuck_middle_point_is_capped", 0, 1, v2(-1, 0), v2(1, 0), at03,
       [](V2 const& a, V2 const&) { return a; }, TransitionalStatus::BisectionHasNotConverged, 25},
  };
  for (Case const& c : cases) {
    Model m;
    m.prev_ = v2(c.prev, 0);
    m.next_ = v2(c.next, 0);
    m.prevCrossVector_ = c.prevVector;
    m.nextCrossVector_ = c.nextVector;
    m.evaluate = c.evaluate;
    m.middle = c.middle;
    m.execute();
    EXPECT_EQ(m.status_, c.status) << c.name;
    EXPECT_LE(m.evaluations, c.maxEvaluations) << c.name;
    // The step size, tolerance and cap are restored.
    EXPECT_EQ(m.stepSize_, 1.0) << c.name;
    EXPECT_EQ(m.minNormIncrement_, 1e-8) << c.name;
    EXPECT_EQ(m.maxIterations_, 25u) << c.name;
    if (c.status == TransitionalStatus::TransitionalOrbitFound) {
      EXPECT_NEAR(m.middlePoint_[0], 0.3, 1e-5) << c.name;
      // The final bracket must still enclose 0.3, with 1e-12 allowed for rounding.
      EXPECT_LT(m.prev_[0], 0.3 + 1e-12) << c.name;
      EXPECT_GT(m.next_[0], 0.3 - 1e-12) << c.name;
    }
  }
}
