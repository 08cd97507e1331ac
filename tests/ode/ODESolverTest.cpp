// The facade and its back ends on problems with known solutions, the step
// results and errors, and the facade's handling of its settings.
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "ODEFields.h"
#include "StreamCapture.h"
#include "numerics/ode/BoostODESolver.h"
#include "numerics/ode/CVODESolver.h"

using namespace odetest;
using ::testing::HasSubstr;

namespace {

constexpr double pi = std::numbers::pi;

std::string name(ODEIntegrator integrator) {
  std::ostringstream os;
  os << integrator;
  return os.str();
}

M2 stiffMatrix(double l1, double l2) {
  // P diag(l1, l2) P^-1 with P = [[1, 1], [1, -1]].
  return m2((l1 + l2) / 2, (l1 - l2) / 2, (l1 - l2) / 2, (l1 + l2) / 2);
}

struct Case {
  std::string name;
  std::function<std::unique_ptr<Jet<2, 2>>()> jet;
  V2 y0;
  double T;  // final time; negative runs backwards
  int n;     // facade steps
  std::function<V2(V2 const&, double)> exact;
  bool stiff;  // only for the methods made for stiff problems
};

std::vector<Case> cases() {
  auto decay = [](V2 const& y0, double t) { return v2(y0[0] * std::exp(-t), y0[1] * std::exp(-2 * t)); };
  auto rotation = [](V2 const& y0, double t) {
    return v2(y0[0] * std::cos(t) + y0[1] * std::sin(t), -y0[0] * std::sin(t) + y0[1] * std::cos(t));
  };
  auto stiff = [](V2 const& y0, double t) {
    double const a = (y0[0] + y0[1]) / 2 * std::exp(-t), b = (y0[0] - y0[1]) / 2 * std::exp(-1e4 * t);
    return v2(a + b, a - b);
  };
  auto linear = [](M2 a) { return [a] { return std::unique_ptr<Jet<2, 2>>(new LinearJet(a)); }; };
  auto cycle = [] { return std::unique_ptr<Jet<2, 2>>(new LimitCycleJet); };
  return {
      {"decay forward", linear(m2(-1, 0, 0, -2)), v2(1, -2), 5, 10, decay, false},
      {"decay backward", linear(m2(-1, 0, 0, -2)), v2(1, -2), -5, 10, decay, false},
      {"oscillator forward, ten periods", linear(m2(0, 1, -1, 0)), v2(1, 0.5), 20 * pi, 200, rotation, false},
      {"oscillator backward, ten periods", linear(m2(0, 1, -1, 0)), v2(1, 0.5), -20 * pi, 200, rotation, false},
      {"limit cycle from inside", cycle, v2(0.1, 0.05), 8, 40, LimitCycleJet::exact, false},
      {"limit cycle from outside", cycle, v2(2, -1), 8, 40, LimitCycleJet::exact, false},
      {"limit cycle backward", cycle, v2(0.9, 0.2), -3, 30, LimitCycleJet::exact, false},
      {"stiff linear forward", linear(stiffMatrix(-1, -1e4)), v2(1, 3), 4, 20, stiff, true},
  };
}

struct Method {
  ODEIntegrator integrator;
  bool forStiff;
};

std::vector<Method> const methods = {{ODEIntegrator::RungeKutta, false},
                                     {ODEIntegrator::Rosenbrock, true},
                                     {ODEIntegrator::CVODENonstiff, false},
                                     {ODEIntegrator::CVODENumericalJacobian, true},
                                     {ODEIntegrator::CVODEJacobian, true},
                                     {ODEIntegrator::LSODE, false},
                                     {ODEIntegrator::LSODENumericalJacobian, true},
                                     {ODEIntegrator::LSODEJacobian, true}};

// Every back end reaches the exact solution to within a small multiple of
// the tolerance, forwards and backwards, and the oscillator keeps its energy.
TEST(ODESolver, KnownSolutionsForEveryBackEnd) {
  double const tol = 1e-9;
  Domain<2> const domain = wideDomain();
  for (Case const& c : cases()) {
    auto jet = c.jet();
    Field<2> field(*jet);
    for (Method const& m : methods) {
      if (c.stiff && !m.forStiff) continue;
      SCOPED_TRACE(c.name + " with " + name(m.integrator));
      ODEIntegrator integrator = m.integrator;
      ODESolver<2> solver(domain, field, integrator, tol, tol);
      OrbitRun const run = runOrbit(solver, c.y0, c.T, c.n);
      ASSERT_EQ(run.status, ODESOLVER_STEP_DONE);
      V2 const exact = c.exact(c.y0, c.T);
      double const error = VecMat::norm(run.end - exact) / std::max(1.0, VecMat::norm(exact));
      // Global errors grow with the length of the orbit.
      double const bound = 200 * tol * (1 + std::fabs(c.T));
      EXPECT_LT(error, bound);
      if (c.name.starts_with("oscillator")) {
        EXPECT_LT(run.energyDrift, bound);
      }
      EXPECT_GT(run.steps, 0u);
    }
  }
}

}  // namespace

namespace {

// The Van der Pol oscillator with mu = 1000 on its slow branch, where
// explicit methods would need steps of about 1/mu: the stiff methods take
// few steps and agree.
// Van der Pol with mu = 1000 from (2, 0), through two of its fast jumps:
// x(2000) = 1.706167732170483 (in time scaled by 1/mu this is the standard
// stiff test problem with eps = 1/mu^2 = 1e-6, whose solution at t = 2 is
// known to ten digits), in 20000 facade steps of 0.1. The global error is a
// few hundred times the tolerance at most, and with LSODE's and the
// Rosenbrock method's it falls about a hundredfold for a hundredfold tighter
// tolerance.
//
// CVODE's falls about twentyfold: over tolerances from 1e-5 to 5e-8 its
// error goes as tol^0.65 (least-squares slope; with the field's Jacobian
// 6.6e-4 at 1e-5, 1.8e-4 at 1e-6, 1.7e-5 at 1e-7; with difference
// quotients 4.1e-4, 1.9e-4, 2.1e-5), against tol^0.82 for LSODE's BDF
// (7.2e-4, 1.9e-4, 1.6e-5). That is CVODE's own step and order control,
// not a setting of the back end: a tighter nonlinear convergence
// coefficient (0.01 or 0.001 instead of 0.1) or a new Jacobian at every
// step changes the slope little (0.74 to 0.79 between 1e-5 and 5e-8), so
// CVODE is asked for a tenfold fall at least. Re-initialising CVODE at
// every facade step, as the back end once did, left an error floor
// instead: 4.9e-4 at 1e-5 and still 3.0e-4 at 1e-7.
TEST(ODESolver, StiffVanDerPolReachesTheKnownState) {
  double const reference = 1.706167732170483;
  Domain<2> const domain = wideDomain();
  VanDerPolJet jet(1000);
  Field<2> field(jet);
  auto error = [&](ODEIntegrator integrator, double tol) {
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    OrbitRun const run = runOrbit(solver, v2(2, 0), 2000, 20000);
    EXPECT_EQ(run.status, ODESOLVER_STEP_DONE) << tol;
    return std::fabs(run.end[0] - reference);
  };
  double const coarse = 1e-5, fine = 1e-7;
  struct Expected {
    ODEIntegrator integrator;
    double leastFall;  // of the error, for the hundredfold tighter tolerance
  } const cases[] = {{ODEIntegrator::Rosenbrock, 100.0 / 3},
                     {ODEIntegrator::CVODENumericalJacobian, 10.0},
                     {ODEIntegrator::CVODEJacobian, 10.0},
                     {ODEIntegrator::LSODENumericalJacobian, 100.0 / 3},
                     {ODEIntegrator::LSODEJacobian, 100.0 / 3}};
  for (Expected const& c : cases) {
    SCOPED_TRACE(name(c.integrator));
    double const coarseError = error(c.integrator, coarse);
    EXPECT_LT(coarseError, 500 * coarse);
    double const fineError = error(c.integrator, fine);
    EXPECT_LT(fineError, 500 * fine);
    EXPECT_GT(coarseError / fineError, c.leastFall);
    EXPECT_LT(coarseError / fineError, 100.0 * 3);
  }
}

TEST(ODESolver, StiffMethodsAgreeOnVanDerPol) {
  double const tol = 1e-8;
  Domain<2> const domain = wideDomain();
  VanDerPolJet jet(1000);
  Field<2> field(jet);
  std::vector<V2> ends;
  for (ODEIntegrator integrator :
       {ODEIntegrator::Rosenbrock, ODEIntegrator::CVODENumericalJacobian, ODEIntegrator::CVODEJacobian,
        ODEIntegrator::LSODENumericalJacobian, ODEIntegrator::LSODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    OrbitRun const run = runOrbit(solver, v2(2, 0), 800, 80);
    ASSERT_EQ(run.status, ODESOLVER_STEP_DONE);
    EXPECT_LT(run.steps, 10000u);
    ends.push_back(run.end);
  }
  // The Rosenbrock method's end is within 1e-7 of the orbit's (as one run
  // at a tolerance of 1e-12 shows). CVODE's, with the field's Jacobian or
  // with difference quotients, are within 1.1e-5 of it and so of each other.
  // (While CVODE was re-initialised at every facade step, the two were
  // within 1e-6 of each other, but both 3.1e-5 off.)
  EXPECT_LT(VecMat::norm(ends[1] - ends[0]), 2e-5);
  EXPECT_LT(VecMat::norm(ends[2] - ends[0]), 2e-5);
  EXPECT_LT(VecMat::norm(ends[2] - ends[1]), 2e-5);
  // LSODE's BDF agrees with CVODE's, and its MF 21 (the field's Jacobian)
  // with its MF 22 (difference quotients).
  EXPECT_LT(VecMat::norm(ends[3] - ends[1]), 1e-4);
  EXPECT_LT(VecMat::norm(ends[4] - ends[3]), 1e-6);
}

// Changing the tolerance between two orbits takes effect at the next
// orbit's initialize(); changing the integrator replaces the back end,
// while a copy of the facade keeps the back end it shares until its own
// initialize().
TEST(ODESolver, SettingsAreReadAtEveryOrbitStart) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  ODEIntegrator integrator = ODEIntegrator::RungeKutta;
  double abstol = 1e-4, reltol = 1e-4;
  ODESolver<2> solver(domain, field, integrator, abstol, reltol);
  V2 const y0 = v2(1, 0);
  double const coarse = VecMat::norm(runOrbit(solver, y0, 2 * pi, 4).end - y0);

  abstol = reltol = 1e-11;
  double const fine = VecMat::norm(runOrbit(solver, y0, 2 * pi, 4).end - y0);
  EXPECT_LT(fine, coarse / 100);
  EXPECT_LT(fine, 1e-8);

  ODESolver<2> copy(solver);
  EXPECT_EQ(copy.backEnd(), solver.backEnd());
  integrator = ODEIntegrator::CVODEJacobian;
  solver.initialize();
  EXPECT_NE(dynamic_cast<CVODESolver<2>*>(solver.backEnd().get()), nullptr);
  EXPECT_NE(dynamic_cast<BoostODESolver<2>*>(copy.backEnd().get()), nullptr);
  copy.initialize();
  EXPECT_NE(dynamic_cast<CVODESolver<2>*>(copy.backEnd().get()), nullptr);
  EXPECT_NE(copy.backEnd(), solver.backEnd());
}

// A back end refuses the choices of the other families.
TEST(ODESolver, BackEndsRefuseOtherFamilies) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(-1, 0, 0, -1));
  Field<2> field(jet);
  double const tol = 1e-6;
  auto thrown = [](auto&& f) {
    try {
      f();
    } catch (std::logic_error const& e) {
      return std::string(e.what());
    }
    return std::string("nothing");
  };
  for (ODEIntegrator wrong : {ODEIntegrator::CVODENonstiff, ODEIntegrator::LSODE, static_cast<ODEIntegrator>(12)}) {
    EXPECT_EQ(thrown([&] { BoostODESolver<2> s(domain, field, wrong, tol, tol); }), "inappropriate ODEIntegrator");
  }
  // The CVODE back end sets CVODE up at the first step, and refuses there.
  ODEIntegrator wrong = ODEIntegrator::RungeKutta;
  CVODESolver<2> cvode(domain, field, wrong, tol, tol);
  V2 y1;
  unsigned long n = 0;
  EXPECT_EQ(thrown([&] { cvode.integrate_step(0, v2(1, 1), 1, true, y1, n); }), "inappropriate ODEIntegrator");
  // A choice changed after a Boost back end was made is refused by its
  // initialize().
  ODEIntegrator choice = ODEIntegrator::RungeKutta;
  BoostODESolver<2> boost(domain, field, choice, tol, tol);
  choice = ODEIntegrator::CVODEJacobian;
  EXPECT_EQ(thrown([&] { boost.initialize(); }), "inappropriate ODEIntegrator");
}

// A CVODE step that needs more than CVODE's 500 steps fails with
// ODESOLVER_ERROR, after CVODE's own block and the back end's message with
// CVODE's code; both go to std::cerr, so they follow its redirection.
TEST(ODESolver, CVODEStepLimitIsAnError) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  double const tol = 1e-10;
  for (ODEIntegrator integrator :
       {ODEIntegrator::CVODENonstiff, ODEIntegrator::CVODENumericalJacobian, ODEIntegrator::CVODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    solver.initialize();
    V2 y1;
    unsigned long n = 0;
    StreamCapture capture(std::cerr);
    EXPECT_EQ(solver.integrate_step(0, v2(1, 0), 1e4, true, y1, n), ODESOLVER_ERROR);
    EXPECT_THAT(capture.str(), HasSubstr("CVODESolver::integrate_step(): CVode() returned -1\n"));
    EXPECT_THAT(capture.str(), HasSubstr("[CVODE ERROR]  CVode\n"));
    EXPECT_EQ(n, 500u);
    // The state reached so far is a point of the orbit.
    EXPECT_NEAR(VecMat::norm(y1), 1.0, 1e-6);
  }
}

// A field that throws: the Runge-Kutta back end reports the exception and
// leaves y1 alone; CVODE's callbacks catch it (no exception crosses CVODE's
// frames) and the step fails with ODESOLVER_ERROR.
TEST(ODESolver, ThrowingFieldFailsTheStep) {
  Domain<2> const domain = wideDomain();
  ThrowingJet jet;
  Field<2> field(jet);
  double const tol = 1e-8;
  for (ODEIntegrator integrator : {ODEIntegrator::RungeKutta, ODEIntegrator::Rosenbrock, ODEIntegrator::CVODENonstiff,
                                   ODEIntegrator::CVODENumericalJacobian, ODEIntegrator::CVODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    solver.initialize();
    V2 y1 = v2(7, 7);
    unsigned long n = 0;
    StreamCapture capture(std::cerr);
    std::size_t const failures = ErrorLines::count();
    EXPECT_EQ(solver.integrate_step(0, v2(1, 0), 1, true, y1, n), ODESOLVER_ERROR);
    EXPECT_THAT(capture.str(), HasSubstr("field failure"));
    // Each error line the back end or the callback writes fails the run.
    int const lines = occurrences(capture.str(), "ERROR: ");
    EXPECT_GE(lines, 1);
    EXPECT_EQ(ErrorLines::count(), failures + static_cast<std::size_t>(lines));
    if (integrator == ODEIntegrator::RungeKutta || integrator == ODEIntegrator::Rosenbrock) {
      EXPECT_THAT(capture.str(), HasSubstr("ERROR: BoostODESolver<2>::integrate_step(): "));
      EXPECT_EQ(y1, v2(7, 7));
    } else {
      EXPECT_THAT(capture.str(), HasSubstr("ERROR: Field<N>::field_CVRhsFn(): "));
      EXPECT_THAT(capture.str(), HasSubstr("CVODESolver::integrate_step(): CVode() returned "));
    }
  }
}

// A field without derivatives (asked for them, it throws "not implemented"):
// "CVODEJacobian" falls back on difference quotients and integrates it as
// "CVODENumericalJacobian" does; "Rosenbrock" needs the Jacobian and fails
// the step with the exception's message.
TEST(ODESolver, FieldWithoutDerivatives) {
  Domain<2> const domain = wideDomain();
  LimitCycleJet jet(0);
  Field<2> field(jet);
  double const tol = 1e-9;
  V2 const y0 = v2(0.3, 0.1);
  V2 const exact = LimitCycleJet::exact(y0, 5);
  V2 numerical;
  for (ODEIntegrator integrator : {ODEIntegrator::CVODENumericalJacobian, ODEIntegrator::CVODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    StreamCapture capture(std::cerr);
    OrbitRun const run = runOrbit(solver, y0, 5, 25);
    EXPECT_EQ(run.status, ODESOLVER_STEP_DONE);
    EXPECT_EQ(capture.str(), "");
    EXPECT_LT(VecMat::norm(run.end - exact), 1e-6);
    if (integrator == ODEIntegrator::CVODENumericalJacobian)
      numerical = run.end;
    else
      EXPECT_EQ(run.end, numerical);
  }
  ODEIntegrator rosenbrock = ODEIntegrator::Rosenbrock;
  ODESolver<2> solver(domain, field, rosenbrock, tol, tol);
  StreamCapture capture(std::cerr);
  EXPECT_EQ(runOrbit(solver, y0, 5, 25).status, ODESOLVER_ERROR);
  EXPECT_THAT(capture.str(), HasSubstr("not implemented"));
}

// Outside the domain the Runge-Kutta and Rosenbrock field is zero, so the
// orbit stands still; CVODE ignores the domain and moves on.
TEST(ODESolver, OnlyBoostBackEndStopsOutsideTheDomain) {
  Domain<2> const domain(v2(0, 0), v2(1, 1), Shape::Rectangular);
  LinearJet jet(m2(-1, 0, 0, -1));
  Field<2> field(jet);
  double const tol = 1e-8;
  V2 const outside = v2(2, 3);
  for (ODEIntegrator integrator : {ODEIntegrator::RungeKutta, ODEIntegrator::Rosenbrock, ODEIntegrator::CVODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    OrbitRun const run = runOrbit(solver, outside, 1, 3);
    ASSERT_EQ(run.status, ODESOLVER_STEP_DONE);
    if (integrator == ODEIntegrator::CVODEJacobian)
      EXPECT_LT(VecMat::norm(run.end - std::exp(-1.0) * outside), 1e-6);
    else
      EXPECT_EQ(run.end, outside);
  }
}

// nSteps counts the steps of one call: a short step after a long one takes
// few steps, whether it continues CVODE's history (from the time and state
// where the long one ended, in its direction) or starts CVODE afresh (from
// another state or time, or backwards); a fresh start reads its own start
// state. Starting the orbit again replaces the CVODE problem (and, for the
// Adams method, attaches the fixed-point solver to the new one).
TEST(ODESolver, CVODECountsTheStepsOfOneCall) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  auto rotated = [](V2 const& y, double t) {
    return v2(y[0] * std::cos(t) + y[1] * std::sin(t), -y[0] * std::sin(t) + y[1] * std::cos(t));
  };
  double const tol = 1e-10;
  for (ODEIntegrator integrator : {ODEIntegrator::CVODENonstiff, ODEIntegrator::CVODENumericalJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    solver.initialize();
    V2 y1;
    unsigned long n1 = 0;
    ASSERT_EQ(solver.integrate_step(0, v2(1, 0), 3, true, y1, n1), ODESOLVER_STEP_DONE);
    EXPECT_GT(n1, 50u);
    struct Next {
      char const* what;
      double t0;
      V2 y0;
      double t1;
      bool fresh;  // CVODE starts afresh and takes at least one step
    } const nexts[] = {
        {"continued", 3, y1, 3.001, false},
        {"from another state", 3, 0.5 * y1, 3.001, true},
        {"from another time", 3.5, y1, 3.501, true},
        {"backwards", 3, y1, 2.999, true},
    };
    for (Next const& n : nexts) {
      SCOPED_TRACE(n.what);
      // Each goes on from the end of the long step.
      V2 end;
      unsigned long n0 = 0;
      ASSERT_EQ(solver.integrate_step(0, v2(1, 0), 3, true, end, n0), ODESOLVER_STEP_DONE);
      ASSERT_EQ(end, y1);
      V2 y2;
      unsigned long n2 = 0;
      ASSERT_EQ(solver.integrate_step(n.t0, n.y0, n.t1, false, y2, n2), ODESOLVER_STEP_DONE);
      EXPECT_LT(n2, 20u);
      if (n.fresh) {
        EXPECT_GT(n2, 0u);
      }
      EXPECT_LT(VecMat::norm(y2 - rotated(n.y0, n.t1 - n.t0)), 1e-8);
    }
    V2 again;
    unsigned long n3 = 0;
    ASSERT_EQ(solver.integrate_step(0, v2(1, 0), 3, true, again, n3), ODESOLVER_STEP_DONE);
    EXPECT_EQ(again, y1);
    EXPECT_EQ(n3, n1);
  }
}

// An orbit cut into many steps continues CVODE's history: it takes about
// the steps of one long call, where re-initialising at every step would
// take several for each.
TEST(ODESolver, CVODEContinuesItsHistoryAlongAnOrbit) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  double const tol = 1e-8;
  for (ODEIntegrator integrator : {ODEIntegrator::CVODENonstiff, ODEIntegrator::CVODEJacobian}) {
    SCOPED_TRACE(name(integrator));
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    OrbitRun const whole = runOrbit(solver, v2(1, 0), 2 * pi, 1);
    OrbitRun const cut = runOrbit(solver, v2(1, 0), 2 * pi, 200);
    ASSERT_EQ(whole.status, ODESOLVER_STEP_DONE);
    ASSERT_EQ(cut.status, ODESOLVER_STEP_DONE);
    EXPECT_LT(cut.steps, whole.steps + 10);
    EXPECT_LT(VecMat::norm(cut.end - v2(1, 0)), 1e-6);
  }
}

// The "ODESolver" trace: the three header lines once per orbit, one row per
// step; the Runge-Kutta back end writes its own lines as well, so they
// appear twice.
TEST(ODESolver, TraceLines) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(-1, 0, 0, -1));
  Field<2> field(jet);
  double const tol = 1e-8;
  Debug::add("ODESolver");
  for (ODEIntegrator integrator : {ODEIntegrator::RungeKutta, ODEIntegrator::CVODENonstiff}) {
    SCOPED_TRACE(name(integrator));
    int const copies = integrator == ODEIntegrator::RungeKutta ? 2 : 1;
    ODESolver<2> solver(domain, field, integrator, tol, tol);
    StreamCapture capture(std::cerr);
    ASSERT_EQ(runOrbit(solver, v2(1, 2), 1, 4).status, ODESOLVER_STEP_DONE);
    std::string const text = capture.str();
    EXPECT_EQ(occurrences(text, name(integrator) + ": init_time = 0; init_point = 1 2\n"), copies);
    EXPECT_EQ(occurrences(text, "final_time time_incr final_point dist_incr n_steps\n"), copies);
    EXPECT_EQ(occurrences(text, "\n0 0.25 1 2\n"), copies);
    // Rows: the final time and the time increment start each line.
    EXPECT_EQ(occurrences(text, "\n0.5 0.25 "), copies);
    EXPECT_EQ(occurrences(text, "\n1 0.25 "), copies);
    EXPECT_EQ(occurrences(text, "\n"), copies * (3 + 4));
  }
  Debug::remove("ODESolver");
}

}  // namespace
