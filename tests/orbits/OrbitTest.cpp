// The orbit engine: its list of criteria, the start point, the step count,
// the arrows, re-runs, copies, and the failures of a step and of a bound.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "orbits/ObstacleStoppingCriterion.h"
#include "OrbitFixtures.h"

using namespace orbittest;

namespace {

std::vector<std::string> names(Orbit<2>::CriteriaList const& list) {
  std::vector<std::string> n;
  for (auto const& c : list) n.push_back(c->getName());
  return n;
}

}  // namespace

TEST(Orbit, CriteriaInTheirOrder) {
  Plane plane;
  AffineJet const jet = translation(v2(1, 0));
  Field<2> const field(jet);
  LinearFunctionJet const wall(v2(1, 0), -0.9);
  Orbit<2>::CriteriaList extra;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  extra.push_back(
      std::make_shared<ObstacleStoppingCriterion<2>>(orbit.orbitState(), orbit.odeSolver(), field, wall, "Wall"));
  orbit.setupStoppingCriteria();
  EXPECT_EQ(names(orbit.criteria()), (std::vector<std::string>{"Cube", "ConvexRegion", "MinNormIncrement", "MaxStep",
                                                                "MinNormRHS", "HomogeneousOrbit", "Wall"}));
  EXPECT_EQ(orbit.criteria().back(), extra.front());  // shared, not copied
  plane.singular.push_back(v2(0.5, 0.5));
  orbit.setupStoppingCriteria();
  EXPECT_EQ(names(orbit.criteria()), (std::vector<std::string>{"Cube", "ConvexRegion", "MinNormIncrement", "MaxStep",
                                                                "MinNormRHS", "HomogeneousOrbit", "Singularity",
                                                                "Wall"}));
}

TEST(Orbit, AStartPointThatACriterionRefuses) {
  struct Start {
    V2 point;
    bool triangle;
    std::string reason;
  };
  for (Start const& s : {Start{v2(1.5, 0.5), false, "Cube"}, Start{v2(0.8, 0.8), true, "ConvexRegion"},
                         Start{v2(0.5, 0.5), false, "MinNormRHS"}}) {
    Plane plane;
    if (s.triangle) plane.boundary.shape(Shape::Triangular);
    AffineJet const jet = node(v2(0.5, 0.5));
    Field<2> const field(jet);
    Orbit<2>::CriteriaList extra;
    Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
    startAt(orbit, s.point, 1.0);
    std::string const err = captureStderr([&] { orbit.makeOrbit(); });
    std::ostringstream expected;
    expected << "WARNING: Orbit<N>::shouldStop(): stopping criterion '" << s.reason
             << "' was applied to the initial point " << s.point << '\n';
    EXPECT_EQ(err, expected.str());
    EXPECT_EQ(orbit.points(), std::vector<V2>{s.point});
    EXPECT_EQ(reason(orbit), s.reason);
  }
}

TEST(Orbit, MaxStepOneStopsAfterTheFirstStep) {
  Plane plane;
  plane.config.maxIntegSteps = 1;
  AffineJet const jet = translation(v2(1, 0));
  Field<2> const field(jet);
  Orbit<2>::CriteriaList extra;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  startAt(orbit, v2(0.2, 0.5), 1.0);
  std::string const err = captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_EQ(reason(orbit), "MaxStep");
  ASSERT_EQ(orbit.points().size(), 2u);
  EXPECT_TRUE(near(orbit.points()[1], v2(0.21, 0.5), 1e-12));
  EXPECT_EQ(err, "WARNING: MaxStepStoppingCriterion<N>::check(): numberOfSteps() = 1 (maxIntegSteps_ = 1) "
                 "currPoint() = 0.2 0.5)\n");
}

TEST(Orbit, ArrowsEveryIntervalAfterHalfAnInterval) {
  // Spacing 25 over 100 grid points: the interval is 0.25, the first arrow
  // after 0.125 of travel. Steps of 0.03: the first arrow stands at the
  // start of step 5 (travel 0.15 reaches 0.125), then every 9 steps.
  for (double s : {1.0, -1.0}) {
    Plane plane;
    plane.config.steppingMode = ODESteppingMode::ConstParamIncr;
    AffineJet const jet = translation(v2(s, 0));
    Field<2> const field(jet);
    Orbit<2>::CriteriaList extra;
    Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
    startAt(orbit, v2(0.01, 0.5), s * 0.03);
    captureStderr([&] { orbit.makeOrbit(); });
    auto const& arrows = orbit.arrows();
    auto const& p = orbit.points();
    ASSERT_EQ(arrows.size(), 4u);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
      EXPECT_TRUE(near(arrows[i].base, p[4 + 9 * i], 1e-12)) << i;
      EXPECT_TRUE(near(arrows[i].direction, v2(0.03, 0), 1e-12));
      EXPECT_EQ(arrows[i].form, plenar::ArrowForm::ONLY_ARROW_HEAD);
      EXPECT_TRUE(arrows[i].reversedHead);
      EXPECT_EQ(arrows[i].backward, s < 0);
    }
  }
}

TEST(Orbit, ReRunsAndCopies) {
  Plane plane;
  AffineJet const jet = rotation(v2(0.5, 0.5));
  Field<2> const field(jet);
  LinearFunctionJet const wall(v2(1, 0), -0.5);
  Orbit<2>::CriteriaList extra;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  extra.push_back(
      std::make_shared<ObstacleStoppingCriterion<2>>(orbit.orbitState(), orbit.odeSolver(), field, wall, "Wall"));
  startAt(orbit, v2(0.8, 0.5), 1.0);
  captureStderr([&] { orbit.makeOrbit(); });
  std::vector<V2> const first = orbit.points();
  EXPECT_EQ(reason(orbit), "Wall");
  // A quarter circle of radius 0.3 to the wall x = 0.5.
  for (V2 const& p : first) EXPECT_NEAR(VecMat::norm(p - v2(0.5, 0.5)), 0.3, 1e-3);
  EXPECT_NEAR(first.back()[1], 0.8, 1e-3);

  Orbit<2> copy(orbit);
  EXPECT_EQ(copy.points(), first);
  EXPECT_EQ(reason(copy), "Wall");

  startAt(orbit, v2(0.8, 0.5), 1.0);
  captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_EQ(orbit.points(), first);
  // Without a new start the orbit goes on from the state it was left in:
  // its last accepted point, on the start's side of the wall.
  V2 const left = orbit.orbitState().currPoint();
  captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_EQ(orbit.points().front(), left);
}

namespace {

// A field that fails once armed: evaluating it throws.
class FailingJet : public Jet<2, 2> {
public:
  FailingJet() : Jet<2, 2>(0) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian&, Hessians&, DVecN const& y, unsigned) const override {
    if (armed || y[0] > 0.5) throw std::runtime_error("field failed");
    f = v2(1, 0);
  }
  mutable bool armed = false;
};

// An obstacle x = 0.4 that arms the field when it is evaluated beyond it.
class ArmingWall : public Jet<2, 1> {
public:
  explicit ArmingWall(FailingJet const& field) : Jet<2, 1>(0), field_(field) {}
  using Jet<2, 1>::evaluate;
  void evaluate(DVecM& v, Jacobian&, Hessians&, DVecN const& y, unsigned) const override {
    v[0] = y[0] - 0.4;
    if (v[0] > 0) field_.armed = true;
  }

private:
  FailingJet const& field_;
};

}  // namespace

TEST(Orbit, AFailedStepEndsTheOrbitWithThePointsReached) {
  Plane plane;
  FailingJet const jet;
  Field<2> const field(jet);
  Orbit<2>::CriteriaList extra;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  startAt(orbit, v2(0.2, 0.5), 1.0);
  std::string const err = captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_NE(err.find("ERROR: BoostODESolver<2>::integrate_step(): "), std::string::npos) << err;
  EXPECT_NE(err.find("ERROR: Orbit<N>::makeOrbit(): odeSolver_.integrate_step() returned ODESOLVER_ERROR\n"
                     "current time = "),
            std::string::npos)
      << err;
  EXPECT_EQ(reason(orbit), "(none)");
  EXPECT_GT(orbit.points().size(), 20u);
  EXPECT_LE(orbit.points().back()[0], 0.5);
}

TEST(Orbit, AFailedBisectionEndsTheOrbitWithoutABoundPoint) {
  Plane plane;
  FailingJet const jet;
  Field<2> const field(jet);
  ArmingWall const wall(jet);
  Orbit<2>::CriteriaList extra;
  Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
  extra.push_back(
      std::make_shared<ObstacleStoppingCriterion<2>>(orbit.orbitState(), orbit.odeSolver(), field, wall, "Wall"));
  startAt(orbit, v2(0.2, 0.5), 1.0);
  std::string const err = captureStderr([&] { orbit.makeOrbit(); });
  EXPECT_NE(err.find("WARNING: ObstacleStoppingCriterion<N>::bound(): odeSolver_.integrate_step() returned -7\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("logic_error: failed to construct orbit\n"), std::string::npos) << err;
  EXPECT_EQ(reason(orbit), "Wall");
  EXPECT_LT(orbit.points().back()[0], 0.4);  // the last accepted point, no bound point
}

// The LSODE back end counts its steps from the orbit's start; the orbit
// adds only the increase, so "MaxStep" ends LSODE orbits after as many
// integrator steps as it ends the others.
TEST(Orbit, MaxStepCountsEveryIntegratorStepOnceWithEveryBackEnd) {
  for (ODEIntegrator integrator : {ODEIntegrator::LSODE, ODEIntegrator::LSODENumericalJacobian,
                                   ODEIntegrator::LSODEJacobian, ODEIntegrator::CVODENonstiff,
                                   ODEIntegrator::RungeKutta}) {
    Plane plane;
    plane.config.odeIntegrator = integrator;
    plane.config.maxIntegSteps = 1000;
    plane.config.absoluteTolerance = 1e-7;
    plane.config.relativeTolerance = 1e-7;
    AffineJet const jet = rotation(v2(0.5, 0.5));
    Field<2> const field(jet);
    Orbit<2>::CriteriaList extra;
    Orbit<2> orbit(plane.boundary, plane.scales, field, extra, plane.config);
    startAt(orbit, v2(0.8, 0.5), 1.0);
    captureStderr([&] { orbit.makeOrbit(); });
    EXPECT_EQ(reason(orbit), "MaxStep") << int(integrator);
    // CVODE takes a few integrator steps per orbit step of 0.01, the
    // Runge-Kutta stepper one, LSODE (which interpolates within its own
    // longer steps) mostly none: a count that added LSODE's running totals
    // would end the LSODE orbits after about 80 points.
    ASSERT_GT(orbit.points().size(), 150u) << int(integrator);
    EXPECT_GE(orbit.orbitState().numberOfSteps(), 1000u);
    EXPECT_LT(orbit.orbitState().numberOfSteps(), 1100u);
    // Most of the first turn, on the circle.
    for (std::size_t i = 0; i < 150; ++i)
      ASSERT_NEAR(VecMat::norm(orbit.points()[i] - v2(0.5, 0.5)), 0.3, 1e-4) << int(integrator) << ' ' << i;
  }
}
