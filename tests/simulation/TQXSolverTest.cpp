// Runs of the finite-difference solver through the law's adapter on two
// Burgers equations (the test law with c = k = 0, p = u and q = u + v), whose
// Riemann solutions are known: the profile against x/t nears the exact one as
// the mesh is refined, conserves the integral of G - G(UR), and a refused
// set-up leaves no solution.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "helia/ErrorLines.h"
#include "helia/ParallelLoop.h"
#include "SolverRuns.h"
#include "StreamCapture.h"
#include "TestLaw.h"
#include "riemann/simulation/RiemannSimulation.h"
#include "riemann/simulation/TQXSolver.h"

namespace {


using DVec = TQXSolver::DVec;

DVec vec(double a, double b) {
  DVec v;
  v[0] = a;
  v[1] = b;
  return v;
}

// Left p = 0.2, q = 1.0; right p = 0.8, q = 0.4: a p-rarefaction with
// p = xi / 2 between the speeds 0.4 and 1.6, and a q-shock of speed 1.4.
DVec const UL = vec(0.2, 0.8);
DVec const UR = vec(0.8, -0.4);

DVec exact(double xi) {
  double const p = xi < 0.4 ? 0.2 : xi > 1.6 ? 0.8 : xi / 2;
  double const q = xi < 1.4 ? 1.0 : 0.4;
  return vec(p, q - p);
}

struct Profile {
  std::vector<DVec> states;
  std::vector<double> speeds;
};

// One run from UL to UR, configured by `configure` after the tolerances.
template <class Configure>
Profile run(Configure&& configure) {
  TestLaw const law;
  NullPlotReporter reporter;
  Profile r;
  TQXSolver solver(reporter, law, UL, UR, r.states, r.speeds, false);
  solver.aTol = 1e-10;
  solver.bTol = 1e-10;
  configure(solver);
  solver.make();
  return r;
}

Profile solve(unsigned long cells, bool adapt = false, unsigned long period = 10) {
  return run([&](TQXSolver& solver) {
    solver.config.nPoints = cells;
    solver.config.finalTime = 10.0;
    solver.config.cfl = 0.8;
    solver.config.speedMargin = 0.5;
    solver.config.convergenceInterval = solver.config.finalTime;
    solver.config.adaptTimeStep = adapt;
    solver.config.adaptationPeriod = period;
  });
}

// The L1 distance over xi to the exact profile (midpoint sums over cells).
double distance(Profile const& r) {
  double d = 0;
  for (std::size_t i = 1; i + 1 < r.speeds.size(); ++i) {
    double const w = 0.5 * (r.speeds[i + 1] - r.speeds[i - 1]);
    DVec const e = exact(r.speeds[i]);
    d += w * (std::abs(r.states[i][0] - e[0]) + std::abs(r.states[i][1] - e[1]));
  }
  return d;
}

}  // namespace

TEST(TQXSolver, ProfileConvergesToTheExactRiemannSolution) {
  double last = INFINITY;
  for (unsigned long cells : {100ul, 200ul, 400ul}) {
    Profile const r = solve(cells);
    ASSERT_EQ(r.states.size(), cells);
    ASSERT_EQ(r.speeds.size(), cells);
    double const d = distance(r);
    EXPECT_LT(d, last) << cells << " cells";
    last = d;
    // Every wave moves right: the integral of G(U) - G(UR) over xi >= 0
    // equals F(UL) - F(UR) (G = U on this law), up to the discretisation.
    double integral[2] = {0, 0};
    for (std::size_t i = 1; i + 1 < r.speeds.size(); ++i) {
      if (r.speeds[i] < 0) continue;
      double const w = 0.5 * (r.speeds[i + 1] - r.speeds[i - 1]);
      for (int k = 0; k < 2; ++k) integral[k] += w * (r.states[i][k] - UR[k]);
    }
    // F = (u^2, 2 u v + v^2).
    double const jump[2] = {UL[0] * UL[0] - UR[0] * UR[0],
                            2 * UL[0] * UL[1] + UL[1] * UL[1] - 2 * UR[0] * UR[1] - UR[1] * UR[1]};
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(integral[k], jump[k], 2 * d) << cells << " cells, component " << k;
  }
}

TEST(TQXSolver, ARefusedSetUpLeavesNoSolution) {
  // Adaptive time steps recomputed every 0 steps would never end a step.
  Profile const r = solve(100, true, 0);
  EXPECT_TRUE(r.states.empty());
  EXPECT_TRUE(r.speeds.empty());
}

TEST(RiemannSimulation, UpwindFluxChoosesTheDomainAndTheTextListsTheRun) {
  TestLaw const law;
  RiemannSimulation simulation(law, false);
  std::ostringstream before;
  simulation.insert(before);
  EXPECT_EQ(before.str(), "# Riemann Simulation:\n# leftState: 0 0\n# rightState: 0.5 0.5\n# state[0] state[1] speed\n");
  simulation.leftState = UL;
  simulation.rightState = UR;
  simulation.config.finalTime = 10.0;
  simulation.config.nPoints = 50;
  for (bool upwind : {true, false}) {
    simulation.pdeConfig.upwind = upwind;
    simulation.make();
    EXPECT_EQ(simulation.config.domainMode, upwind ? 0 : 2);
    ASSERT_EQ(simulation.states().size(), 50u);
    std::ostringstream text;
    simulation.insert(text);
    std::istringstream lines(text.str());
    std::string line;
    std::size_t n = 0;
    while (std::getline(lines, line)) ++n;
    EXPECT_EQ(n, 54u);
    if (!upwind) {
      EXPECT_NEAR(simulation.speeds().front(), -simulation.speeds().back(), 1e-9 + 2.0 / 50);
    }
  }
}

// A law whose flux evaluation fails.
class FailingLaw : public TestLaw {
public:
  void evaluate(DVec&, DMat&, Hessians&, DVec&, DMat&, Hessians&, DVec const&, unsigned) const override {
    throw std::domain_error("no flux here");
  }
  using TestLaw::evaluate;
};

TEST(RiemannSimulation, AFailingRunWritesOneWarningLineAndLeavesNoProfile) {
  FailingLaw const law;
  RiemannSimulation simulation(law, false);
  simulation.config.finalTime = 10.0;
  std::string err;
  std::size_t const failedBefore = ErrorLines::count();
  {
    StreamCapture capture(std::cerr);
    simulation.make();
    err = capture.str();
  }
  // A refused set-up is a failed line of the run.
  EXPECT_EQ(ErrorLines::count(), failedBefore + 1);
  EXPECT_EQ(err.rfind("uWARNING: ", 0), 0u) << err;
  EXPECT_NE(err.find("domain_error: no flux here\n"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(simulation.states().empty());
}

// The Riemann solution of viscous Burgers, w_t + (w^2)_x = nu w_xx, from
// wL to wR, by the Cole-Hopf transform (u = 2 w solves u_t + u u_x =
// nu u_xx, and u = -2 nu (log phi)_x with phi solving the heat equation):
// w = (wL A + wR B) / (A + B), where
//   A = exp(-wL (x - wL t) / nu) erfc((x - 2 wL t) / sqrt(4 nu t)),
//   B = exp(-wR (x - wR t) / nu) erfc(-(x - 2 wR t) / sqrt(4 nu t)).
// With nu = k dx mu and xi = x / t, dx = h t (h the step in xi), t drops
// out: the profile against xi is fixed by k h mu. For a strong shock it is
// the travelling wave w = (wL + wR) / 2 - (wL - wR) / 2
// tanh((wL - wR) (xi - wL - wR) / (2 k h mu)); a weak one is still spread
// by the heat kernel of width sqrt(4 k h mu), which the travelling wave
// leaves out.
double viscousBurgers(double wL, double wR, double khmu, double xi) {
  double const sigma = std::sqrt(4 * khmu);
  // B / A, with the exponentials' quotient taken as one exponential.
  double const ratio = std::exp((wL - wR) * (xi - wL - wR) / khmu) * std::erfc(-(xi - 2 * wR) / sigma) /
                       std::erfc((xi - 2 * wL) / sigma);
  if (std::isinf(ratio)) return wR;
  return wR + (wL - wR) / (1 + ratio);
}

// "Diffusion Term" with the tolerances (1e-6, 1e-10, 2.0): the solver sees
// the viscosity matrix 2 dx B(u). On the test law with B = mu I and central
// fluxes, p = u and q = u + v each solve viscous Burgers with nu = 2 dx mu:
// the run follows the exact viscous profile of each unknown that jumps, and
// not the one of dx or 4 dx; an unknown that does not jump stays constant.
TEST(RiemannSimulation, DiffusionTermIsTwoSpaceStepsTimesTheViscosityMatrix) {
  struct Case {
    double pL, pR, qL, qR, mu;
  };
  // p constant; both unknowns jumping, with different strengths and speeds
  // (the weak q-shock of the last case is wider than its travelling wave).
  for (Case const c : {Case{0.2, 0.2, 1.0, 0.4, 1.0}, Case{0.2, 0.2, 1.0, 0.4, 2.0}, Case{0.5, 0.1, 1.0, 0.4, 1.0},
                       Case{0.9, 0.5, 0.6, 0.4, 2.0}}) {
    TestLaw const law(0.0, 0.0, c.mu);
    RiemannSimulation simulation(law, false);
    simulation.leftState = vec(c.pL, c.qL - c.pL);
    simulation.rightState = vec(c.pR, c.qR - c.pR);
    simulation.pdeConfig.diffusion = true;
    simulation.pdeConfig.upwind = false;
    simulation.tolerances = {1e-6, 1e-10, 2.0};
    simulation.config.nPoints = 400;
    std::string out;
    {
      StreamCapture capture(std::cout);
      simulation.make();
      out = capture.str();
    }
    std::string const what = "p " + std::to_string(c.pL) + " to " + std::to_string(c.pR) + ", q " +
                             std::to_string(c.qL) + " to " + std::to_string(c.qR) + ", mu " + std::to_string(c.mu);
    // The linear solver refuses no step.
    EXPECT_EQ(out.find("Error"), std::string::npos) << what << out;
    std::vector<double> const& xi = simulation.speeds();
    ASSERT_EQ(xi.size(), 400u) << what;
    double const h = (xi.back() - xi.front()) / double(xi.size() - 1);
    // Component 0 is p, component 1 is q.
    auto unknown = [&](std::size_t i, int which) {
      auto const& u = simulation.states()[i];
      return which == 0 ? u[0] : u[0] + u[1];
    };
    for (int which : {0, 1}) {
      double const wL = which == 0 ? c.pL : c.qL, wR = which == 0 ? c.pR : c.qR, jump = wL - wR;
      if (jump == 0) {
        for (std::size_t i = 0; i < xi.size(); ++i) EXPECT_NEAR(unknown(i, which), wL, 1e-6) << what;
        continue;
      }
      // The largest distance of the unknown to the profile of viscosity k dx mu.
      auto distance = [&](double k) {
        double worst = 0;
        for (std::size_t i = 0; i < xi.size(); ++i) {
          double const exact = viscousBurgers(wL, wR, k * h * c.mu, xi[i]);
          if (!std::isfinite(exact)) return double(INFINITY);
          worst = std::max(worst, std::abs(unknown(i, which) - exact));
        }
        return worst;
      };
      // Within 2 % of the jump of the profile of 2 dx, ten times closer to
      // it than to those of dx and 4 dx.
      double const twice = distance(2.0);
      EXPECT_LT(twice, 0.1 * distance(1.0)) << what << ", unknown " << which;
      EXPECT_LT(twice, 0.1 * distance(4.0)) << what << ", unknown " << which;
      EXPECT_LT(twice, 0.02 * jump) << what << ", unknown " << which;
    }
  }
}

// The parallel discretisation deals its cell ranges and partitions to the
// threads that are free: a simulation gives the same profile, bit for bit,
// on one thread and on several; and it agrees with the serial
// discretisation, which sums the same terms in another order, to within what
// the Newton stopping rule leaves: each of the S steps stops once a
// correction is below bTol |u|, after which the iteration (quadratically
// converging, or on old factors contracting by a tenth at least) leaves at
// most that much, or once the residual is below aTol = bTol of the step's
// first, which leaves less, and the implicit upwind step does not amplify
// differences (it is contractive in the maximum norm for monotone fluxes),
// so the profiles differ by at most 2 S bTol max|u|. The mesh is large
// enough that the assembly and the solve ask for a team in the first
// regions (before their work is measured).
TEST(TQXSolver, ParallelProfileIsTheSameOnEveryTeamAndAgreesWithTheSerialOne) {
  ParallelLoop::IgnoreLoad const idle;
  unsigned long const cells = 4000, steps = 30;
  auto simulate = [&](bool parallel) {
    return run([&](TQXSolver& solver) {
      solver.config = fixedDomainRun({UL[0], UL[1]}, {UR[0], UR[1]}, cells, steps);
      solver.config.parallel = parallel;
    });
  };
  Profile const serial = simulate(false);
  ASSERT_EQ(serial.states.size(), cells);
  unsigned const most = std::max(2u, std::min(4u, ParallelLoop::processors()));
  Profile one;
  for (unsigned team = 1; team <= most; ++team) {
    ParallelLoop::ThreadCount const threads(static_cast<int>(team));
    Profile const r = simulate(true);
    ASSERT_EQ(r.states.size(), cells);
    if (team == 1) {
      one = r;
      continue;
    }
    EXPECT_EQ(std::memcmp(r.states.data(), one.states.data(), cells * sizeof(TQXSolver::DVec)), 0)
        << team << " threads differ from one";
  }
  double largest = 0, difference = 0;
  for (std::size_t i = 0; i < cells; ++i)
    for (int k = 0; k < 2; ++k) {
      largest = std::max(largest, std::abs(serial.states[i][k]));
      difference = std::max(difference, std::abs(one.states[i][k] - serial.states[i][k]));
    }
  EXPECT_LE(difference, 2.0 * steps * 1e-10 * largest);
}
