// Runs of the finite-difference solver through the law's adapter on two
// Burgers equations (the test law with c = k = 0, p = u and q = u + v), whose
// Riemann solutions are known: the profile against x/t nears the exact one as
// the mesh is refined, conserves the integral of G - G(UR), and a refused
// set-up leaves no solution.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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

Profile solve(unsigned long cells, bool adapt = false, unsigned long period = 10) {
  TestLaw const law;
  NullPlotReporter reporter;
  Profile r;
  TQXSolver solver(reporter, law, UL, UR, r.states, r.speeds, false);
  solver.aTol = 1e-10;
  solver.bTol = 1e-10;
  solver.config.nPoints = cells;
  solver.config.finalTime = 10.0;
  solver.config.cfl = 0.8;
  solver.config.speedMargin = 0.5;
  solver.config.convergenceInterval = solver.config.finalTime;
  solver.config.adaptTimeStep = adapt;
  solver.config.adaptationPeriod = period;
  solver.make();
  return r;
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
  {
    StreamCapture capture(std::cerr);
    simulation.make();
    err = capture.str();
  }
  EXPECT_EQ(err.rfind("uWARNING: ", 0), 0u) << err;
  EXPECT_NE(err.find("domain_error: no flux here\n"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(simulation.states().empty());
}

// "Diffusion Term" with the tolerances (1e-6, 1e-10, 2.0): the solver sees
// the viscosity matrix 2 dx B(u). On the test law with B = mu I, central
// fluxes and p held at 0.2, q solves viscous Burgers q_t + (q^2)_x =
// eps mu q_xx, whose shock from qL to qR is the travelling wave
// q = (qL + qR) / 2 - (qL - qR) / 2 tanh((qL - qR) (x - s t) / (2 eps mu)),
// s = qL + qR. With eps = 2 dx, in xi = x / t the profile's width is fixed
// in mesh steps: the run follows that wave, and not the one of dx or 4 dx.
TEST(RiemannSimulation, DiffusionTermIsTwoSpaceStepsTimesTheViscosityMatrix) {
  double const qL = 1.0, qR = 0.4, p = 0.2, s = qL + qR, jump = qL - qR;
  for (double mu : {1.0, 2.0}) {
    TestLaw const law(0.0, 0.0, mu);
    RiemannSimulation simulation(law, false);
    simulation.leftState = vec(p, qL - p);
    simulation.rightState = vec(p, qR - p);
    simulation.pdeConfig.diffusion = true;
    simulation.pdeConfig.upwind = false;
    simulation.tolerances = {1e-6, 1e-10, 2.0};
    simulation.config.nPoints = 400;
    {
      StreamCapture capture(std::cout);
      simulation.make();
    }
    std::vector<double> const& xi = simulation.speeds();
    ASSERT_EQ(xi.size(), 400u) << mu;
    double const h = (xi.back() - xi.front()) / double(xi.size() - 1);
    // The largest distance of q to the wave of viscosity scale k dx.
    auto distance = [&](double k) {
      double worst = 0;
      for (std::size_t i = 0; i < xi.size(); ++i) {
        double const q = simulation.states()[i][0] + simulation.states()[i][1];
        double const wave = 0.5 * (qL + qR) - 0.5 * jump * std::tanh(jump * (xi[i] - s) / (2 * k * h * mu));
        worst = std::max(worst, std::abs(q - wave));
      }
      return worst;
    };
    double const twice = distance(2.0);
    EXPECT_LT(twice, 0.25 * distance(1.0)) << mu;
    EXPECT_LT(twice, 0.25 * distance(4.0)) << mu;
    EXPECT_LT(twice, 0.05 * jump) << mu;
    // p is constant and stays so.
    for (auto const& u : simulation.states()) EXPECT_NEAR(u[0], p, 1e-6) << mu;
  }
}
