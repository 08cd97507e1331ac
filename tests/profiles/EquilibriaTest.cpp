// Equilibria of the viscous-profile field on computed Hugoniot loci, known
// exactly for the logistic test law.
#include <omp.h>

#include <list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "TamsinConsLaw.h"
#include "results/CurrentStateSpeed.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/Equilibria.h"
#include "orbits/ProfileODEJet.h"

using namespace profiletest;

namespace {

using Lines = std::list<std::list<ConsPoint<2>>>;

ConsPoint<2> point(double u, double v) {
  ConsPoint<2> p;
  p.coords_ = v2(u, v);
  return p;
}

// The Hugoniot locus of U- for the test law (c = k = 0): the lines u = u-,
// v = v- and u + u- = v + v-, sampled every h over [-0.5, 1.5].
Lines testLawLocus(V2 const& ref, double h) {
  Lines lines(3);
  auto it = lines.begin();
  std::list<ConsPoint<2>>& vertical = *it++;
  std::list<ConsPoint<2>>& horizontal = *it++;
  std::list<ConsPoint<2>>& diagonal = *it;
  for (double t = -0.5; t <= 1.5 + 1e-12; t += h) {
    vertical.push_back(point(ref[0], t));
    horizontal.push_back(point(t, ref[1]));
    diagonal.push_back(point(t, t + ref[1] - ref[0]));
  }
  return lines;
}

// Which exact equilibria the list holds, each within tol, reference first.
void expectRectangle(std::vector<V2> const& found, V2 const& ref, double s, double tol) {
  ASSERT_EQ(found.size(), 4u) << testing::PrintToString(found);
  EXPECT_TRUE(near(found[0], ref, 0.0));
  std::vector<V2> const exact = {v2(2 * s - ref[0], ref[1]), v2(ref[0], 2 * s - ref[1]),
                                 v2(2 * s - ref[0], 2 * s - ref[1])};
  for (V2 const& e : exact) {
    int hits = 0;
    for (std::size_t i = 1; i < found.size(); ++i) hits += near(found[i], e, tol);
    EXPECT_EQ(hits, 1) << "equilibrium " << e << " found " << found[1] << "; " << found[2] << "; " << found[3];
  }
}

TEST(Equilibria, OnAGivenLocusAreTheRectangleCornersToNewtonAccuracy) {
  ProfileLaw law;
  Domain<2> box(v2(-0.5, -0.5), v2(1.5, 1.5), Shape::Rectangular);
  Grid<2> grid(box, VecMat::makeVector(100ul, 100ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  Lines general = testLawLocus(ref, 0.013), model;
  CalcMode mode = CalcMode::General;
  CalcModeSelector<Lines> curves{general, model, mode};
  std::vector<ConsPoint<2>> out;
  Equilibria<2, ConsPoint<2>> equilibria(law, scales, curves, ref, speed, out);
  equilibria.make();
  std::vector<V2> found;
  for (auto const& p : out) found.push_back(p.coords_);
  expectRectangle(found, ref, speed, 1e-6);
  // The mode Model searches the model's curves even when the general ones
  // exist: here none, so only the reference state.
  mode = CalcMode::Model;
  equilibria.make();
  EXPECT_EQ(out.size(), 1u);
}

TEST(Equilibria, StoreSetsTheReferenceStateOnlyWhenAnotherEquilibriumExists) {
  CurrentStateSpeed<2>::init({"u", "v"});
  ProfileLaw law;
  Domain<2> box(v2(-0.5, -0.5), v2(1.5, 1.5), Shape::Rectangular);
  Grid<2> grid(box, VecMat::makeVector(100ul, 100ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  Lines general = testLawLocus(ref, 0.013), empty;
  CalcMode mode = CalcMode::General;
  CalcModeSelector<Lines> curves{general, empty, mode};
  std::vector<ConsPoint<2>> out;
  Equilibria<2, ConsPoint<2>> equilibria(law, scales, curves, ref, speed, out);
  equilibria.make();
  equilibria.store(true);
  EXPECT_TRUE(CurrentStateSpeed<2>::isStateSet_());
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, 0.5);
  mode = CalcMode::Model;
  equilibria.make();
  equilibria.store(true);
  EXPECT_FALSE(CurrentStateSpeed<2>::isStateSet_());
}

class StandaloneEquilibriaModes : public testing::TestWithParam<CalcMode> {};

TEST_P(StandaloneEquilibriaModes, ContourTheirOwnLocusOfTheTestLaw) {
  ProfileLaw law;
  // 100 nodes: the lines of the locus fall between grid lines.
  ProfileSetup s(law, -0.5, 1.5, 100);
  s.registry.calcMode = GetParam();
  auto eq = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(s.registry.factory.create("Equilibria"));
  ASSERT_TRUE(eq);
  eq->StandaloneEquilibria_pbase<2>::refState = v2(0.0, 0.2);
  eq->StandaloneEquilibria_pbase<2>::speed = 0.5;
  eq->make();
  std::vector<V2> found;
  for (auto const& p : eq->equilibria) found.push_back(p.coords_);
  expectRectangle(found, v2(0.0, 0.2), 0.5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(BothModes, StandaloneEquilibriaModes, testing::Values(CalcMode::General, CalcMode::Model));

TEST(StandaloneEquilibria, ThreePhaseEquilibriaHaveTheShockSpeed) {
  TamsinConsLaw law;
  ProfileSetup s(law, 0.0, 1.0, 129, Shape::Triangular);
  auto eq = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(s.registry.factory.create("Equilibria"));
  ASSERT_TRUE(eq);
  V2 const ref = v2(0.2, 0.3);
  // The speed of a shock to a state of the locus, so that the list holds
  // at least that state.
  eq->StandaloneEquilibria_pbase<2>::refState = ref;
  eq->StandaloneEquilibria_pbase<2>::speed = 0.0;
  eq->make();
  V2 G0, F0, G1, F1;
  accumulationAndFlux(law, ref, G0, F0);
  accumulationAndFlux(law, v2(0.5, 0.3), G1, F1);
  double const s0 = ShockExpression<2>::get(G0, G1, F0, F1);
  eq->StandaloneEquilibria_pbase<2>::speed = s0;
  eq->make();
  ASSERT_GE(eq->equilibria.size(), 2u);
  EXPECT_TRUE(near(eq->equilibria.front().coords_, ref, 0.0));
  ViscosityMatrixType type = ViscosityMatrixType::Identity;
  AdjugateChoice choice = AdjugateChoice::UseInverse;
  V2 refCopy = ref;
  double speedCopy = s0;
  ProfileODEJet<2> jet(law, refCopy, speedCopy, type, choice);
  jet.init(false);
  for (std::size_t i = 1; i < eq->equilibria.size(); ++i) {
    V2 const U = eq->equilibria[i].coords_;
    accumulationAndFlux(law, U, G1, F1);
    EXPECT_NEAR(ShockExpression<2>::get(G0, G1, F0, F1), s0, 1e-5) << U;
    V2 f;
    jet.evaluate(f, U);
    EXPECT_LT(VecMat::norm(f), 1e-6) << U;
  }
}

// A list asked for again after lists of other states is the first one bit
// for bit; after a change of the law's parameters the same state and speed
// give the list of the changed law.
TEST(StandaloneEquilibria, AListAskedForAgainIsTheFirstUnlessTheLawChanged) {
  TamsinConsLaw law;
  ProfileSetup s(law, 0.0, 1.0, 129, Shape::Triangular);
  V2 const ref = v2(0.2, 0.3);
  V2 G0, F0, G1, F1;
  accumulationAndFlux(law, ref, G0, F0);
  accumulationAndFlux(law, v2(0.5, 0.3), G1, F1);
  double const s0 = ShockExpression<2>::get(G0, G1, F0, F1);
  auto list = [&](V2 const& state, double speed) {
    auto eq = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(s.registry.factory.create("Equilibria"));
    eq->StandaloneEquilibria_pbase<2>::refState = state;
    eq->StandaloneEquilibria_pbase<2>::speed = speed;
    eq->make();
    std::vector<V2> found;
    for (auto const& p : eq->equilibria) found.push_back(p.coords_);
    return found;
  };
  std::vector<V2> const first = list(ref, s0);
  ASSERT_GE(first.size(), 2u);
  for (int i = 0; i < 6; ++i) list(v2(0.1 + 0.05 * i, 0.2), s0);
  std::vector<V2> const again = list(ref, s0);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(near(again[i], first[i], 0.0)) << i;
  // The changed law moves the states of the speed s0 off the first ones.
  law.fluxParams()[0] *= 1.5;
  std::vector<V2> const changed = list(ref, s0);
  ASSERT_GE(changed.size(), 2u);
  EXPECT_FALSE(near(changed[1], first[1], 1e-6));
}

// Equilibria made at once on worker threads, each from the registry, from
// a cold grid-value cache: the serial results in both modes (the same
// equilibria after the reference state; the contour's polylines, and so the
// order of the others, depend on the threads that trace them).
TEST(StandaloneEquilibria, MadeOnThreadsGiveTheSerialResults) {
  for (CalcMode mode : {CalcMode::General, CalcMode::Model}) {
    ProfileLaw law(0.1, 0.0);
    std::vector<V2> refs;
    for (int i = 0; i < 8; ++i) refs.push_back(v2(-0.2 + 0.1 * i, 0.1 + 0.05 * i));
    auto run = [&](ProfileSetup& s, std::size_t i) {
      auto eq = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(s.registry.factory.create("Equilibria"));
      eq->StandaloneEquilibria_pbase<2>::refState = refs[i];
      eq->StandaloneEquilibria_pbase<2>::speed = 0.45;
      eq->make();
      std::vector<V2> found;
      for (auto const& p : eq->equilibria) found.push_back(p.coords_);
      return found;
    };
    ProfileSetup serial(law, -0.5, 1.5, 65);
    serial.registry.calcMode = mode;
    std::vector<std::vector<V2>> expected;
    for (std::size_t i = 0; i < refs.size(); ++i) expected.push_back(run(serial, i));
    ProfileSetup parallel(law, -0.5, 1.5, 65);
    parallel.registry.calcMode = mode;
    std::vector<std::vector<V2>> got(refs.size());
#pragma omp parallel for num_threads(4) schedule(static, 1)
    for (std::size_t i = 0; i < refs.size(); ++i) got[i] = run(parallel, i);
    for (std::size_t i = 0; i < refs.size(); ++i) {
      ASSERT_EQ(got[i].size(), expected[i].size()) << i;
      ASSERT_FALSE(got[i].empty());
      EXPECT_TRUE(near(got[i][0], refs[i], 0.0));
      for (V2 const& e : expected[i]) {
        int hits = 0;
        for (V2 const& g : got[i]) hits += near(g, e, 1e-6);
        EXPECT_EQ(hits, 1) << i << ": " << e;
      }
    }
  }
}

TEST(SecondEquilibrium, PicksTheNearestEquilibriumAndTheWeakShockAtTheReference) {
  ProfileLaw law;
  Domain<2> box(v2(-0.5, -0.5), v2(1.5, 1.5), Shape::Rectangular);
  Grid<2> grid(box, VecMat::makeVector(100ul, 100ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> scales(grid);
  std::vector<ClassPoint<2>> list = {ClassPoint<2>(v2(0, 0.2), 0.0), ClassPoint<2>(v2(1, 0.2), 0.5),
                                     ClassPoint<2>(v2(0, 0.8), 0.5), ClassPoint<2>(v2(1, 0.8), 0.5)};
  V2 chosen = v2(0.9, 0.75);
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ShockWave<2> out;
  SecondEquilibrium<2> second(law, scales, list, chosen, family, sense, out);
  second.make();
  EXPECT_TRUE(near(out.refState_, v2(0, 0.2), 0.0));
  EXPECT_TRUE(near(out.oppState_, v2(1, 0.8), 0.0));
  EXPECT_NEAR(out.shockSpeed_, 0.5, 1e-12);
  // Halfway between (1, 0.2) and (1, 0.8): the earlier in the list.
  chosen = v2(1.0, 0.5);
  second.make();
  EXPECT_TRUE(near(out.oppState_, v2(1, 0.2), 0.0));
  // Nearest to the reference state: the weak shock there.
  chosen = v2(0.05, 0.25);
  second.make();
  EXPECT_TRUE(near(out.oppState_, v2(0, 0.2), 0.0));
  EXPECT_TRUE(out.isWeak_);
  // No equilibria: the shock is left alone.
  std::vector<ClassPoint<2>> none;
  ShockWave<2> untouched;
  untouched.shockSpeed_ = 42.0;
  SecondEquilibrium<2> nothing(law, scales, none, chosen, family, sense, untouched);
  nothing.make();
  EXPECT_EQ(untouched.shockSpeed_, 42.0);
}

}  // namespace
