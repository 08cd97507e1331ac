// The fundamental curves of the three-phase law on its triangle of
// saturations: rarefaction tangents are the family's eigenvectors with the
// speeds monotone in the sense, the integral curve is both halves,
// shock-curve points satisfy the jump condition and Lax's inequalities in
// the orientation of the sense, and composite points are shocks from a
// rarefaction state at its characteristic speed.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CurvesFixtures.h"
#include "TamsinConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

using namespace curves_test;
using hugoniot_test::rhResidual;
using VecMat::norm;

namespace {

Domain<2> const triangle(vec(0, 0), vec(1, 1), Shape::Triangular);

struct ThreePhase : TamsinConsLaw {
  ThreePhase() { hugoniot_test::plainThreePhase(*this); }
};

// The speeds of both families at U.
std::array<double, 2> speeds(ConsLaw<2> const& law, V2 const& U) {
  EigenvaluesExpression<2> e(law);
  e.setUp(law.viscosityMatrixType());
  Eigenvalue s0, s1;
  e.get(U, s0, Family::Slow);
  e.get(U, s1, Family::Fast);
  return {s0.real, s1.real};
}

}  // namespace

TEST(ThreePhaseCurves, RarefactionTangentsAreEigenvectorsAndSpeedsAreMonotone) {
  ThreePhase law;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward}) {
      CurveRun run(law, triangle, 65);
      run.refState = vec(0.2, 0.3);
      run.family = family;
      run.sense = sense;
      run.rarefaction.make();
      auto const& states = run.rarefaction.states();
      ASSERT_GT(states.size(), 5U) << static_cast<int>(family) << static_cast<int>(sense);
      EigenvaluesExpression<2> e(law);
      e.setUp(law.viscosityMatrixType());
      auto s = run.rarefaction.speeds().begin();
      for (std::size_t i = 0; i + 1 < states.size(); ++i, ++s) {
        V2 const chord = states[i + 1] - states[i];
        V2 const mid = 0.5 * (states[i + 1] + states[i]);
        Eigenpair<2> ep;
        e.get(mid, ep, family);
        // The chord is parallel to the eigenvector at its midpoint up to
        // the square of its length.
        double const cross = chord[0] * ep.rightReal[1] - chord[1] * ep.rightReal[0];
        EXPECT_LT(std::abs(cross) / norm(ep.rightReal), 10 * chord * chord + 1e-9) << i;
        // The last point is the crossing with the obstacle; the speed
        // recorded there is that of the step beyond it.
        if (i + 2 == states.size()) break;
        if (sense == Sense::Forward)
          EXPECT_GE(*std::next(s), *s - 1e-12) << i;
        else
          EXPECT_LE(*std::next(s), *s + 1e-12) << i;
      }
    }
}

TEST(ThreePhaseCurves, IntegralCurveIsBothHalves) {
  ThreePhase law;
  CurveRun run(law, triangle, 65);
  run.family = Family::Fast;
  run.integral.make();
  // The halves do not stop at the inflection locus.
  run.flag = false;
  run.sense = Sense::Forward;
  run.rarefaction.make();
  EXPECT_EQ(run.integral.forwardStates(), run.rarefaction.states());
  run.sense = Sense::Backward;
  run.rarefaction.make();
  EXPECT_EQ(run.integral.backwardStates(), run.rarefaction.states());
}

// Slow Lax shocks: with L the left and R the right state (the reference
// state is L for Forward, R for Backward), lambda1(R) < s < lambda1(L) and
// s < lambda2(R), up to the tolerance of the contour.
TEST(ThreePhaseCurves, ShockCurvePointsAreLaxShocksOfTheFamily) {
  ThreePhase law;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward}) {
      CurveRun run(law, triangle, 129);
      run.family = family;
      run.sense = sense;
      run.shock.make();
      std::size_t count = 0;
      for (auto const& line : run.shock.curve()) {
        expectOriented(line, sense);
        for (auto const& pt : line) {
          V2 const& U = pt.coords_;
          if (norm(U - run.refState) < 0.02) continue;
          double s = 0;
          EXPECT_LT(rhResidual(law, run.refState, U, &s), 1e-4) << U;
          EXPECT_NEAR(s, pt.shockSpeed_, 1e-3) << U;
          V2 const& L = sense == Sense::Forward ? run.refState : U;
          V2 const& R = sense == Sense::Forward ? U : run.refState;
          auto const l = speeds(law, L);
          auto const r = speeds(law, R);
          double const tol = 1e-2;
          if (family == Family::Slow) {
            EXPECT_LT(r[0], s + tol) << U;
            EXPECT_LT(s, l[0] + tol) << U;
            EXPECT_LT(s, r[1] + tol) << U;
          } else {
            EXPECT_LT(r[1], s + tol) << U;
            EXPECT_LT(s, l[1] + tol) << U;
            EXPECT_LT(l[0], s + tol) << U;
          }
          ++count;
        }
      }
      EXPECT_GT(count, 10U) << int(family) << int(sense);
    }
}

TEST(ThreePhaseCurves, CompositePointsAreSonicShocksFromTheRarefaction) {
  ThreePhase law;
  std::size_t total = 0;
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward})
      for (V2 start : {vec(0.2, 0.3), vec(0.1, 0.1), vec(0.6, 0.2), vec(0.2, 0.6)}) {
        CurveRun run(law, triangle, 65);
        run.refState = start;
        run.family = family;
        run.sense = sense;
        run.rarefaction.make();
        run.composite.make();
        std::size_t n = 0;
        for (auto const& line : run.composite.plCurve())
          for (auto const& pt : line) {
            V2 const L = vec(pt.coords_[0], pt.coords_[1]);
            V2 const R = vec(pt.coords_[2], pt.coords_[3]);
            V2 const& rarefactionState = sense == Sense::Forward ? L : R;
            double s = 0;
            if (norm(R - L) > 1e-2) {
              EXPECT_LT(rhResidual(law, L, R, &s), 1e-3);
              EXPECT_NEAR(s, pt.shockSpeed_, 1e-3);
            }
            EXPECT_NEAR(speeds(law, rarefactionState)[family == Family::Slow ? 0 : 1], pt.shockSpeed_, 1e-2);
            ++n;
          }
        total += n;
      }
  EXPECT_GT(total, 10U);
}

// A composite curve with components (one of them started by the
// inflection point where the rarefaction stops): written, read into
// another curve and written again, one text.
TEST(ThreePhaseCurves, CompositeTextRoundTrips) {
  ThreePhase law;
  CurveRun run(law, triangle, 65);
  run.rarefaction.make();
  run.composite.make();
  ASSERT_FALSE(run.composite.plCurve().empty());
  std::ostringstream os;
  run.composite.insert(os);
  CurveRun other(law, triangle, 65);
  std::istringstream is(os.str());
  other.composite.extract(is);
  ASSERT_TRUE(is);
  std::ostringstream again;
  other.composite.insert(again);
  EXPECT_EQ(again.str(), os.str());
  EXPECT_EQ(other.composite.rhCurve().size(), run.composite.plCurve().size());
}
