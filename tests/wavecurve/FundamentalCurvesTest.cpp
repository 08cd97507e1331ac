// The fundamental curves on the analytic law with c = k = 0: two Burgers
// equations in p = u and q = u + v, characteristic speeds 2p and 2q. A
// rarefaction of the family whose speed is 2p keeps q fixed (and the other
// keeps p fixed); the Hugoniot locus of (p0, q0) is the lines q = q0 (speed
// p + p0), p = p0 (speed q + q0) and p + p0 = q + q0 (speed p + p0).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CurvesFixtures.h"
#include "ShockMatlab.h"
#include "results/CurrentStateSpeed.h"
#include "results/Makeable.h"

using namespace curves_test;
using hugoniot_test::AnalyticLaw;
using hugoniot_test::captureStderr;
using hugoniot_test::rhResidual;
using VecMat::norm;

namespace {

Domain<2> const square(vec(-1, -1), vec(1, 1), Shape::Rectangular);

double p(V2 const& U) { return U[0]; }
double q(V2 const& U) { return U[0] + U[1]; }

// Keeps the process-wide output style as it was.
struct StyleGuard {
  OutputStyle saved = Makeable::outputStyle();
  ~StyleGuard() { Makeable::outputStyle() = saved; }
};

std::string text(Makeable const& m) {
  std::ostringstream os;
  m.insert(os);
  return os.str();
}

}  // namespace

// (0.2, 0.3) has p0 = 0.2 < q0 = 0.5: the slow family moves p with q fixed,
// the fast one q with p fixed. Forward curves speed up, backward ones slow
// down, from the reference state, until the boundary or the coincidence
// p = q.
TEST(RarefactionCurve, KeepsTheOtherInvariantAndItsSpeedIsTwiceItsOwn) {
  AnalyticLaw law;
  struct Case {
    Family family;
    Sense sense;
  };
  for (Case c : {Case{Family::Slow, Sense::Forward}, Case{Family::Slow, Sense::Backward},
                 Case{Family::Fast, Sense::Forward}, Case{Family::Fast, Sense::Backward}}) {
    CurveRun run(law, square, 33);
    run.family = c.family;
    run.sense = c.sense;
    run.rarefaction.make();
    auto const& states = run.rarefaction.states();
    auto const& speeds = run.rarefaction.speeds();
    ASSERT_GT(states.size(), 10U);
    ASSERT_EQ(states.size(), speeds.size());
    EXPECT_EQ(norm(states.front() - run.refState), 0.0);
    bool const slow = c.family == Family::Slow;
    auto s = speeds.begin();
    double previous = -INFINITY * (c.sense == Sense::Forward ? 1 : -1);
    for (V2 const& U : states) {
      double const kept = slow ? q(U) : p(U);
      double const moved = slow ? p(U) : q(U);
      EXPECT_NEAR(kept, slow ? 0.5 : 0.2, 1e-6);
      // The last point is the crossing with the obstacle, its speed that of
      // the integrator's step beyond it.
      EXPECT_NEAR(*s, 2 * moved, &U == &states.back() ? 0.01 : 1e-9);
      if (c.sense == Sense::Forward)
        EXPECT_GE(*s, previous);
      else
        EXPECT_LE(*s, previous);
      previous = *s++;
    }
    // The slow forward curve ends at the coincidence p = q (speed 1), the
    // others at the boundary.
    if (slow && c.sense == Sense::Forward) {
      EXPECT_NEAR(speeds.back(), 1.0, 0.03);
    }
    EXPECT_EQ(run.rarefaction.actualFamily(), c.family);
    EXPECT_EQ(run.rarefaction.actualSense(), c.sense);
    EXPECT_EQ(run.rarefaction.rhCurve().size(), 1U);
    EXPECT_NEAR(run.rarefaction.refStateSpeed(), slow ? 0.4 : 1.0, 1e-12);
  }
}

TEST(RarefactionCurve, NotHyperbolicOrOutsideTheBoundary) {
  AnalyticLaw complexLaw(-1.0);  // complex speeds where 4 v^2 - 8 v < 0
  CurveRun run(complexLaw, square, 17);
  run.refState = vec(0.1, 0.5);
  run.rarefaction.make();
  std::vector<V2> const before = run.rarefaction.states();
  run.refState = vec(0.1, 0.5);
  std::string const err = captureStderr([&] { run.rarefaction.make(); });
  EXPECT_EQ(err,
            "WARNING: RarefactionCurve<N>::make(): refState 0.1 0.5 is not hyperbolic\n"
            "No rarefaction curve starts there\n");
  EXPECT_EQ(run.rarefaction.actualFamily(), Family::Unrecognized);

  AnalyticLaw law;
  CurveRun outside(law, square, 17);
  outside.rarefaction.make();
  ASSERT_FALSE(outside.rarefaction.states().empty());
  outside.refState = vec(2.0, 0.0);
  EXPECT_EQ(captureStderr([&] { outside.rarefaction.make(); }),
            "WARNING: RarefactionCurve<N>::make(): refState 2 0 lies outside the domain\n"
            "No rarefaction curve starts there\n");
  EXPECT_TRUE(outside.rarefaction.states().empty());
  EXPECT_TRUE(outside.rarefaction.speeds().empty());
}

// Both halves: the forward one speeds up, the backward one slows down, and
// together they are one line q = q0 through the state.
TEST(IntegralCurve, IsBothHalves) {
  AnalyticLaw law;
  CurveRun run(law, square, 33);
  run.integral.make();
  EXPECT_EQ(run.integral.actualSense(), Sense::Both);
  EXPECT_EQ(run.integral.innerSense(), Sense::Backward);
  ASSERT_EQ(run.integral.lCurveList().size(), 2U);
  ASSERT_EQ(run.integral.speedListList().size(), 2U);
  EXPECT_EQ(run.integral.rhCurve().size(), 2U);
  auto const& fs = run.integral.forwardSpeeds();
  auto const& bs = run.integral.backwardSpeeds();
  ASSERT_GT(fs.size(), 5U);
  ASSERT_GT(bs.size(), 5U);
  EXPECT_GT(fs.back(), fs.front());
  EXPECT_LT(bs.back(), bs.front());
  for (auto const* half : {&run.integral.forwardStates(), &run.integral.backwardStates()})
    for (V2 const& U : *half) EXPECT_NEAR(q(U), 0.5, 1e-6);
  // The far ends: the coincidence p = q forward, the boundary v = 1 backward.
  EXPECT_NEAR(p(run.integral.forwardStates().back()), 0.5, 0.02);
  EXPECT_NEAR(run.integral.backwardStates().back()[1], 1.0, 1e-5);

  CurrentStateSpeed<2>::setSpeed(3.0, "test");
  run.integral.store(false);
  EXPECT_FALSE(CurrentStateSpeed<2>::isSpeedSet_());
  EXPECT_EQ(norm(CurrentStateSpeed<2>::currentStateSpeed().state_ - run.refState), 0.0);
}

// Slow Lax shocks of (p0, q0) = (0.2, 0.5) with the reference state on the
// left (Forward): on q = q0 with p < p0 at speed p + p0, and on p = p0
// with q < 2 p0 - q0 (where q is the slow invariant of U) at speed q + q0.
// With the reference state on the right (Backward): q = q0 with p0 < p
// < q0, and nothing on p = p0. Speeds fall from first to last point along
// a forward curve and rise along a backward one.
TEST(ShockCurve, PointsLieOnTheKnownLinesAtTheKnownSpeeds) {
  AnalyticLaw law;
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    CurveRun run(law, square, 65);
    run.sense = sense;
    run.shock.make();
    ASSERT_FALSE(run.shock.curve().empty());
    std::size_t onQ = 0, onP = 0;
    for (auto const& line : run.shock.curve()) {
      ASSERT_FALSE(line.empty());
      expectOriented(line, sense);
      for (auto const& pt : line) {
        V2 const& U = pt.coords_;
        if (norm(U - run.refState) < 0.05) continue;
        // Change points come from a search along the contour segments.
        double const tol = 2e-3;
        if (std::abs(q(U) - 0.5) < tol) {
          EXPECT_NEAR(pt.shockSpeed_, p(U) + 0.2, tol) << U;
          if (sense == Sense::Forward)
            EXPECT_LT(p(U), 0.2) << U;
          else
            EXPECT_GT(p(U), 0.2) << U;
          ++onQ;
        } else {
          ASSERT_EQ(sense, Sense::Forward) << U;
          EXPECT_NEAR(p(U), 0.2, tol) << U;
          EXPECT_NEAR(pt.shockSpeed_, q(U) + 0.5, tol) << U;
          EXPECT_LT(q(U), -0.1 + 0.02) << U;
          ++onP;
        }
      }
    }
    EXPECT_GT(onQ, 10U);
    if (sense == Sense::Forward) {
      EXPECT_GT(onP, 10U);
    }
    EXPECT_EQ(run.shock.rhCurve().size(), run.shock.curve().size());
  }
}

// The product named "Hugoniot" must be a locus the shock curve can set up:
// anything else warns and leaves the curve empty.
TEST(ShockCurve, OtherHugoniotProductWarnsAndStaysEmpty) {
  AnalyticLaw law;
  CurveRun run(law, square, 33);
  run.shock.make();
  ASSERT_FALSE(run.shock.curve().empty());
  FactoryShared<Result, UnrecognizedResult> other;
  other.enroll<UnrecognizedResult>("Hugoniot");
  ShockCurve<2> curve(other, law, run.setup.scales, run.refState, run.family, run.sense, run.setup.attributes,
                      run.setup.projection, run.setup.interval);
  std::string const err = captureStderr([&] { curve.make(); });
  EXPECT_NE(err.find("WARNING: ShockCurve<N>::make(): "), std::string::npos) << err;
  EXPECT_TRUE(curve.curve().empty());
  EXPECT_TRUE(curve.rhCurve().empty());
  std::ostringstream os;
  curve.insertMatlab(os);
  EXPECT_EQ(os.str(), "");
}

// The shock of the curve nearest to the point becomes the current shock;
// on an empty curve the search finds nothing and the current shock stays.
TEST(ShockWaveOnShockCurve, SetsTheNearestShockOrLeavesTheCurrentOne) {
  AnalyticLaw law;
  CurveRun run(law, square, 65);
  run.shock.make();
  run.point = vec(-0.3, 0.75);  // nearest on q = 0.5: (-0.275, 0.775)
  run.shockWaveOnShockCurve.make();
  ASSERT_TRUE(run.shockWaveOnShockCurve.found());
  ShockWave<2> const& w = run.currentShock;
  EXPECT_EQ(norm(w.refState_ - run.refState), 0.0);
  EXPECT_NEAR(q(w.oppState_), 0.5, 1e-6);
  EXPECT_NEAR(p(w.oppState_), -0.275, 0.005);
  EXPECT_LT(rhResidual(law, w.refState_, w.oppState_), 1e-9);
  EXPECT_NEAR(w.shockSpeed_, p(w.oppState_) + 0.2, 1e-9);

  ShockWave<2> const before = run.currentShock;
  run.refState = vec(5.0, 5.0);  // outside the grid: no locus there
  captureStderr([&] { run.shock.make(); });
  ASSERT_TRUE(run.shock.curve().empty());
  captureStderr([&] { run.shockWaveOnShockCurve.make(); });
  EXPECT_FALSE(run.shockWaveOnShockCurve.found());
  EXPECT_EQ(norm(run.currentShock.oppState_ - before.oppState_), 0.0);
  EXPECT_EQ(run.currentShock.shockSpeed_, before.shockSpeed_);
}

TEST(CompositeCurve, MadeBeforeItsRarefactionStaysEmpty) {
  AnalyticLaw law;
  CurveRun run(law, square, 33);
  run.composite.make();
  EXPECT_TRUE(run.composite.plCurve().empty());
  EXPECT_TRUE(run.composite.rhCurve().empty());
  EXPECT_TRUE(run.composite.states().empty());
}

// Text forms: written, read into another curve and written again, one
// text; an empty curve is its five header lines; a record cut short leaves
// the curve as it was and the stream failed.
TEST(FundamentalCurveText, RoundTripsAndFailedReadsKeepTheCurve) {
  StyleGuard guard;
  Makeable::outputStyle() = OutputStyle::Internal;
  AnalyticLaw law;
  CurveRun run(law, square, 33);
  CurveRun other(law, square, 33);
  std::string const empty = text(other.rarefaction);
  EXPECT_EQ(empty, "Rarefaction Curve\nRefState\tFamily\tSense\n0.2 0.3\tUnrecognized\tUnrecognized\n"
                   "Curve size: 0\nPoint\tSpeed\n");
  run.rarefaction.make();
  std::string const written = text(run.rarefaction);
  {
    std::istringstream is(written);
    other.rarefaction.extract(is);
    ASSERT_TRUE(is);
  }
  EXPECT_EQ(text(other.rarefaction), written);
  EXPECT_EQ(other.rarefaction.rhCurve().size(), 1U);
  EXPECT_EQ(other.rarefaction.stateList().size(), run.rarefaction.states().size());
  {
    std::istringstream is(empty);
    other.rarefaction.extract(is);
    ASSERT_TRUE(is);
    EXPECT_TRUE(other.rarefaction.states().empty());
  }
  // Cut in the middle of the point lines, and a count beyond the lines.
  for (std::string const& bad : {written.substr(0, written.size() / 2),
                                 std::string("Rarefaction Curve\nRefState\tFamily\tSense\n0 0\tSlow\tForward\n"
                                             "Curve size: 1000000000000\nPoint\tSpeed\n0.1 0.2\t3\n")}) {
    std::istringstream in(written);
    other.rarefaction.extract(in);
    std::istringstream is(bad);
    other.rarefaction.extract(is);
    EXPECT_TRUE(is.fail());
    EXPECT_EQ(text(other.rarefaction), written);
    EXPECT_EQ(other.rarefaction.states().size(), other.rarefaction.speeds().size());
  }

  run.composite.make();
  std::string const composite = text(run.composite);
  EXPECT_EQ(composite.rfind("Composite Curve\n", 0), 0U);
  EXPECT_NE(composite.find("Extension\n"), std::string::npos);
  {
    std::istringstream is(composite);
    other.composite.extract(is);
    ASSERT_TRUE(is);
  }
  EXPECT_EQ(text(other.composite), composite);
  EXPECT_EQ(other.composite.rhCurve().size(), run.composite.plCurve().size());
  std::istringstream cut(composite.substr(0, composite.size() - 40));
  CurveRun third(law, square, 33);
  std::string const before = text(third.composite);
  third.composite.extract(cut);
  EXPECT_TRUE(cut.fail());
  EXPECT_EQ(text(third.composite), before);
}

// The Matlab matrix is named by family and sense: Slow gives "fam_slow_",
// every other family "fam_fast_"; Forward "sense_forw_", every other sense
// "sense_backw_".
TEST(FundamentalCurveText, MatlabNames) {
  struct Case {
    Family family;
    Sense sense;
    char const* name;
  };
  for (Case c : {Case{Family::Slow, Sense::Forward, "fam_slow_sense_forw_rarefaction"},
                 Case{Family::Slow, Sense::Backward, "fam_slow_sense_backw_rarefaction"},
                 Case{Family::Fast, Sense::Forward, "fam_fast_sense_forw_rarefaction"},
                 Case{Family::Fast, Sense::Backward, "fam_fast_sense_backw_rarefaction"},
                 Case{Family::Transitional, Sense::Both, "fam_fast_sense_backw_rarefaction"}}) {
    EXPECT_EQ(RarefactionCurve<2>::matlabPrefix(c.family, c.sense) + "rarefaction", c.name);
  }
  StyleGuard guard;
  AnalyticLaw law;
  CurveRun run(law, square, 33);
  run.rarefaction.make();
  Makeable::outputStyle() = OutputStyle::MatlabData;
  std::string const data = text(run.rarefaction);
  EXPECT_EQ(data.rfind("refState = [0.2 0.3];\nfam_slow_sense_forw_rarefaction = [0.2 0.3 0.4\n", 0), 0U) << data;
  EXPECT_EQ(data.find("plot"), std::string::npos);
  Makeable::outputStyle() = OutputStyle::MatlabProgram;
  EXPECT_NE(text(run.rarefaction).find("plot3(fam_slow_sense_forw_rarefaction(:, 1), "), std::string::npos);
}

// The shock curve's Matlab form: one line per segment with both speeds
// satisfying the jump condition, after the cumulative segment counts.
TEST(ShockCurveMatlab, CumulativeLineAndSegments) {
  AnalyticLaw law;
  CurveRun run(law, square, 65);
  run.shock.make();
  std::ostringstream os;
  run.shock.insertMatlab(os);
  ShockMatlab const m(os.str());
  ASSERT_EQ(m.header.size(), 4U);
  EXPECT_EQ(m.header[0], "Shock:");
  EXPECT_EQ(m.header[1], "%% ShockCurve InputPoint: 0.2 0.3");
  EXPECT_EQ(m.header[2], "%% Resolution: 65 65, Direction: Forward, Family: Slow");
  ASSERT_EQ(m.cumulative.size(), run.shock.curve().size() + 1);
  std::size_t expected = 0;
  auto c = m.cumulative.begin();
  EXPECT_EQ(*c++, 0U);
  for (auto const& l : run.shock.curve()) {
    expected += l.size() - 1;
    EXPECT_EQ(*c++, expected);
  }
  for (auto const& r : m.rows) {
    V2 const a = vec(r[0], r[1]), b = vec(r[2], r[3]);
    for (auto [U, s] : {std::pair(a, r[4]), std::pair(b, r[5])}) {
      if (norm(U - run.refState) < 0.05) continue;
      double rh = 0;
      rhResidual(law, run.refState, U, &rh);
      // Six digits are written.
      EXPECT_NEAR(s, rh, 1e-5);
    }
    // The characteristic speeds 2p and 2q at both states.
    EXPECT_NEAR(r[6] + r[7] + r[8] + r[9], 2 * (p(a) + q(a) + p(b) + q(b)), 1e-5);
  }
  EXPECT_EQ(m.rows.size(), expected);
}

// Orientation by shock speeds: speeds 3, 2, 1 stay for Forward, are
// reversed for Backward; speeds 1, 2, 3 the other way round; for any other
// sense every polyline is reversed.
TEST(ShockCurve, OrientsPolylinesBySpeed) {
  struct Case {
    Sense sense;
    std::vector<double> speeds;
    std::vector<double> oriented;
  };
  for (Case const& c : {Case{Sense::Forward, {3, 2, 1}, {3, 2, 1}}, Case{Sense::Backward, {3, 2, 1}, {1, 2, 3}},
                        Case{Sense::Forward, {1, 2, 3}, {3, 2, 1}}, Case{Sense::Backward, {1, 2, 3}, {1, 2, 3}},
                        Case{Sense::Both, {3, 2, 1}, {1, 2, 3}}, Case{Sense::Both, {1, 2, 3}, {3, 2, 1}},
                        Case{Sense::Forward, {2, 5, 2}, {2, 5, 2}}}) {
    std::list<std::list<ClassPoint<2>>> lines(1);
    for (double s : c.speeds) lines.front().emplace_back(vec(0, 0), s);
    ShockCurve<2>::orient(lines, c.sense, [](ClassPoint<2> const& p) { return p.shockSpeed_; });
    std::vector<double> got;
    for (auto const& p : lines.front()) got.push_back(p.shockSpeed_);
    EXPECT_EQ(got, c.oriented) << static_cast<int>(c.sense);
  }
}
