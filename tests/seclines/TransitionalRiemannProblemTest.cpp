// The Riemann solution across a secondary-bifurcation base line: the speed
// ranges of its three groups fitted together (a table of cases with the
// strict order checks and the two-line warning); a make without a crossing
// leaves the groups and the picture as they were; and a solution from the
// application's wave curves across the gas line is a weak solution: its
// joined groups run from UL to UR with non-decreasing speeds and conserve,
//   integral over [a, b] of G(U(xi)) dxi = F(UL) - F(UR) + b G(UR) - a G(UL)
// for a, b outside all speeds (G(U) = U for this law's accumulation),
// within the discretisation of the rarefactions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessSuite.h"
#include "PictureBodies.h"
#include "helia/ScopedValue.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "StreamCapture.h"
#include "TestVectors.h"
#include "TransitionalRiemannProblem.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "app/ZUL.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using Ranges = TransitionalRiemannProblem::SpeedRanges;

using test_vectors::vec;

Interval interval(double lower, double upper) {
  Interval i;
  i.lower() = lower;
  i.upper() = upper;
  return i;
}

}  // namespace

TEST(TransitionalRiemannSpeeds, FittedRangesOfTheTable) {
  struct Case {
    char const* what;
    Ranges made;
    double lower, upper;
    Ranges fitted;
    char const* warning;  // the second line, or empty for none
  };
  std::vector<Case> const cases = {
      {"in order", {0.1, 0.4, 0.5, 0.7, 0.9, 1.2}, 0, 3, {-0.225, 0.45, 0.45, 0.8, 0.8, 3}, ""},
      {"waves wider than the interval", {0.1, 0.4, 0.5, 0.7, 0.9, 1.2}, 0.5, 1, {-0.225, 0.45, 0.45, 0.8, 0.8, 1.525},
       ""},
      {"equal speeds at both meetings", {0.1, 0.5, 0.5, 0.9, 0.9, 1.2}, 0, 3, {0, 0.5, 0.5, 0.9, 0.9, 3}, ""},
      {"left faster than transitional", {0.1, 0.6, 0.5, 0.7, 0.9, 1.2}, 0, 3, {-0.025, 0.55, 0.55, 0.8, 0.8, 3},
       "leftMaxSpeed = 0.6, transMinSpeed = 0.5, transMaxSpeed = 0.7, rightMinSpeed = 0.9\n"},
      {"transitional faster than right", {0.1, 0.4, 0.5, 1.0, 0.9, 1.2}, 0, 3, {-0.1, 0.45, 0.45, 0.95, 0.95, 3},
       "leftMaxSpeed = 0.4, transMinSpeed = 0.5, transMaxSpeed = 1, rightMinSpeed = 0.9\n"},
      // Only the outer groups out of order (the transitional range turned
      // round): the warning still comes.
      {"left faster than right only", {0.1, 0.8, 0.9, 0.6, 0.7, 1.2}, 0, 3, {-0.2, 0.85, 0.85, 0.65, 0.65, 3},
       "leftMaxSpeed = 0.8, transMinSpeed = 0.9, transMaxSpeed = 0.6, rightMinSpeed = 0.7\n"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Interval const speeds = interval(c.lower, c.upper);
    StreamCapture err(std::cerr);
    Ranges const r = TransitionalRiemannProblem::fitSpeedRanges(c.made, speeds);
    EXPECT_NEAR(r.leftMin, c.fitted.leftMin, 1e-12);
    EXPECT_NEAR(r.leftMax, c.fitted.leftMax, 1e-12);
    EXPECT_NEAR(r.transMin, c.fitted.transMin, 1e-12);
    EXPECT_NEAR(r.transMax, c.fitted.transMax, 1e-12);
    EXPECT_NEAR(r.rightMin, c.fitted.rightMin, 1e-12);
    EXPECT_NEAR(r.rightMax, c.fitted.rightMax, 1e-12);
    std::string const expected =
        *c.warning ? std::string("TransitionalRiemannProblem::make(): wave group speeds are incompatible\n") + c.warning
                   : std::string();
    EXPECT_EQ(err.str(), expected);
  }
}

namespace {

class TransitionalRiemann : public inprocess::Suite<TransitionalRiemann> {
protected:
  // The run is shared with the other suites of the program, which may make
  // other wave curves between two suites' runs.
  static void SetUpTestSuite() {
    inprocess::Suite<TransitionalRiemann>::SetUpTestSuite();
    lastCurves_.clear();
  }

  // The problem on copies of the application's wave curves as they are.
  void build() {
    ZUL& z = zul();
    leftCurve = std::make_unique<WaveCurve<2>>(z.leftWaveCurve);
    rightCurve = std::make_unique<WaveCurve<2>>(z.rightWaveCurve);
    left = std::make_unique<WaveCurveSecBifLinesIntersection>(z.consLaw, z.scales, *leftCurve, leftGuess, leftOut);
    right = std::make_unique<WaveCurveSecBifLinesIntersection>(z.consLaw, z.scales, *rightCurve, rightGuess, rightOut);
    problem = std::make_unique<TransitionalRiemannProblem>(
        *leftCurve, *rightCurve, *left, *right, z.consLaw, z.scales, z.boundary, z.speedInterval,
        z.rarefactionOrbitConfig, z.rarefactionCurveAttributes.value_, z.waveCurveProjection.value_);
  }

  // The wave curves of UL (slow, forward) and UR (fast, backward), copied,
  // and their crossings nearest to the guesses. The run keeps the curves
  // last made while the suite's tests run.
  void curves(V const& UL, V const& UR) {
    std::ostringstream lines;
    lines << "Left Wave Curve at point: " << UL << "\nRight Wave Curve at point: " << UR << "\n";
    if (lines.str() != lastCurves_) inprocess::run(lines.str());
    lastCurves_ = lines.str();
    build();
    left->make();
    right->make();
  }

  void fluxes(V const& U, V& G, V& F) {
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    zul().consLaw.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
  }

  // The three groups joined run from UL to UR with non-decreasing speeds
  // and conserve over [a, b] beyond all speeds, within `tolerance` of the
  // size of the exact value.
  void expectConserves(V const& UL, V const& UR, double tolerance) {
    std::vector<V> states;
    std::vector<double> speeds;
    for (WaveGroupBase<2> const* g : {static_cast<WaveGroupBase<2> const*>(&problem->leftWaveGroup()),
                                      static_cast<WaveGroupBase<2> const*>(&problem->transitionalWaveGroup()),
                                      static_cast<WaveGroupBase<2> const*>(&problem->rightWaveGroup())}) {
      states.insert(states.end(), g->states().begin(), g->states().end());
      speeds.insert(speeds.end(), g->speeds().begin(), g->speeds().end());
    }
    ASSERT_FALSE(states.empty());
    EXPECT_LE(norm(states.front() - UL), 1e-12);
    EXPECT_LE(norm(states.back() - UR), 1e-12);
    double const a = speeds.front() - 1.0, b = speeds.back() + 1.0;
    V GL, FL, GR, FR;
    fluxes(UL, GL, FL);
    fluxes(UR, GR, FR);
    // The trapezoidal rule over the joined entries; between two groups the
    // constant state spans the gap, within a shock the gap is zero.
    V integral = (speeds.front() - a) * GL + (b - speeds.back()) * GR;
    for (std::size_t k = 0; k + 1 < speeds.size(); ++k) {
      double const dxi = speeds[k + 1] - speeds[k];
      ASSERT_GE(dxi, -1e-9) << k;
      V G0, F0, G1, F1;
      fluxes(states[k], G0, F0);
      fluxes(states[k + 1], G1, F1);
      integral += 0.5 * dxi * (G0 + G1);
    }
    V const expected = FL - FR + b * GR - a * GL;
    EXPECT_LT(norm(integral - expected), tolerance * norm(expected)) << integral << " " << expected;
  }

  V leftGuess = vec(0.26, 0.26), rightGuess = vec(0.45, 0.45);
  V leftOut{0.0}, rightOut{0.0};
  std::unique_ptr<WaveCurve<2>> leftCurve, rightCurve;
  std::unique_ptr<WaveCurveSecBifLinesIntersection> left, right;
  std::unique_ptr<TransitionalRiemannProblem> problem;
  static inline std::string lastCurves_;
};

struct Snapshot {
  std::vector<V> states;
  std::vector<double> speeds;
  double minSpeed, maxSpeed;
  bool operator==(Snapshot const&) const = default;
};
Snapshot snapshot(WaveGroupBase<2> const& g) { return {g.states(), g.speeds(), g.minSpeed(), g.maxSpeed()}; }

}  // namespace

TEST_F(TransitionalRiemann, SolutionAcrossTheGasLineConserves) {
  V const UL = vec(0.2, 0.3), UR = vec(0.6, 0.3);
  curves(UL, UR);
  ASSERT_TRUE(left->interpPointPtr());
  ASSERT_TRUE(right->interpPointPtr());
  ASSERT_EQ(left->solutionLine().label_, TamsinSecBifBaseLine::GasBaseLine_GD);
  ASSERT_EQ(right->solutionLine().label_, TamsinSecBifBaseLine::GasBaseLine_GD);
  StreamCapture err(std::cerr);
  problem->make();
  EXPECT_EQ(err.str().find("incompatible"), std::string::npos) << err.str();
  auto const& l = problem->leftWaveGroup();
  auto const& t = problem->transitionalWaveGroup();
  auto const& r = problem->rightWaveGroup();
  ASSERT_FALSE(l.states().empty());
  ASSERT_FALSE(t.states().empty());
  ASSERT_FALSE(r.states().empty());
  // The groups meet at the crossings.
  V const L = left->interpPointPtr()->state(), R = right->interpPointPtr()->state();
  EXPECT_LE(norm(l.states().back() - L), 1e-12);
  EXPECT_LE(norm(t.states().front() - L), 1e-12);
  EXPECT_LE(norm(t.states().back() - R), 1e-12);
  EXPECT_LE(norm(r.states().front() - R), 1e-12);
  // Adjacent ranges meet; the outer ones reach the speed interval.
  EXPECT_EQ(l.maxSpeed(), t.minSpeed());
  EXPECT_EQ(t.maxSpeed(), r.minSpeed());
  EXPECT_LE(l.minSpeed(), zul().speedInterval.lower());
  EXPECT_GE(r.maxSpeed(), zul().speedInterval.upper());

  expectConserves(UL, UR, 2e-3);

  // The picture holds the three groups in every kind of plot space.
  for (auto const& [name, dim] : {std::pair{"state space", 2u}, std::pair{"state vs. speed", 3u},
                                  std::pair{"wave manifold", 3u}}) {
    plenar::GeomObj const picture = problem->geomObj(plenar::Space(name, dim));
    EXPECT_EQ(pictures::body<plenar::ActualScene>(picture).list().size(), 3u) << name;
  }
  // Nothing is stored.
  EXPECT_TRUE(inprocess::addedKeys([&] { problem->store(true); }).empty());
}

TEST_F(TransitionalRiemann, MakeWithoutACrossingLeavesGroupsAndPicture) {
  plenar::Space const speedSpace("state vs. speed", 3);
  // Before any make: empty groups, empty picture.
  build();
  problem->make();
  EXPECT_TRUE(problem->transitionalWaveGroup().states().empty());
  EXPECT_TRUE(pictures::body<plenar::ActualScene>(problem->geomObj(speedSpace)).list().empty());

  curves(vec(0.2, 0.3), vec(0.6, 0.3));
  problem->make();
  ASSERT_FALSE(problem->transitionalWaveGroup().states().empty());
  Snapshot const l = snapshot(problem->leftWaveGroup()), t = snapshot(problem->transitionalWaveGroup()),
                 r = snapshot(problem->rightWaveGroup());
  auto const pictureSize = [&] {
    return pictures::body<plenar::ActualScene>(problem->geomObj(speedSpace)).list().size();
  };
  std::size_t const size = pictureSize();
  ASSERT_EQ(size, 3u);
  // The left curve loses its crossing, then the right one.
  for (auto* curve : {leftCurve.get(), rightCurve.get()}) {
    auto const kept = curve->components_;
    curve->components_.clear();
    left->make();
    right->make();
    problem->make();
    EXPECT_TRUE(snapshot(problem->leftWaveGroup()) == l);
    EXPECT_TRUE(snapshot(problem->transitionalWaveGroup()) == t);
    EXPECT_TRUE(snapshot(problem->rightWaveGroup()) == r);
    EXPECT_EQ(pictureSize(), size);
    curve->components_ = kept;
  }
}

// Solutions whose transitional group holds closed-form fans (with and
// without a characteristic shock) or an integrated fast rarefaction, on a
// gas line of ratio 0.5, also with vel = 2: no order warning, and the
// joined groups conserve.
TEST_F(TransitionalRiemann, SolutionsWithFansAndRarefactionsConserve) {
  struct Case {
    double vel;
    V UR;
    std::size_t transitionalPoints;  // at least
  };
  auto params = zul().consLaw.params();
  // vel, muw, muo and mug for this test only.
  ScopedValue<double> vel(params[0], 1), muw(params[1], 0.3), muo(params[2], 0.3), mug(params[3], 1.2);
  struct Forget {
    ~Forget() { lastCurves_.clear(); }
  } const forget;
  V const UL = vec(0.02, 0.15);
  leftGuess = vec(0.125, 0.125);
  rightGuess = vec(0.21, 0.21);
  for (Case const& c : {Case{1, vec(0.2, 0.3), 100}, Case{1, vec(0.15, 0.25), 100}, Case{1, vec(0.4, 0.2), 3},
                        Case{2, vec(0.2, 0.3), 100}}) {
    params[0] = c.vel;
    std::ostringstream trace;
    trace << "UR " << c.UR << ", vel " << c.vel;
    SCOPED_TRACE(trace.str());
    lastCurves_.clear();
    StreamCapture err(std::cerr);
    curves(UL, c.UR);
    ASSERT_TRUE(left->interpPointPtr());
    ASSERT_TRUE(right->interpPointPtr());
    ASSERT_EQ(right->solutionLine().label_, TamsinSecBifBaseLine::GasBaseLine_GD);
    err.take();
    problem->make();
    EXPECT_EQ(err.str(), "");
    ASSERT_GE(problem->transitionalWaveGroup().states().size(), c.transitionalPoints);
    expectConserves(UL, c.UR, 2e-3);
  }
}
