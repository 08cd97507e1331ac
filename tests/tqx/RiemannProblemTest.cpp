// The Riemann-problem driver on scalar laws with known solutions: the
// Buckley-Leverett entropy solution and the rate of the upwind scheme,
// conservation up to the boundary fluxes, each stop rule, the refused
// set-ups, the roll-back of a failed step, the step cap and the speed limits.

#include "ScalarLaws.h"

#include "tqx/RiemannProblem.h"
#include "StreamCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <sstream>

namespace {

PDEMemberConfig upwindTransport(double theta = 1.0) {
  PDEMemberConfig c;
  c.diffusion = false;
  c.reaction = false;
  c.fluxTheta = theta;
  return c;
}

// Buckley-Leverett from 1 to 0 on a given domain, the jump at 0.
RiemannProblemConfig manualDomain(unsigned long nPoints, double xLeft, double xRight, double finalTime,
                                  double courant) {
  RiemannProblemConfig c;
  c.autoDomain = false;
  c.leftState = {1.0};
  c.rightState = {0.0};
  c.xLeft = xLeft;
  c.xRight = xRight;
  c.xJump = 0.0;
  c.nPoints = nPoints;
  c.dxFromPoints = true;
  c.finalTime = finalTime;
  c.dt = courant * (xRight - xLeft) / (nPoints - 1);
  c.convergenceInterval = 1e9;
  return c;
}

RiemannProblemConfig automaticDomain(double left, double right, unsigned long nPoints, double finalTime) {
  RiemannProblemConfig c;
  c.leftState = {left};
  c.rightState = {right};
  c.nPoints = nPoints;
  c.dxFromPoints = true;
  c.finalTime = finalTime;
  c.cfl = 0.5;
  c.convergenceInterval = 1e9;
  return c;
}

double l1Error(const RecordingReporter::Report& r, const std::function<double(double)>& exact) {
  const double dx = r.mesh[1] - r.mesh[0];
  double e = 0;
  for (std::size_t i = 0; i < r.mesh.size(); ++i) e += std::fabs(r.solution[0][i] - exact(r.mesh[i])) * dx;
  return e;
}

struct Simulation {
  ScalarLaw law;
  RecordingReporter reporter;
  RiemannProblem problem;
  int result = 0;

  Simulation(ScalarLaw law_, const RiemannProblemConfig& c, const PDEMemberConfig& pde = upwindTransport())
      : law(std::move(law_)), problem(law, reporter, 1, 0, false, false) {
    problem.setPDEMC(pde);
    EXPECT_TRUE(problem.setRPC(c));
  }
  int go(bool checkBoundary = true) {
    return result = problem.startCalc("test", 0.0, 1e-10, 1e-12, checkBoundary);
  }
  const RecordingReporter::Report& last() const { return reporter.reports.back(); }
};

TEST(RiemannProblem, BuckleyLeverettConvergesToTheEntropySolutionAtFirstOrder) {
  const BuckleyLeverettSolution exact;
  ASSERT_NEAR(exact.law.df(exact.uStar), exact.sigma, 1e-12);  // the Welge tangent
  std::vector<double> errors;
  for (unsigned long N : {221ul, 441ul, 881ul}) {
    Simulation run(buckleyLeverett(), manualDomain(N, -0.2, 2.0, 1.0, 0.5));
    ASSERT_EQ(run.go(), 1);
    EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::finalTime);
    EXPECT_EQ(run.last().t, 1.0);
    errors.push_back(l1Error(run.last(), [&](double x) { return exact(x, 1.0); }));
  }
  EXPECT_LT(errors[0], 0.05);
  for (std::size_t k = 1; k < errors.size(); ++k) {
    const double rate = std::log2(errors[k - 1] / errors[k]);
    EXPECT_GT(rate, 0.7) << "between meshes " << k - 1 << " and " << k;
    EXPECT_LT(rate, 1.3);
  }
}

TEST(RiemannProblem, TheAmountChangesOnlyByTheBoundaryFluxes) {
  // Left end held at u = 1 (flux 1 in), right end still at 0 (no flux out):
  // the amount in cells 1 .. N - 1 grows by exactly the final time.
  for (double theta : {1.0, 0.5}) {
    Simulation run(buckleyLeverett(), manualDomain(111, -0.2, 2.0, 1.0, 0.5), upwindTransport(theta));
    ASSERT_EQ(run.go(), 1);
    auto amount = [](const RecordingReporter::Report& r) {
      const double dx = r.mesh[1] - r.mesh[0];
      return std::accumulate(r.solution[0].begin() + 1, r.solution[0].end(), 0.0) * dx;
    };
    EXPECT_NEAR(run.last().solution[0].back(), 0.0, 1e-12);
    EXPECT_NEAR(amount(run.last()) - amount(run.reporter.reports.front()), run.problem.t, 1e-9) << "theta " << theta;
    EXPECT_EQ(run.problem.t, 1.0);
  }
}

TEST(RiemannProblem, BurgersShockOnAnAutomaticDomainStopsAtTheFinalTime) {
  Simulation run(burgers(), automaticDomain(1.0, 0.0, 201, 1.0));
  const RiemannProblemConfig c = run.problem.getRPC();
  // Speeds 1 (left) and 0 (right), shock 1/2: the domain [0, 1.2].
  EXPECT_DOUBLE_EQ(c.xLeft, 0.0);
  EXPECT_DOUBLE_EQ(c.xRight, 1.2);
  EXPECT_DOUBLE_EQ(c.dt, c.dx * 0.5);
  ASSERT_EQ(run.go(), 1);
  EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::finalTime);
  EXPECT_EQ(run.problem.t, 1.0);
  EXPECT_TRUE(run.last().final);
  EXPECT_LT(l1Error(run.last(), [](double x) { return x < 0.5 ? 1.0 : 0.0; }), 0.03);
  EXPECT_EQ(run.reporter.starts, 1);
  EXPECT_EQ(run.reporter.finishes, 1);
}

TEST(RiemannProblem, AWaveAtTheEndOfTheDomainStopsTheRun) {
  // The shock runs at about 1.37 and meets the right end near t = 0.73.
  Simulation run(buckleyLeverett(), manualDomain(121, -0.2, 1.0, 1.0, 0.5));
  ASSERT_EQ(run.go(true), 1);
  EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::boundary);
  EXPECT_GT(run.problem.t, 0.6);
  EXPECT_LT(run.problem.t, 0.75);
  // Without the test the run goes on to the final time.
  Simulation unchecked(buckleyLeverett(), manualDomain(121, -0.2, 1.0, 1.0, 0.5));
  ASSERT_EQ(unchecked.go(false), 1);
  EXPECT_EQ(unchecked.problem.stopReason, RiemannProblem::StopReason::finalTime);
}

TEST(RiemannProblem, AProfileThatNoLongerChangesStopsTheRun) {
  // Equal states: the self-similar profile is constant. The first check
  // (t > 0.25) records the reference, the second (t > 0.5) converges.
  RiemannProblemConfig c = automaticDomain(0.5, 0.5, 51, 10.0);
  c.convergenceInterval = 0.25;
  Simulation run(burgers(), c);
  ASSERT_EQ(run.go(), 1);
  EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::converged);
  EXPECT_TRUE(run.problem.converged);
  EXPECT_GT(run.problem.t, 0.5);
  EXPECT_LT(run.problem.t, 0.5 + 2 * run.problem.getRPC().dt);
  EXPECT_GT(run.problem.referenceNorm, 0.0);
  // solve() then needs no restart.
  EXPECT_EQ(run.problem.solve("test", 1e-10, 1e-12), 1);
}

TEST(RiemannProblem, AGivenStepCountStopsAManualRun) {
  RiemannProblemConfig c = manualDomain(41, -0.2, 2.0, 0.1, 0.5);
  c.dt = 0.03;  // four time levels: 0, 0.03, 0.06, 0.09
  Simulation run(buckleyLeverett(), c);
  EXPECT_EQ(run.problem.getRPC().nSteps, 4u);
  ASSERT_EQ(run.go(), 1);
  EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::stepCount);
  EXPECT_NEAR(run.problem.t, 0.09, 1e-12);
  EXPECT_EQ(run.problem.steps, 3u);
}

TEST(RiemannProblem, SetUpRefusesWhatTheTimeLoopCannotRun) {
  struct Case {
    const char* what;
    std::function<void(RiemannProblemConfig&)> change;
  };
  const std::vector<Case> cases{
      {"CFL", [](RiemannProblemConfig& c) { c.cfl = 0; }},
      {"CFL", [](RiemannProblemConfig& c) { c.cfl = -0.5; }},
      {"period", [](RiemannProblemConfig& c) { c.adaptTimeStep = true, c.adaptationPeriod = 0; }},
      {"final time", [](RiemannProblemConfig& c) { c.finalTime = 0; }},
      {"final time", [](RiemannProblemConfig& c) { c.finalTime = -1; }},
      {"3 points", [](RiemannProblemConfig& c) { c.nPoints = 2; }},
      {"space step", [](RiemannProblemConfig& c) { c.dxFromPoints = false, c.dx = 0; }},
      {"space step", [](RiemannProblemConfig& c) { c.dxFromPoints = false, c.dx = -0.1; }},
      {"3 points", [](RiemannProblemConfig& c) { c.dxFromPoints = false, c.dx = 10; }},
      {"time step", [](RiemannProblemConfig& c) { c.autoDomain = false, c.xLeft = -1, c.xRight = 1, c.dt = 0; }},
      {"time levels",
       [](RiemannProblemConfig& c) { c.autoDomain = false, c.xLeft = -1, c.xRight = 1, c.dtFromSteps = true, c.nSteps = 1; }},
      {"right of", [](RiemannProblemConfig& c) { c.autoDomain = false, c.xLeft = 1, c.xRight = 1, c.dt = 0.1; }},
      {"domain is empty", [](RiemannProblemConfig& c) { c.leftState = c.rightState = {0.0}; }},
  };
  for (const Case& k : cases) {
    ScalarLaw law = burgers();
    RecordingReporter reporter;
    RiemannProblem problem(law, reporter, 1, 0, false, false);
    RiemannProblemConfig c = automaticDomain(1.0, 0.0, 21, 1.0);
    // An accepted set-up first: a later refusal must still stop the run.
    ASSERT_TRUE(problem.setRPC(c));
    k.change(c);
    StreamCapture errors(std::cerr);
    EXPECT_FALSE(problem.setRPC(c)) << k.what;
    EXPECT_FALSE(problem.setUpAccepted());
    EXPECT_NE(errors.str().find(k.what), std::string::npos) << errors.str();
    EXPECT_EQ(problem.startCalc("test", 0, 1e-10, 1e-12, true), 0);
    EXPECT_EQ(problem.stopReason, RiemannProblem::StopReason::refused);
    EXPECT_EQ(reporter.starts, 0);
    EXPECT_FALSE(problem.load_dct());
  }
}

TEST(RiemannProblem, AProblemWithoutAConfigurationDoesNotRun) {
  ScalarLaw law = burgers();
  RecordingReporter reporter;
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  StreamCapture errors(std::cerr);
  EXPECT_EQ(problem.startCalc("test", 0, 1e-10, 1e-12, true), 0);
  EXPECT_EQ(reporter.starts, 0);
  std::vector<std::vector<double>> solution{{7.0}};
  double t = -1;
  problem.getSolution(solution, t);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(solution, (std::vector<std::vector<double>>{{7.0}}));
}

TEST(RiemannProblem, AFailedStepLeavesTheLastGoodLevel) {
  Simulation run(buckleyLeverett(), manualDomain(61, -0.2, 2.0, 1.0, 0.5));
  run.law.failAfter = 0.5;
  StreamCapture errors(std::cerr);
  EXPECT_EQ(run.go(), 0);
  EXPECT_EQ(run.problem.stopReason, RiemannProblem::StopReason::newtonFailed);
  EXPECT_NE(errors.str().find("Looping is finished because solving the linear system failed."), std::string::npos);
  const auto& reports = run.reporter.reports;
  ASSERT_GE(reports.size(), 2u);
  const auto &final = reports.back(), &good = reports[reports.size() - 2];
  EXPECT_TRUE(final.final);
  EXPECT_LE(run.problem.t, 0.5);
  EXPECT_EQ(final.t, good.t);
  EXPECT_EQ(final.solution, good.solution);
  for (double u : final.solution[0]) EXPECT_TRUE(std::isfinite(u));
}

// f = u + 20 u^2 (1 - u)^2: speed 1 at both states, near 5 in between,
// so the adapted step is about a fifth of the step from the states.
ScalarLaw spike() {
  return ScalarLaw([](double u) { return u + 20 * u * u * (1 - u) * (1 - u); },
                   [](double u) { return 1 + 40 * u * (1 - u) * (1 - 2 * u); });
}

TEST(RiemannProblem, TheStepCapHoldsWhenAdaptationShrinksTheStep) {
  RiemannProblemConfig c = automaticDomain(1.0, 0.0, 81, 1.0);
  c.adaptTimeStep = true;
  c.adaptationPeriod = 1;
  Simulation free(spike(), c);
  ASSERT_EQ(free.go(false), 1);
  const unsigned long levels = free.problem.getRPC().nSteps;
  EXPECT_GT(free.problem.steps, 3 * levels);  // adaptation shrank the step

  Simulation capped(spike(), c);
  capped.problem.stepCapFactor = 2;
  StreamCapture errors(std::cerr);
  EXPECT_EQ(capped.go(false), -1);
  EXPECT_EQ(capped.problem.stopReason, RiemannProblem::StopReason::stepCap);
  EXPECT_EQ(capped.problem.steps, 2 * levels);
  EXPECT_LT(capped.problem.t, 1.0);
  EXPECT_NE(errors.str().find("step limit"), std::string::npos);
  EXPECT_TRUE(capped.last().final);
}

// Without "adaptTimeStep" the step comes from the end states' speeds, and
// is shortened after a check wherever the profile is faster. On the spike
// law the left state stays at the left end and the profile reaches speeds
// above 3 (f' is at most 1 + 20 / (3 sqrt 3) = 4.85, at u = (3 - sqrt 3) /
// 6): the held step is then the step adapted to the profile's speeds, step
// by step, more than three times and at most 4.85 times the end states'
// count. On Burgers' law from 1 to 0 every state between lies in [0, 1],
// no faster than the left state: every step but the landing one is the
// configuration's (to the rounding of the times, at most 1 ulp of 1).
TEST(RiemannProblem, TheStepIsHeldToTheCourantNumberOnTheProfile) {
  RiemannProblemConfig c = automaticDomain(1.0, 0.0, 81, 1.0);
  c.adaptationPeriod = 1;
  Simulation held(spike(), c);
  ASSERT_EQ(held.go(false), 1);
  c.adaptTimeStep = true;
  Simulation adapted(spike(), c);
  ASSERT_EQ(adapted.go(false), 1);
  const unsigned long levels = held.problem.getRPC().nSteps;
  EXPECT_GT(held.problem.steps, 3 * levels);
  EXPECT_LE(held.problem.steps, 4.85 * levels + 1);
  ASSERT_EQ(held.reporter.reports.size(), adapted.reporter.reports.size());
  for (std::size_t k = 0; k < held.reporter.reports.size(); ++k)
    EXPECT_EQ(held.reporter.reports[k].t, adapted.reporter.reports[k].t) << "report " << k;
  EXPECT_DOUBLE_EQ(held.problem.t, 1.0);

  c.adaptTimeStep = false;
  Simulation convex(burgers(), c);
  ASSERT_EQ(convex.go(false), 1);
  const auto& steps = convex.reporter.reports;
  ASSERT_GE(steps.size(), 3u);
  const double dt = convex.problem.getRPC().dt;
  for (std::size_t k = 0; k + 2 < steps.size(); ++k)
    EXPECT_NEAR(steps[k + 1].t - steps[k].t, dt, std::numeric_limits<double>::epsilon()) << "step " << k + 1;
}

TEST(RiemannProblem, RestartsAreBounded) {
  // The first run ends at the final time without a converged profile (no
  // check is due); solve() restarts at most maxRestarts times.
  RiemannProblemConfig c = manualDomain(41, -0.2, 2.0, 1.0, 0.5);
  c.convergenceInterval = 2.0;
  Simulation run(buckleyLeverett(), c);
  run.problem.maxRestarts = 0;
  StreamCapture errors(std::cerr);
  EXPECT_EQ(run.problem.solve("test", 1e-10, 1e-12), -1);
  EXPECT_NE(errors.str().find("did not converge after 0 restarts"), std::string::npos);
  EXPECT_EQ(run.reporter.starts, 1);
  // With checks due, a restart from half the time on the compressed profile
  // converges here, after at least one restart and within the bound.
  run.problem.maxRestarts = 3;
  c.convergenceInterval = 0.2;
  ASSERT_TRUE(run.problem.setRPC(c));
  std::size_t const before = errors.str().size();
  EXPECT_EQ(run.problem.solve("test", 1e-10, 1e-12), 1);
  EXPECT_EQ(errors.str().find("did not converge", before), std::string::npos) << errors.str();
  EXPECT_GE(run.reporter.starts, 1 + 2);
  EXPECT_LE(run.reporter.starts, 1 + 1 + 3);
}

TEST(RiemannProblem, TheSpeedMarginWidensNegativeLimits) {
  // Burgers from -1 to -1/2: speeds -1 and -1/2, shock speed -3/4.
  ScalarLaw law = burgers();
  RecordingReporter reporter;
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  RiemannProblemConfig c = automaticDomain(-1.0, -0.5, 21, 2.0);
  ASSERT_TRUE(problem.setRPC(c));
  EXPECT_DOUBLE_EQ(problem.minSpeed, -1.2);
  EXPECT_DOUBLE_EQ(problem.maxSpeed, -0.4);
  EXPECT_DOUBLE_EQ(problem.getRPC().xLeft, -2.4);
  EXPECT_DOUBLE_EQ(problem.getRPC().xRight, 0.0);
  // Symmetric domain with speeds of both signs.
  c = automaticDomain(-1.0, 2.0, 21, 1.0);
  c.domainMode = 2;
  ASSERT_TRUE(problem.setRPC(c));
  EXPECT_DOUBLE_EQ(problem.getRPC().xLeft, -2.4);
  EXPECT_DOUBLE_EQ(problem.getRPC().xRight, 2.4);
  EXPECT_DOUBLE_EQ(problem.maxAbsSpeed, 2.0);
}

TEST(RiemannProblem, AScalarLawSizesItsEigenvalueArrays) {
  ScalarLaw law = buckleyLeverett();
  RecordingReporter reporter;
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  PhysicsDataHolder h;
  h.allocate(1, 0);
  Eigenproblem e;
  std::vector<double> state{0.3}, left, right, re, im;
  std::vector<bool> finite;
  problem.getEigenvalues(h, e, state, 0, 0, left, right, re, im, finite);
  ASSERT_EQ(re.size(), 1u);
  ASSERT_EQ(finite.size(), 1u);
  EXPECT_TRUE(finite[0]);
  EXPECT_DOUBLE_EQ(re[0], law.df(0.3));
}

TEST(RiemannProblem, DerivedMeshAndSteps) {
  ScalarLaw law = burgers();
  RecordingReporter reporter;
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  RiemannProblemConfig c = manualDomain(1001, -1, 1, 1.0, 0.5);
  ASSERT_TRUE(problem.setRPC(c));
  EXPECT_DOUBLE_EQ(problem.getRPC().dx, 0.002);
  EXPECT_EQ(problem.getRPC().domainMode, 2);
  c.dxFromPoints = false;
  c.dx = 0.25;
  c.dtFromSteps = true;
  c.nSteps = 11;
  ASSERT_TRUE(problem.setRPC(c));
  EXPECT_EQ(problem.getRPC().nPoints, 9u);
  EXPECT_DOUBLE_EQ(problem.getRPC().dt, 0.1);
}

TEST(RiemannProblem, InitialJumpWithExactEndCells) {
  Simulation run(buckleyLeverett(), manualDomain(21, -1, 1, 1.0, 0.5));
  ASSERT_TRUE(run.problem.load_dct());
  std::vector<std::vector<double>> s;
  double t;
  run.problem.getSolution(s, t);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].size(), 21u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s[0][i], 1.0);
  EXPECT_NEAR(s[0][10], 0.5, 1e-12);  // the cell on the jump
  for (int i = 11; i < 21; ++i) EXPECT_EQ(s[0][i], 0.0);
}

TEST(RiemannProblem, NewConditionsAreWiredIntoTheDiscretisation) {
  Simulation run(buckleyLeverett(), manualDomain(41, -0.2, 2.0, 0.2, 0.5));
  ASSERT_EQ(run.go(), 1);
  Discretization& d = *run.problem.discretization;
  EXPECT_EQ(d.boundaryConditions()[1]->BCtype, 3);  // right end left to the scheme
  // Diffusion on: the right end gets a Robin condition, re-wired in place.
  PDEMemberConfig pde = upwindTransport();
  pde.diffusion = true;
  run.problem.setPDEMC(pde);
  ASSERT_EQ(run.problem.discretization.get(), &d);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(d.boundaryConditions()[k], run.problem.ownBoundaries[k]);
  EXPECT_EQ(d.boundaryConditions()[1]->BCtype, 1);
  // New states: the conditions impose them.
  RiemannProblemConfig c = run.problem.getRPC();
  c.leftState = {0.8};
  ASSERT_TRUE(run.problem.setRPC(c));
  ASSERT_EQ(run.problem.discretization.get(), &d);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(d.boundaryConditions()[k], run.problem.ownBoundaries[k]);
  ASSERT_EQ(run.go(), 1);
  EXPECT_NEAR(run.last().solution[0][0], 0.8, 1e-12);
}

TEST(RiemannProblem, ParallelAssemblyGivesTheSerialSolution) {
  // Few steps: each parallel region costs much on a loaded machine.
  RiemannProblemConfig c = manualDomain(111, -0.2, 2.0, 0.1, 0.5);
  Simulation serial(buckleyLeverett(), c);
  c.parallel = true;
  Simulation parallel(buckleyLeverett(), c);
  ASSERT_EQ(serial.go(), 1);
  ASSERT_EQ(parallel.go(), 1);
  ASSERT_EQ(serial.last().solution[0].size(), parallel.last().solution[0].size());
  for (std::size_t i = 0; i < serial.last().solution[0].size(); ++i)
    EXPECT_NEAR(serial.last().solution[0][i], parallel.last().solution[0][i], 1e-10);
}

TEST(RiemannProblem, SpeedScaledRangeAndReports) {
  RiemannProblemConfig c = automaticDomain(1.0, 0.0, 41, 1.0);
  c.speedScaledRange = true;
  Simulation run(burgers(), c);
  ASSERT_EQ(run.go(), 1);
  ASSERT_EQ(run.reporter.ranges.size(), run.reporter.reports.size());
  const auto& r = run.reporter.ranges.back();
  EXPECT_FALSE(r.automatic);
  EXPECT_DOUBLE_EQ(r.from, 0.0);
  EXPECT_DOUBLE_EQ(r.to, 1.2);
  EXPECT_EQ(run.reporter.reports.front().t, 0.0);
}

TEST(RiemannProblem, NormsAreTrapezoidalSumsOfSquares) {
  ScalarLaw law = burgers();
  RecordingReporter reporter;
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  EXPECT_DOUBLE_EQ(problem.norm(std::vector<double>{1, 2, 3}), 0.5 + 4 + 4.5);
  EXPECT_DOUBLE_EQ(problem.norm(std::vector<double>{5}), 0.0);
  EXPECT_DOUBLE_EQ(problem.norm(std::vector<double>{1, 2, 3}, std::vector<double>{1, 1}), 0.5);
  EXPECT_DOUBLE_EQ(problem.norm(std::vector<std::vector<double>>{{1, 1}, {2, 2}}), 4.0);
}

}  // namespace
