// The shock picked on a Hugoniot locus and the classified locus made by
// name, on the analytic law (c = 0: the locus of U0 is the three lines
// u = u0, u + v = u0 + v0 and v = -v0).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "HugoniotFixtures.h"
#include "results/CurrentStateSpeed.h"
#include "results/Factory.h"
#include "results/CalcModeSelectorResult.h"
#include "results/UnrecognizedResult.h"
#include "search/ShockWaveChoice.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "loci/StandaloneHugoniot.h"

using namespace hugoniot_test;

namespace {

// Distance of U to the nearest of the three lines of U0.
double offLocus(V2 const& U0, V2 const& U) {
  return std::min({std::abs(U[0] - U0[0]), std::abs(U[0] + U[1] - U0[0] - U0[1]) / std::sqrt(2.0),
                   std::abs(U[1] + U0[1])});
}

// Over the points farther than `near` from U0 (where the three lines cross
// and a contour cell may hold any of them).
double worstOffLocus(V2 const& U0, Hugoniot<2> const& h, double near, std::size_t& count) {
  double worst = 0.0;
  count = 0;
  for (auto const& line : h.plCurve())
    for (auto const& p : line) {
      if (norm(p.coords_ - U0) < near) continue;
      worst = std::max(worst, offLocus(U0, p.coords_));
      ++count;
    }
  return worst;
}

// The registry of a run: the contour locus made by name and the "Hugoniot"
// over it.
struct Registry {
  explicit Registry(LocusSetup& s) {
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", s.law, s.values,
                                                             s.parallelMode, s.algorithm);
    factory.enroll<StandaloneHugoniot<2>>("Hugoniot", factory, calcMode, s.law, s.scales, s.grid, s.attributes,
                                          s.projection, s.interval);
  }
  FactoryShared<Result, UnrecognizedResult> factory;
  CalcMode calcMode = CalcMode::General;
};

}  // namespace

// A fresh product computes the locus of (0, 0) with sense Forward; the
// state and sense written next are those of the next make.
TEST(StandaloneHugoniot, FreshMakesTheLocusOfTheOriginThenTheStateWritten) {
  AnalyticLaw law;
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  Registry r(s);
  auto h = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(r.factory.create("Hugoniot"));
  ASSERT_TRUE(h);
  h->make();
  // Linear interpolation in cells of side h: O(h^2) off the lines; a locus
  // of another state would be O(1) off.
  double const step = 2.0 / 64;
  std::size_t count = 0;
  EXPECT_LT(worstOffLocus(vec(0, 0), *h, 3 * step, count), step * step);
  EXPECT_GT(count, 50U);
  EXPECT_EQ(norm(h->refState()), 0.0);
  EXPECT_EQ(h->sense(), Sense::Forward);

  V2 const U0 = vec(0.2, 0.3);
  h->setRefState(U0);
  h->setSense(Sense::Backward);
  h->make();
  EXPECT_LT(worstOffLocus(U0, *h, 3 * step, count), step * step);
  EXPECT_GT(count, 50U);
  EXPECT_EQ(norm(h->refState() - U0), 0.0);
  EXPECT_EQ(h->sense(), Sense::Backward);
  // store records nothing: the current state is not touched.
  CurrentStateSpeed<2>::unsetState("test");
  h->store(true);
  EXPECT_FALSE(CurrentStateSpeed<2>::isStateSet_());
}

// The choice searches the locus of the mode its selector made last: the
// shock runs from that locus's reference state to its point nearest to the
// guess, and the target receives it; store publishes its far state and
// speed.
TEST(ShockWaveChoice, PicksTheNearestPointOfTheLocusOfTheModeInUse) {
  AnalyticLaw law;
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 65);
  LocusSetup general(law, grid);
  LocusSetup model(law, grid);
  general.refState = vec(0.2, 0.3);
  model.refState = vec(-0.4, 0.1);
  CalcMode mode = CalcMode::General;
  CalcModeSelectorResult<Hugoniot<2>> selector(general.hugoniot, model.hugoniot, mode);
  V2 guess = vec(0.5, 0.05);
  Family family = Family::Fast;
  Sense sense = Sense::Forward;
  ShockWave<2> target;
  ShockWaveChoice<2> choice(law, general.scales, selector, guess, family, sense, target);

  struct Case {
    CalcMode mode;
    V2 ref;
    V2 expected;  // the nearest point of the three lines
  };
  // (0.5, 0.05) is nearest to u + v = 0.5 at (0.475, 0.025) for (0.2, 0.3);
  // for (-0.4, 0.1) it is nearest to v = -0.1 at (0.5, -0.1).
  Case const cases[] = {{CalcMode::General, vec(0.2, 0.3), vec(0.475, 0.025)},
                        {CalcMode::Model, vec(-0.4, 0.1), vec(0.5, -0.1)}};
  for (Case const& c : cases) {
    mode = c.mode;
    selector.make();
    choice.make();
    EXPECT_EQ(norm(choice.refState() - c.ref), 0.0);
    EXPECT_LT(norm(choice.foundPoint() - c.expected), 1e-9) << choice.foundPoint();
    EXPECT_EQ(norm(target.refState_ - c.ref), 0.0);
    EXPECT_EQ(norm(target.oppState_ - choice.foundPoint()), 0.0);
    EXPECT_EQ(target.sense_, Sense::Forward);
    double speed = 0.0;
    EXPECT_LT(rhResidual(law, c.ref, target.oppState_, &speed), 1e-9);
    EXPECT_NEAR(target.shockSpeed_, speed, 1e-9);
    choice.store(false);
    EXPECT_EQ(norm(CurrentStateSpeed<2>::currentStateSpeed().state_ - target.oppState_), 0.0);
    EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, target.shockSpeed_);
  }
}

// An unclassified locus never made is empty: the search warns and the
// shock is built from the guess as its far state (which the shock's own
// completion moves onto the locus).
TEST(ShockWaveChoice, OnAnEmptyLocusTheGuessIsTheFarState) {
  AnalyticLaw law;
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  CalcMode mode = CalcMode::General;
  CalcModeSelectorResult<UnclassifiedHugoniot<2>> selector(s.contour, s.contour, mode);
  V2 guess = vec(0.4, -0.2);
  Family family = Family::Slow;
  Sense sense = Sense::Backward;
  ShockWave<2> target;
  ShockWaveChoice<2> choice(law, s.scales, selector, guess, family, sense, target);
  std::string const err = captureStderr([&] { choice.make(); });
  EXPECT_NE(err.find("curve is empty"), std::string::npos) << err;
  EXPECT_EQ(norm(choice.foundPoint() - guess), 0.0);
  EXPECT_EQ(norm(target.refState_ - s.refState), 0.0);
  EXPECT_LT(offLocus(s.refState, target.oppState_), 1e-8) << target.oppState_;
  EXPECT_EQ(target.sense_, Sense::Backward);

  // Made, the same choice finds the locus point nearest to the guess.
  // (0.4, -0.2) is nearest to u + v = 0.1 at (0.35, -0.25).
  s.refState = vec(0.1, 0.0);
  selector.make();
  choice.make();
  EXPECT_LT(norm(choice.foundPoint() - vec(0.35, -0.25)), 1e-9) << choice.foundPoint();
  EXPECT_EQ(norm(target.oppState_ - choice.foundPoint()), 0.0);
}
