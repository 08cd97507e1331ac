// The LSODE back end behind the facade: its method flags and work arrays,
// its step results and failures, and the facade's choice of it.
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "helia/Debug.h"
#include "ODEFields.h"
#include "StreamCapture.h"
#include "numerics/ode/LSODESolver.h"

using namespace odetest;
using ::testing::HasSubstr;

namespace {

std::string thrown(auto&& action) {
  try {
    action();
  } catch (std::logic_error const& e) {
    return e.what();
  }
  return "";
}

struct FlagCase {
  ODEIntegrator integrator;
  unsigned jetOrder;
  int mf, lrw, liw;
};

// MF, LRW and LIW by integrator choice; "LSODEJacobian" over a field without
// derivatives runs as "LSODENumericalJacobian".
TEST(LSODESolver, MethodFlagsAndWorkArrays) {
  Domain<2> const domain = wideDomain();
  double abstol = 1e-7, reltol = 1e-5;
  for (FlagCase c : {FlagCase{ODEIntegrator::LSODE, 1, 10, 52, 20},
                     FlagCase{ODEIntegrator::LSODENumericalJacobian, 1, 22, 44, 22},
                     FlagCase{ODEIntegrator::LSODEJacobian, 1, 21, 44, 22},
                     FlagCase{ODEIntegrator::LSODEJacobian, 0, 22, 44, 22}}) {
    LimitCycleJet jet(c.jetOrder);
    Field<2> field(jet);
    ODEIntegrator integrator = c.integrator;
    ODESolver<2> solver(domain, field, integrator, abstol, reltol);
    auto const* lsode = dynamic_cast<LSODESolver<2> const*>(solver.backEnd().get());
    ASSERT_NE(lsode, nullptr);
    auto const& p = lsode->params();
    EXPECT_EQ(p.MF, c.mf);
    EXPECT_EQ(p.LRW, c.lrw);
    EXPECT_EQ(p.LIW, c.liw);
    EXPECT_EQ(p.NEQ, 2);
    EXPECT_EQ(p.ITOL, 2);
    EXPECT_EQ(p.ATOL[0], 1e-7);
    EXPECT_EQ(p.ATOL[1], 1e-7);
    EXPECT_EQ(p.RTOL, 1e-5);
    // The orbit is the exact one, whatever the flag.
    OrbitRun const run = runOrbit(solver, v2(0.3, 0.1), 5, 25);
    ASSERT_EQ(run.status, ODESOLVER_STEP_DONE);
    EXPECT_LT(VecMat::norm(run.end - LimitCycleJet::exact(v2(0.3, 0.1), 5)), 1e-3);
  }
}

// Values outside the enumeration create the LSODE back end, which refuses
// them, from the constructor or from initialize().
TEST(LSODESolver, OutOfRangeChoiceThrows) {
  Domain<2> const domain = wideDomain();
  LimitCycleJet jet;
  Field<2> field(jet);
  double const tol = 1e-8;
  for (int value : {8, 12, -1}) {
    ODEIntegrator integrator = static_cast<ODEIntegrator>(value);
    EXPECT_EQ(thrown([&] { ODESolver<2> s(domain, field, integrator, tol, tol); }), "inappropriate ODEIntegrator");
  }
  ODEIntegrator integrator = ODEIntegrator::LSODE;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  integrator = static_cast<ODEIntegrator>(9);
  EXPECT_EQ(thrown([&] { solver.initialize(); }), "inappropriate ODEIntegrator");
  // A back end asked for a choice of another family.
  ODEIntegrator rk = ODEIntegrator::RungeKutta;
  EXPECT_EQ(thrown([&] { LSODESolver<2> s(domain, field, rk, tol, tol); }), "inappropriate ODEIntegrator");
}

// nSteps counts from the orbit's start; a start step with t1 = t0 does
// nothing and returns 1; the next orbit starts afresh.
TEST(LSODESolver, StepCountsAndStatus) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  double const tol = 1e-9;
  ODEIntegrator integrator = ODEIntegrator::LSODE;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  for (int orbit = 0; orbit < 2; ++orbit) {
    solver.initialize();
    V2 y = v2(1, 0), y1;
    unsigned long steps = 0, previous = 0;
    EXPECT_EQ(solver.integrate_step(0, y, 0, true, y1, steps), 1);
    EXPECT_EQ(y1, y);
    for (int k = 1; k <= 10; ++k) {
      ASSERT_EQ(solver.integrate_step(k - 1.0, y, k, k == 1, y1, steps), ODESOLVER_STEP_DONE);
      EXPECT_GT(steps, previous);
      previous = steps;
      y = y1;
    }
    EXPECT_LT(VecMat::norm(y - v2(std::cos(10.0), -std::sin(10.0))), 1e-6);
  }
}

// More than 500 internal steps in one call: LSODE's message on standard
// error and ODESOLVER_ERROR.
TEST(LSODESolver, TooManyStepsFail) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(0, 1, -1, 0));
  Field<2> field(jet);
  double const tol = 1e-12;
  ODEIntegrator integrator = ODEIntegrator::LSODE;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  StreamCapture capture(std::cerr);
  OrbitRun const run = runOrbit(solver, v2(1, 0), 1000, 1);
  EXPECT_EQ(run.status, ODESOLVER_ERROR);
  EXPECT_THAT(capture.str(), HasSubstr(" lsode--  at current t (=r1), mxstep (=i1) steps"));
  EXPECT_THAT(capture.str(), HasSubstr("      in above message,  i1 =       500\n"));
}

// A field that throws: the step fails with the exception's message, and the
// next orbit runs normally.
TEST(LSODESolver, ThrowingFieldFailsTheStep) {
  Domain<2> const domain = wideDomain();
  ThrowingJet bad;
  Field<2> badField(bad);
  double const tol = 1e-8;
  for (ODEIntegrator integrator :
       {ODEIntegrator::LSODE, ODEIntegrator::LSODENumericalJacobian, ODEIntegrator::LSODEJacobian}) {
    ODESolver<2> solver(domain, badField, integrator, tol, tol);
    solver.initialize();
    V2 y1;
    unsigned long n = 0;
    StreamCapture capture(std::cerr);
    EXPECT_EQ(solver.integrate_step(0, v2(1, 0), 1, true, y1, n), ODESOLVER_ERROR);
    EXPECT_EQ(solver.integrate_step(1, v2(1, 0), 2, false, y1, n), ODESOLVER_ERROR);
    EXPECT_THAT(capture.str(), HasSubstr("ERROR: LSODESolver<2>::integrate_step(): "));
    EXPECT_THAT(capture.str(), HasSubstr("field failure"));
  }
}

// Two orbits stepped in turn, each with its own back end, give exactly the
// orbits that each gives alone.
TEST(LSODESolver, OrbitsSteppedInTurn) {
  Domain<2> const domain = wideDomain();
  VanDerPolJet jet(5);
  Field<2> field(jet);
  double const tol = 1e-8;
  ODEIntegrator integrator = ODEIntegrator::LSODEJacobian;
  ODESolver<2> a(domain, field, integrator, tol, tol), b(domain, field, integrator, tol, tol);
  V2 const ya0 = v2(2, 0), yb0 = v2(0.5, 1);
  OrbitRun const aloneA = runOrbit(a, ya0, 10, 20);
  OrbitRun const aloneB = runOrbit(b, yb0, 10, 20);
  a.initialize();
  b.initialize();
  V2 ya = ya0, yb = yb0;
  for (int k = 1; k <= 20; ++k) {
    V2 next;
    unsigned long n = 0;
    ASSERT_EQ(a.integrate_step(0.5 * (k - 1), ya, 0.5 * k, k == 1, next, n), ODESOLVER_STEP_DONE);
    ya = next;
    ASSERT_EQ(b.integrate_step(0.5 * (k - 1), yb, 0.5 * k, k == 1, next, n), ODESOLVER_STEP_DONE);
    yb = next;
  }
  EXPECT_EQ(ya, aloneA.end);
  EXPECT_EQ(yb, aloneB.end);
}

// With the channel "ODESolver" on, the back end writes the header and the
// rows as well as the facade.
TEST(LSODESolver, TraceLinesTwice) {
  Domain<2> const domain = wideDomain();
  LinearJet jet(m2(-1, 0, 0, -1));
  Field<2> field(jet);
  double const tol = 1e-8;
  ODEIntegrator integrator = ODEIntegrator::LSODE;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  Debug::add("ODESolver");
  StreamCapture capture(std::cerr);
  ASSERT_EQ(runOrbit(solver, v2(1, 2), 1, 4).status, ODESOLVER_STEP_DONE);
  Debug::remove("ODESolver");
  std::string const text = capture.str();
  EXPECT_EQ(occurrences(text, "LSODE: init_time = 0; init_point = 1 2\n"), 2);
  EXPECT_EQ(occurrences(text, "\n1 0.25 "), 2);
  EXPECT_EQ(occurrences(text, "\n"), 2 * (3 + 4));
}

}  // namespace
