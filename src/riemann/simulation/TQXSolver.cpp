/*
 * Runs the finite-difference solver once on the law and turns its final profile into states paired
 * with speeds x/t. The constructor fills in settings that a caller may overwrite before make. A
 * run hands them to a local problem, derives eps from the space step, computes, and copies out
 * solution and mesh. The results go into the caller's vectors, cleared first, so every early
 * return leaves them empty.
 */
#include "riemann/simulation/TQXSolver.h"

#include <algorithm>
#include <iostream>

#include "tqx/RiemannProblem.h"
#include "riemann/simulation/TQXConsLaw.h"

PDEMemberConfig simulationTerms() {
  PDEMemberConfig terms;
  terms.flux = true;
  terms.upwind = true;
  terms.diffusion = false;
  terms.constantDiffusion = false;
  terms.reaction = false;
  terms.relaxedConstraint = false;
  terms.fluxTheta = 0.5;
  terms.diffusionTheta = 0.5;
  terms.reactionTheta = 1.0;
  terms.constraintTheta = 1.0;
  terms.relaxation = 0;
  return terms;
}

TQXSolver::TQXSolver(PlotReporter& reporter, ConsLaw<2> const& law, DVec const& uL, DVec const& uR,
                     std::vector<DVec>& states, std::vector<double>& speeds, bool jointPlot)
    : reporter_(reporter), law_(law), states_(states), speeds_(speeds), jointPlot_(jointPlot) {
  config.leftState = {uL[0], uL[1]};
  config.rightState = {uR[0], uR[1]};
  config.domainMode = 0;
  config.nPoints = 1000;
  config.dxFromPoints = true;
  config.finalTime = 1000.0;
  config.nSteps = 1000;
  config.convergenceInterval = 1000.0;
  config.parallel = false;
  config.speedScaledRange = true;
  pdeConfig = simulationTerms();
}

void TQXSolver::make() {
  states_.clear();
  speeds_.clear();
  // physics keeps the address of this local, so it is declared before physics and problem and
  // outlives both. It holds the unscaled cTol until the space step is known.
  double epsilon = cTol;
  TQXConsLaw physics(law_, &epsilon, pdeConfig.diffusion);
  RiemannProblem problem(physics, reporter_, 2, 0, false, false);
  // A refused set-up has been reported on its one line by the solver.
  if (!problem.setRPC(config)) return;
  problem.setPDEMC(pdeConfig);
  // The viscosity is cTol space steps wide for the whole run.
  epsilon = cTol * problem.getRPC().dx;
  if (jointPlot_) {
    reporter_.plotGroups = {{0, 1}};
    reporter_.componentNames = {"coords"};
  } else {
    reporter_.plotGroups = {{0}, {1}};
    reporter_.componentNames = {"coord 1", "coord 2"};
  }
  // One character assigned as such: GCC 12 warns falsely (-Wrestrict) on
  // assigning a one-letter literal to a string here.
  reporter_.axisName.assign(1, 'x');
  problem.startCalc("TQX (from ZUL)", 0.0, aTol, bTol, true);
  std::vector<std::vector<double>> solution;
  double t = 0;
  problem.getSolution(solution, t);
  if (solution.size() < 2 || solution[0].empty()) {
    std::cerr << "TQXSolver: the run left no solution\n";
    return;
  }
  // The shorter component sets the length, and a longer mesh is cut to it, so states and speeds
  // pair up index by index.
  std::size_t const n = std::min(solution[0].size(), solution[1].size());
  std::vector<double> mesh;
  problem.getSpcMesh(mesh);
  if (mesh.size() < n) {
    std::cerr << "TQXSolver: the run's mesh is shorter than its solution; no solution\n";
    return;
  }
  states_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    states_[i][0] = solution[0][i];
    states_[i][1] = solution[1][i];
  }
  speeds_.assign(mesh.begin(), mesh.begin() + static_cast<std::ptrdiff_t>(n));
  // x = 500 at t = 1000 becomes speed 0.5. At t = 0 the quotient does not exist, and the plain
  // mesh coordinates stay.
  if (t != 0)
    for (double& s : speeds_) s /= t;
}
