// The stopping criteria: every criterion that can end an orbit ends orbits
// of fields with known orbits where it must, forwards and backwards; the
// step-size control; the even-odd rule of the polygon; the bisection that
// bounds an obstacle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "numerics/basics/IntersectBonds.h"
#include "orbits/BoundaryStoppingCriterion.h"
#include "orbits/ConvexRegionCriterion.h"
#include "orbits/CubeCriterion.h"
#include "orbits/FieldValueMemo.h"
#include "orbits/HomogeneousOrbitCriterion.h"
#include "orbits/LineCriterion.h"
#include "orbits/MinNormIncrementCriterion.h"
#include "orbits/ObstacleStoppingCriterion.h"
#include "orbits/PolygonCriterion.h"
#include "orbits/SegmentCriterion.h"
#include "orbits/SingularityCriterion.h"
#include "OrbitFixtures.h"

using namespace orbittest;

namespace {

// The motion y' = A (y - c) + b; run backwards the orbit integrates the
// opposite field with negative time, so it traces the same points.
struct Motion {
  M2 A;
  V2 c;
  V2 b;
};
Motion straight(V2 const& v) { return {M2(0.0), V2(), v}; }
Motion into(V2 const& c) { return {m2(-1, 0, 0, -1), c, V2()}; }

// What a case may add to the plane and to the orbit's extra criteria; the
// lists and values it refers to live in the case's run.
struct Extras {
  Boundary<2> smallBox{v2(0, 0), v2(0.6, 0.6), Shape::Rectangular};
  V2 A = v2(0.7, 0.1), B = v2(0.7, 0.9);
  bool flag = false;
  V2 w = v2(1, 0);
  double k = -0.3;
  bool crossed = false;
  LinearFunctionJet wall{v2(1, 0), -0.537};
};

struct Case {
  std::string reason;
  Motion motion;
  V2 start;
  double dt;  // the first time increment in "ConstParamIncr" mode; 0: "ConstDistance"
  std::function<void(Plane&)> configure;
  std::function<void(Orbit<2>&, Extras&, Orbit<2>::CriteriaList&)> extra;
  // Checks the last point, given the point before it (the last step's y0).
  std::function<void(V2 const& last, V2 const& y0, Extras const&)> check;
};

void noConfig(Plane&) {}
void noExtra(Orbit<2>&, Extras&, Orbit<2>::CriteriaList&) {}

// y0 + 0.999 (X - y0): the crossing X pulled back towards y0.
V2 pulledBack(V2 const& y0, V2 const& X) { return y0 + 0.999 * (X - y0); }

std::vector<Case> const& cases() {
  static std::vector<Case> const table{
      {"Cube", straight(v2(1, 0)), v2(0.5, 0.5), 0, noConfig, noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         EXPECT_TRUE(near(last, pulledBack(y0, v2(1, y0[1])), 1e-12));
       }},
      {"Cube", straight(v2(0, -1)), v2(0.5, 0.5), 0, noConfig, noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         EXPECT_TRUE(near(last, pulledBack(y0, v2(y0[0], 0)), 1e-12));
       }},
      {"ConvexRegion", straight(v2(1, 1)), v2(0.2, 0.2), 0,
       [](Plane& p) { p.boundary.shape(Shape::Triangular); }, noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         // The diagonal meets the hypotenuse x + y = 1 at (0.5, 0.5).
         EXPECT_TRUE(near(last, pulledBack(y0, v2(0.5, 0.5)), 1e-12));
       }},
      {"Boundary", straight(v2(1, 0)), v2(0.2, 0.3), 0, noConfig,
       [](Orbit<2>& o, Extras& e, Orbit<2>::CriteriaList& l) {
         l.push_back(std::make_shared<BoundaryStoppingCriterion<2>>(o.orbitState(), e.smallBox));
       },
       [](V2 const& last, V2 const&, Extras const&) { EXPECT_TRUE(near(last, v2(0.6, 0.3), 1e-12)); }},
      {"MinNormIncrement", into(v2(0.5, 0.5)), v2(0.9, 0.2), 1.0,
       [](Plane& p) {
         p.config.minNormIncrement = 1e-3;
         p.config.minNormRHS = 1e-12;
       },
       noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         EXPECT_LT(VecMat::norm(last - y0), 1e-3);
         EXPECT_GT(VecMat::norm(last - v2(0.5, 0.5)), 1e-6);
       }},
      {"MaxStep", straight(v2(0.01, 0)), v2(0.1, 0.5), 1.0, [](Plane& p) { p.config.maxIntegSteps = 5; }, noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         // The bound is the integrator's next point, one step on.
         EXPECT_TRUE(near(last, y0 + v2(0.01, 0), 1e-9));
       }},
      {"MinNormRHS", into(v2(0.5, 0.5)), v2(0.9, 0.2), 1.0,
       [](Plane& p) {
         p.config.minNormIncrement = 1e-14;
         p.config.minNormRHS = 1e-3;
       },
       noExtra,
       [](V2 const& last, V2 const& y0, Extras const&) {
         EXPECT_LT(VecMat::norm(last - v2(0.5, 0.5)), 1e-3);
         EXPECT_GE(VecMat::norm(y0 - v2(0.5, 0.5)), 1e-3);
       }},
      {"Singularity", into(v2(0.5, 0.5)), v2(0.9, 0.2), 0,
       [](Plane& p) {
         p.singular = {v2(0.2, 0.9), v2(0.5, 0.5)};
         p.config.singularityDistance = 0.05;
       },
       noExtra, [](V2 const& last, V2 const&, Extras const&) { EXPECT_EQ(last, v2(0.5, 0.5)); }},
      {"Segment", straight(v2(1, 0)), v2(0.2, 0.5), 0, noConfig,
       [](Orbit<2>& o, Extras& e, Orbit<2>::CriteriaList& l) {
         l.push_back(std::make_shared<SegmentCriterion<2>>(o.orbitState(), e.A, e.B, e.flag));
       },
       [](V2 const& last, V2 const&, Extras const&) { EXPECT_TRUE(near(last, v2(0.7, 0.5), 1e-12)); }},
      {"Line", straight(v2(1, 0)), v2(0.2, 0.5), 0, noConfig,
       [](Orbit<2>& o, Extras& e, Orbit<2>::CriteriaList& l) {
         l.push_back(std::make_shared<LineCriterion<2>>(o.orbitState(), e.w, e.k, e.crossed));
       },
       [](V2 const& last, V2 const& y0, Extras const& e) {
         EXPECT_TRUE(e.crossed);
         EXPECT_TRUE(near(last, pulledBack(y0, v2(0.3, 0.5)), 1e-12));
       }},
      {"Wall", straight(v2(1, 0)), v2(0.2, 0.5), 0.1, noConfig,
       [](Orbit<2>& o, Extras& e, Orbit<2>::CriteriaList& l) {
         l.push_back(std::make_shared<ObstacleStoppingCriterion<2>>(o.orbitState(), o.odeSolver(), o.field(), e.wall,
                                                                    "Wall"));
       },
       [](V2 const& last, V2 const& y0, Extras const&) {
         // On the start's side, within 0.001 W of the wall in time (W = 0.1
         // at unit speed), at a point reached after a whole number of
         // bisection rounds (W / 1024 each).
         EXPECT_LT(last[0], 0.537);
         EXPECT_LE(0.537 - last[0], 1e-4);
         double const rounds = (last[0] - y0[0]) / (0.1 / 1024);
         EXPECT_NEAR(rounds, std::round(rounds), 1e-6);
         EXPECT_EQ(last[1], 0.5);
       }},
  };
  return table;
}

class CriterionCase : public testing::TestWithParam<std::tuple<std::size_t, bool>> {};

}  // namespace

TEST_P(CriterionCase, EndsTheOrbitWhereItMust) {
  auto const [index, backward] = GetParam();
  Case const& c = cases()[index];
  Plane plane;
  c.configure(plane);
  if (c.dt > 0) plane.config.steppingMode = ODESteppingMode::ConstParamIncr;
  double const s = backward ? -1.0 : 1.0;
  AffineJet const jet(s * c.motion.A, c.motion.c, s * c.motion.b);
  Field<2> const field(jet);
  Orbit<2>::CriteriaList extra;
  Extras extras;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  c.extra(orbit, extras, extra);
  startAt(orbit, c.start, s * (c.dt > 0 ? c.dt : 1.0));
  captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_EQ(reason(orbit), c.reason);
  ASSERT_GE(orbit.points().size(), 3u);
  EXPECT_EQ(orbit.points().front(), c.start);
  std::vector<V2> const& p = orbit.points();
  c.check(p.back(), p[p.size() - 2], extras);
  // Every point before the bound lies on the known orbit: a straight line
  // or the ray into the centre through the start.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    V2 const d = c.motion.A(0, 0) == 0 ? c.motion.b : c.motion.c - c.start;
    V2 const r = p[i] - c.start;
    EXPECT_NEAR(d[0] * r[1] - d[1] * r[0], 0.0, 1e-9) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(TenCriteria, CriterionCase,
                         testing::Combine(testing::Range<std::size_t>(0, 11), testing::Bool()),
                         [](auto const& info) {
                           return cases()[std::get<0>(info.param)].reason + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Backward" : "Forward");
                         });

TEST(HomogeneousOrbit, SpacesPointsByTheTargetDistanceInConstDistanceMode) {
  for (double s : {1.0, -1.0}) {
    Plane plane;
    plane.config.targetDistance = 0.02;
    AffineJet const jet = translation(v2(2 * s, 0));
    Field<2> const field(jet);
    Orbit<2>::CriteriaList extra;
    Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
    startAt(orbit, v2(0.1, 0.5), s * 1.0);  // the owner's increment is overruled at once
    captureStderr([&] { orbit.makeOrbit(); });
    std::vector<V2> const& p = orbit.points();
    ASSERT_GT(p.size(), 10u);
    EXPECT_EQ(reason(orbit), "Cube");
    for (std::size_t i = 1; i + 1 < p.size(); ++i) EXPECT_NEAR(VecMat::norm(p[i] - p[i - 1]), 0.02, 1e-12) << i;
  }
}

TEST(HomogeneousOrbit, IsOffInConstParamIncrMode) {
  for (double s : {1.0, -1.0}) {
    Plane plane;
    plane.config.steppingMode = ODESteppingMode::ConstParamIncr;
    AffineJet const jet = translation(v2(2 * s, 0));
    Field<2> const field(jet);
    Orbit<2>::CriteriaList extra;
    Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
    startAt(orbit, v2(0.1, 0.5), s * 0.03);
    captureStderr([&] { orbit.makeOrbit(); });
    std::vector<V2> const& p = orbit.points();
    ASSERT_GT(p.size(), 10u);
    for (std::size_t i = 1; i + 1 < p.size(); ++i) EXPECT_NEAR(VecMat::norm(p[i] - p[i - 1]), 0.06, 1e-12) << i;
    auto const& criteria = orbit.criteria();
    auto const h = std::find_if(criteria.begin(), criteria.end(),
                                [](auto const& c) { return c->getName() == "HomogeneousOrbit"; });
    ASSERT_NE(h, criteria.end());
    EXPECT_FALSE((*h)->isEnabled());
    EXPECT_NEAR(orbit.orbitState().nextTime() - orbit.orbitState().currTime(), s * 0.03, 1e-15);
  }
}

TEST(HomogeneousOrbit, AdjustsEverySecondCheckFromTheCurrentPoint) {
  OrbitState<2> state;
  AffineJet const jet = translation(v2(0, 4));
  double target = 0.1, minNorm = 1e-6, stepSize = 1.0;
  ODESteppingMode mode = ODESteppingMode::ConstDistance;
  HomogeneousOrbitCriterion<2> h(state, jet, target, minNorm, mode, stepSize);
  state.setUp(V2(), V2(), V2(), 2.0, 1.0, 1);  // backwards
  h.wasNotApplied();
  EXPECT_TRUE(h.isEnabled());
  EXPECT_DOUBLE_EQ(state.nextTime(), 2.0 - 0.025);
  state.setNextTime(0.0);
  EXPECT_FALSE(h.stop());
  EXPECT_EQ(state.nextTime(), 0.0);  // first check: counts only
  EXPECT_FALSE(h.stop());
  EXPECT_DOUBLE_EQ(state.nextTime(), 2.0 - 0.025);
  // The step size caps the increment where the field is weak.
  stepSize = 0.01;
  state.setNextTime(3.0);
  h.wasNotApplied();
  EXPECT_DOUBLE_EQ(state.nextTime(), 2.01);
  EXPECT_FALSE(h.wasApplied());
}

// The field y' = (y1 y2, -y1) that counts its evaluations.
struct CountingJet : Jet<2, 2> {
  void evaluate(V2& f, Jacobian&, Hessians&, V2 const& y, unsigned) const override {
    ++evaluations;
    f = v2(y[0] * y[1], -y[0]);
  }
  mutable int evaluations = 0;
};

TEST(FieldValueMemo, ARememberingMemoEvaluatesEachOfTheLastTwoPointsOnce) {
  CountingJet jet;
  FieldValueMemo<2> const memo(jet, true);
  V2 const a = v2(2, 3), b = v2(-1, 5), c = v2(4, 0.5);
  EXPECT_EQ(memo.value(a), v2(6, -2));
  EXPECT_EQ(memo.value(b), v2(-5, 1));
  EXPECT_EQ(memo.value(a), v2(6, -2));  // the older of the two
  EXPECT_EQ(jet.evaluations, 2);
  EXPECT_EQ(memo.value(c), v2(2, -4));  // a drops out
  EXPECT_EQ(memo.value(b), v2(-5, 1));
  EXPECT_EQ(jet.evaluations, 3);
  EXPECT_EQ(memo.value(a), v2(6, -2));
  EXPECT_EQ(jet.evaluations, 4);
  // Points are told apart bit for bit: -0 is not 0.
  memo.value(v2(0.0, 1.0));
  memo.value(v2(-0.0, 1.0));
  EXPECT_EQ(jet.evaluations, 6);
}

TEST(FieldValueMemo, AMemoThatDoesNotRememberEvaluatesAtEveryQuestion) {
  CountingJet jet;
  FieldValueMemo<2> const memo(jet, false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(memo.value(v2(2, 3)), v2(6, -2));
  EXPECT_EQ(jet.evaluations, 3);
}

TEST(PolygonCriterion, EvenOddRule) {
  // An L: the square [0, 2]^2 without its upper right quarter.
  std::vector<V2> const L{v2(0, 0), v2(2, 0), v2(2, 1), v2(1, 1), v2(1, 2), v2(0, 2), v2(0, 0)};
  OrbitState<2> state;
  PolygonCriterion<2> polygon(state, L);
  struct Probe {
    V2 point;
    bool outside;
  };
  for (Probe const& probe : {Probe{v2(0.5, 0.5), false}, Probe{v2(1.5, 0.5), false}, Probe{v2(0.5, 1.5), false},
                             Probe{v2(1.5, 1.5), true}, Probe{v2(3, 0.5), true}, Probe{v2(-1, 0.5), true},
                             Probe{v2(0.5, 1), false}, Probe{v2(-1, 1), true}, Probe{v2(0.5, 3), true},
                             Probe{v2(1.5, 1), false}}) {
    state.setNextPoint(probe.point);
    EXPECT_EQ(polygon.check(), probe.outside) << probe.point;
  }
}

TEST(LineCriterion, AStepEndingOnTheLineDoesNotStopTheNextThatCrossesDoes) {
  OrbitState<2> state;
  V2 const w = v2(1, 1);
  double const k = -1;
  bool crossed = false;
  LineCriterion<2> line(state, w, k, crossed);
  line.wasNotApplied();
  state.setUp(V2(), v2(0.2, 0.3), v2(0.5, 0.5), 0, 1, 1);
  EXPECT_FALSE(line.stop());
  EXPECT_FALSE(crossed);
  // From the point on the line to the far side: the orbit crosses.
  state.setUp(v2(0.2, 0.3), v2(0.5, 0.5), v2(0.7, 0.6), 1, 2, 2);
  EXPECT_TRUE(line.stop());
  EXPECT_TRUE(crossed);
  EXPECT_TRUE(line.wasApplied());
  EXPECT_EQ(line.bound(), v2(0.5, 0.5));
  // From the point on the line back to the near side: no crossing.
  line.wasNotApplied();
  crossed = false;
  state.setUp(V2(), v2(0.2, 0.3), v2(0.5, 0.5), 0, 1, 1);
  EXPECT_FALSE(line.stop());
  state.setUp(v2(0.2, 0.3), v2(0.5, 0.5), v2(0.3, 0.3), 1, 2, 2);
  EXPECT_FALSE(line.stop());
  EXPECT_FALSE(crossed);
  // A plain crossing: g(y0) = -0.2, g(y1) = 0.3, 0.4 of the way.
  state.setUp(v2(0.2, 0.3), v2(0.4, 0.4), v2(0.7, 0.6), 1, 2, 2);
  EXPECT_TRUE(line.stop());
  EXPECT_TRUE(near(line.bound(), v2(0.4, 0.4) + 0.999 * 0.4 * v2(0.3, 0.2), 1e-15));
}

TEST(ConvexRegionCriterion, APointOnAnEdgeIsInside) {
  Boundary<2> const triangle(v2(0, 0), v2(1, 1), Shape::Triangular);
  OrbitState<2> state;
  ConvexRegionCriterion<2> region(state, triangle);
  EXPECT_EQ(region.polygon().size(), 4u);
  for (V2 const& p : {v2(0.5, 0.5), v2(0, 0.3), v2(0.3, 0), v2(0, 0), v2(1, 0)}) {
    state.setNextPoint(p);
    EXPECT_FALSE(region.check()) << p;
  }
  state.setNextPoint(v2(0.5, 0.5000001));
  EXPECT_TRUE(region.check());
}

// A step that starts on an edge of the region (a seed on the boundary) and
// leaves it crosses no line: the orbit ends at the start, on the boundary,
// not at the point outside.
TEST(ConvexRegionCriterion, AStepFromTheEdgeOutwardsEndsOnTheEdge) {
  Boundary<2> const triangle(v2(0, 0), v2(1, 1), Shape::Triangular);
  OrbitState<2> state;
  ConvexRegionCriterion<2> region(state, triangle);
  // The cube keeps references to its corners: they outlive it.
  V2 const lower = v2(0, 0), upper = v2(1, 1);
  CubeCriterion<2> cube(state, lower, upper);
  struct Case {
    StoppingCriterion<2> const* criterion;
    V2 y0, y1;
  };
  for (Case const& c : {Case{&region, v2(0.5, 0.5), v2(0.6, 0.5)}, Case{&region, v2(1.0 / 12, 11.0 / 12), v2(0.1, 0.92)},
                        Case{&cube, v2(1, 0.5), v2(1.1, 0.5)}, Case{&cube, v2(0.3, 0), v2(0.3, -0.1)}}) {
    state.setUp(c.y0, c.y0, c.y1, 0, 1, 1);
    ASSERT_TRUE(c.criterion->stop()) << c.y0;
    EXPECT_EQ(c.criterion->bound(), c.y0) << c.criterion->getName();
  }
}

TEST(MinNormIncrementCriterion, AStepOfExactlyTheMinimumDoesNotStop) {
  OrbitState<2> state;
  double minimum = 0.25;
  MinNormIncrementCriterion<2> c(state, minimum);
  state.setUp(V2(), v2(0, 0), v2(0.25, 0), 0, 1, 1);
  EXPECT_FALSE(c.stop());
  minimum = 0.2500001;
  EXPECT_TRUE(c.stop());
  c.setEnabled(false);
  c.wasNotApplied();
  EXPECT_FALSE(c.stop());
  EXPECT_FALSE(c.wasApplied());
}

TEST(SingularityCriterion, StopsAtTheFirstPointApproachedOnly) {
  OrbitState<2> state;
  SingularityCriterion<2> c(state, {v2(1, 0), v2(0, 0), v2(0.05, 0)}, 0.1);
  // Moving away from (0, 0) but towards (0.05, 0): the latter.
  state.setUp(V2(), v2(-0.02, 0), v2(0.02, 0), 0, 1, 1);
  EXPECT_TRUE(c.stop());
  EXPECT_EQ(c.bound(), v2(0.05, 0));
  // Towards both: the first in list order.
  state.setUp(V2(), v2(-0.2, 0), v2(-0.04, 0), 0, 1, 1);
  EXPECT_TRUE(c.stop());
  EXPECT_EQ(c.bound(), v2(0, 0));
  // Moving away from both within the range: no stop.
  state.setUp(V2(), v2(0.06, 0), v2(0.08, 0), 0, 1, 1);
  EXPECT_FALSE(c.stop());
}

TEST(ObstacleStoppingCriterion, AStepOfZeroWidthRunsNoBisection) {
  Plane plane;
  AffineJet const jet = translation(v2(1, 0));
  Field<2> const field(jet);
  ODEIntegrator integrator = ODEIntegrator::RungeKutta;
  double atol = 1e-6, rtol = 1e-6;
  ODESolver<2> solver(plane.boundary, field, integrator, atol, rtol);
  LinearFunctionJet const wall(v2(1, 0), -0.5);
  OrbitState<2> state;
  ObstacleStoppingCriterion<2> c(state, solver, field, wall, "Wall");
  state.setUp(V2(), v2(0.4, 0.5), v2(0.6, 0.5), 3.0, 3.0, 1);
  EXPECT_TRUE(c.stop());
  EXPECT_EQ(c.bound(), v2(0.4, 0.5));
  EXPECT_EQ(c.getName(), "Wall");
  // A step that ends on the wall does not cross it.
  state.setUp(V2(), v2(0.4, 0.5), v2(0.5, 0.5), 3.0, 3.1, 1);
  EXPECT_FALSE(c.stop());
}

TEST(IntersectBonds, CrossingsOfClosedBonds) {
  double s = -1, t = -1;
  V2 x = v2(9, 9);
  EXPECT_TRUE(intersectBonds(v2(0, 0), v2(2, 0), v2(1, -1), v2(1, 1), s, t, x));
  EXPECT_EQ(s, 0.5);
  EXPECT_EQ(t, 0.5);
  EXPECT_EQ(x, v2(1, 0));
  EXPECT_FALSE(intersectBonds(v2(0, 0), v2(1, 0), v2(2, -1), v2(2, 1), s, t, x));
  EXPECT_TRUE(intersectBonds(v2(0, 0), v2(1, 0), v2(1, 0), v2(1, 1), s, t, x));
  EXPECT_EQ(s, 1);
  EXPECT_EQ(t, 0);
  s = t = -1;
  x = v2(9, 9);
  EXPECT_FALSE(intersectBonds(v2(0, 0), v2(1, 0), v2(0, 1), v2(1, 1), s, t, x));
  // Collinear overlapping bonds are parallel too: no crossing, outputs kept.
  EXPECT_FALSE(intersectBonds(v2(0, 0), v2(2, 0), v2(1, 0), v2(3, 0), s, t, x));
  EXPECT_EQ(s, -1);
  EXPECT_EQ(x, v2(9, 9));
}

TEST(BoundaryStoppingCriterion, AStepThatMissesTheBorderWarnsAndEndsAtItsStart) {
  Boundary<2> const square(v2(0, 0), v2(1, 1), Shape::Rectangular);
  OrbitState<2> state;
  BoundaryStoppingCriterion<2> c(state, square);
  // Both ends outside, on a line that misses the square.
  state.setUp(V2(), v2(2, 3), v2(3, 2.5), 0, 1, 1);
  EXPECT_TRUE(c.stop());
  V2 bound;
  std::string const err = captureStderr([&] { bound = c.bound(); });
  EXPECT_EQ(bound, v2(2, 3));
  EXPECT_EQ(err.rfind("WARNING: ", 0), 0u) << err;
  EXPECT_NE(err.find(": intersection not found\n"), std::string::npos) << err;
  // A step across the border ends exactly on it.
  state.setUp(V2(), v2(0.5, 0.5), v2(1.5, 0.75), 0, 1, 1);
  EXPECT_TRUE(c.stop());
  EXPECT_TRUE(near(c.bound(), v2(1, 0.625), 1e-12));
}
