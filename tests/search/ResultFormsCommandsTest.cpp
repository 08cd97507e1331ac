// Result commands of the application checked through command lines on the
// three-phase law: the convergence checks of the law's fields, the change
// point consult, the shock-wave choice and its replay, and the correspondences
// of the rarefaction extension and of the wave curve. Each is checked against what it computes (orders of
// difference rules, the Rankine-Hugoniot relation, sonic shocks), not
// against its own printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRun.h"
#include "StreamCapture.h"
#include "TestVectors.h"
#include "app/ZUL.h"
#include "numerics/basics/EigenProblem.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

std::string pointText(V const& x) {
  std::ostringstream os;
  os << x[0] << ' ' << x[1];
  return os.str();
}

class ResultFormsCommands : public ::testing::Test {
protected:
  static void SetUpTestSuite() { inprocess::sharedRun(); }
  static ZUL& zul() { return inprocess::sharedRun().zul; }
  static std::string run(std::string const& lines) { return inprocess::run(lines); }

  // |(G(U) - G(U0)) x (F(U) - F(U0))|, zero on the Hugoniot locus of U0.
  static double rhResidual(V const& U0, V const& U) {
    V G0, F0, G, F;
    accumulationAndFlux(zul().consLaw, U0, G0, F0);
    accumulationAndFlux(zul().consLaw, U, G, F);
    V const dG = G - G0, dF = F - F0;
    return std::abs(dG[0] * dF[1] - dG[1] * dF[0]);
  }
  // The characteristic speeds at U, slow then fast.
  static std::vector<double> speeds(V const& U) {
    ConsLaw<2>::DVec G, F;
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians h1, h2;
    zul().consLaw.evaluate(G, DG, h1, F, DF, h2, U, 1);
    std::array<Eigenvalue, 2> ev;
    EigenProblem<2>().find_eigenvalues(DF, DG, ev);
    std::vector<double> s;
    for (auto const& e : ev) s.push_back(e.real);
    std::sort(s.begin(), s.end());
    return s;
  }
};

// With the fourth-order rule the error of a first derivative falls by 16
// when the step halves: the ratios E(h)/E(h/2) and E(h/2)/E(h/4) tell the
// order, at a point and averaged over the grid.
TEST_F(ResultFormsCommands, ConsLawConvergenceShowsTheRulesOrderAtAPointAndOverTheGrid) {
  for (std::string const line : {"Conv. Test Step Size: 2 0.05 0.05", "Derivative Order: 0", "Field Mode: Flux",
                                 "Matrix Entry: (1,2)"})
    EXPECT_EQ(run(line), "") << line;
  EXPECT_EQ(run("ConsLaw Convergence at point: 0.3 0.25"), "");
  EXPECT_EQ(zul().pointTester.testPoint(), vec(0.3, 0.25));
  auto const& r = zul().pointTester.results();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_GT(r[2][0], 1e-12);  // above rounding, so the ratios tell the order
  EXPECT_NEAR(r[3][0], 16.0, 2.0) << r[0][0] << ' ' << r[1][0] << ' ' << r[2][0];
  EXPECT_NEAR(r[4][0], 16.0, 2.0);

  // The tester follows the settings: the accumulation of the three-phase
  // law is the identity, whose differences are exact up to rounding.
  EXPECT_EQ(run("Field Mode: Accumulation\nConsLaw Convergence at provided point"), "");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_LT(r[0][0], 1e-9);

  EXPECT_EQ(run("Field Mode: Flux\nConsLaw Convergence on Grid"), "");
  auto const& g = zul().gridTester.results();
  ASSERT_EQ(g.size(), 5u);
  EXPECT_GT(g[0][0], g[1][0]);
  EXPECT_GT(g[1][0], g[2][0]);
  EXPECT_GT(g[3][0], 8.0);  // at least third order on average over the nodes
}

// The error of one entry at the Guess point, at step h and at h/2: the
// fourth-order rule's errors stand in the ratio 16.
TEST_F(ResultFormsCommands, ShowConsLawErrorIsTheRulesErrorAtTheGuessPoint) {
  EXPECT_EQ(run("Field Mode: Flux\nDerivative Order: 0\nMatrix Entry: (2,1)\nConv. Test Step Size: 2 0.05 0.05"),
            "");
  EXPECT_EQ(run("Show ConsLaw Error at point: 0.35 0.2"), "");
  EXPECT_EQ(zul().clickPoint, vec(0.35, 0.2));
  double const coarse = zul().showError.error();
  EXPECT_EQ(run("Conv. Test Step Size: 2 0.025 0.025\nShow ConsLaw Error at provided point"), "");
  double const fine = zul().showError.error();
  EXPECT_GT(fine, 1e-13);
  EXPECT_NEAR(coarse / fine, 16.0, 2.0);
}

// The consult snaps the pick to a change point of the classified locus:
// a point of the locus where the viscous-sign type changes.
TEST_F(ResultFormsCommands, ChangePointTypeNamesTheTypeAtAChangePointOfTheLocus) {
  EXPECT_EQ(run("Calculation Mode: General\nHugoniot at point: 0.2 0.3"), "");
  auto const& curves = zul().hugoniotCurves.selected();
  for (V const& pick : {vec(0.3, 0.3), vec(0.15, 0.5)}) {
    EXPECT_EQ(run("Change Point Type at points: " + pointText(pick) + " 0.9 0.9"), "");
    ClassPoint<2> const& c = zul().closestChangePointConsult.closest().changePoint();
    EXPECT_LT(rhResidual(vec(0.2, 0.3), c.coords_), 1e-4) << pointText(pick);
    // Both types meet near it on the locus.
    std::set<ViscSignsType> near;
    for (auto const& line : curves)
      for (auto const& p : line)
        if (norm(p.coords_ - c.coords_) < 0.03) near.insert(p.viscSignsType_);
    EXPECT_GE(near.size(), 2u) << pointText(pick);
  }
  EXPECT_EQ(run("Calculation Mode: Model"), "");
}

// "Shock Wave at point" replays a click of "Shock Wave": the shock of the
// locus of "RefState" nearest to the point becomes the reference shock; it
// neither moves "RefState" nor draws or stores another locus.
TEST_F(ResultFormsCommands, ShockWaveAtPointChoosesTheShockAndMakesNoLocus) {
  EXPECT_EQ(run("Hugoniot at point: 0.2 0.3"), "");
  std::vector<std::string> keys;
  std::string err;
  keys = inprocess::addedKeys([&] { err = run("Shock Wave at point: 0.35 0.25"); });
  EXPECT_EQ(err, "");
  for (auto const& k : keys) EXPECT_EQ(k.find("Hugoniot"), std::string::npos) << k;
  EXPECT_EQ(zul().refState.value_, vec(0.2, 0.3));
  EXPECT_EQ(zul().clickPoint, vec(0.35, 0.25));
  ShockWave<2> const& W = zul().refShockWave;
  EXPECT_EQ(W.refState_, vec(0.2, 0.3));
  EXPECT_LT(rhResidual(W.refState_, W.oppState_), 1e-4);
  EXPECT_LT(norm(W.oppState_ - vec(0.35, 0.25)), 0.2);
  V const opp = W.oppState_;
  EXPECT_EQ(run("Shock Wave at provided point"), "");
  EXPECT_EQ(zul().refShockWave.oppState_, opp);
}

// A correspondence of the rarefaction extension publishes the shock from a
// state of the rarefaction curve to its extension state: a shock whose speed
// is the family's characteristic speed at the rarefaction's end of it.
TEST_F(ResultFormsCommands, ARarefactionExtensionCorrespondencePublishesASonicShock) {
  EXPECT_EQ(run("Family: Slow\nRarefaction Curve Extension at point: 0.15 0.15"), "");
  auto const& lines = zul().rarefactionExtensionClassified.plCurve();
  std::size_t n = 0;
  for (auto const& l : lines) n += l.size();
  ASSERT_GT(n, 0u) << "no extension to correspond";
  // A guess at the first state of a pair in the middle of the extension.
  auto const& line = lines.front();
  auto const& pair = *std::next(line.begin(), static_cast<long>(line.size() / 2));
  V const guess = vec(pair.coords_[0], pair.coords_[1]);
  EXPECT_EQ(run("Rarefaction Curve Extension Correspondence at point: " + pointText(guess)), "");
  ShockWave<2> const& W = zul().refShockWave;
  EXPECT_LT(rhResidual(W.refState_, W.oppState_), 1e-4);
  double const s = W.shockSpeed_;
  std::vector<double> const a = speeds(W.refState_), b = speeds(W.oppState_);
  double const sonic = std::min({std::abs(s - a[0]), std::abs(s - a[1]), std::abs(s - b[0]), std::abs(s - b[1])});
  EXPECT_LT(sonic, 1e-3 * std::max(1.0, std::abs(s))) << "speed " << s;
  // Its two compounds follow the same shock.
  for (std::string const name : {"Flow", "Invariant Manifolds"}) {
    EXPECT_EQ(run("Rarefaction Curve Extension " + name + " Correspondence at point: " + pointText(guess)), "") << name;
    EXPECT_EQ(zul().refShockWave.oppState_, W.oppState_) << name;
  }
  EXPECT_EQ(run("Rarefaction Curve Extension Classification at points: " + pointText(guess) + " 0.9 0.9"), "");
}

// The replay forms of a pick on the wave curve: "at point" only sets
// "RefState"; "at speed" sets `speed` and makes with "Set System Via Shock
// Speed" on during the make, and the flag is off again afterwards.
TEST_F(ResultFormsCommands, WaveCurveCorrespondencesReplayTheirPointAndSpeed) {
  for (std::string const name : {"Wave Curve Flow Correspondence", "Wave Curve Invariant Manifolds Correspondence",
                                 "Wave Curve InvManCorrespondence"}) {
    zul().setSystemViaShockSpeed.value_ = false;
    EXPECT_EQ(run(name + " at point: 0.25 0.35"), "") << name;
    EXPECT_EQ(zul().refState.value_, vec(0.25, 0.35)) << name;
    std::string const err = run(name + " at speed: 1.25");
    EXPECT_EQ(err.find("unrecognized"), std::string::npos) << name << ": " << err;
    EXPECT_EQ(zul().speed, 1.25) << name;
    EXPECT_FALSE(zul().setSystemViaShockSpeed.value_) << name;
  }
  // The equilibria made at the speed given belong to the state and speed:
  // the state itself is one of them.
  EXPECT_EQ(run("Wave Curve Invariant Manifolds Correspondence at speed: 0.8"), "");
  EXPECT_EQ(zul().refState.value_, vec(0.25, 0.35));
}

// A result that finds nothing says so when its line keeps it (the store of
// a command or a click), and passes over it in silence at every step of a
// drag, whose stores keep nothing: here from a reference state outside the
// domain, and without transitional samples.
TEST_F(ResultFormsCommands, AnEmptyResultWarnsWhenKeptAndADragPassesOverItInSilence) {
  struct Case {
    char const* name;
    Result& result;
    char const* warning;
  };
  Case const cases[] = {
      {"shock curve", zul().shockCurve,
       "WARNING: ShockCurve<N>::store(): the shock curve of -0.99 0.99 has no states in the work area\n"},
      {"profile orbit", zul().profileOrbit,
       "WARNING: ProfileOrbit<N>::store(): the shock's refState -0.99 0.99 lies outside the domain\n"},
      {"invariant manifolds at a speed", zul().stateEquilibriaInvariantManifolds,
       "WARNING: InvariantManifolds<N>::store(): no invariant manifold starts inside the domain\n"},
      {"transitional correspondence", zul().transitionalCorrespondence,
       "WARNING: TransitionalCorrespondence<N>::store(): there are no transitional map points\n"},
  };
  V const refState = zul().refState.value_;
  V const orbitPoint = zul().orbitPoint;
  zul().refState.value_ = vec(-0.99, 0.99);
  zul().orbitPoint = vec(0.2, 0.3);
  ASSERT_TRUE(zul().transMapPoints.empty() && zul().transMapPointLines.empty());
  {
    // The equilibria at a speed are searched on the current locus, which
    // is whatever the last locus command made: make it this state's own,
    // empty since the state lies outside the domain.
    StreamCapture quiet(std::cerr);
    zul().hugoniot.make();
    zul().modelHugoniot.make();
  }
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    StreamCapture err(std::cerr);
    c.result.make();
    c.result.store(false);
    EXPECT_EQ(err.take(), "");
    c.result.store(true);
    EXPECT_EQ(err.take(), c.warning);
  }
  zul().refState.value_ = refState;
  zul().orbitPoint = orbitPoint;
}

}  // namespace
