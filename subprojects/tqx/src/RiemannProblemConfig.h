#pragma once
// The configuration of a Riemann problem for the PDE solver: initial states,
// domain, mesh, time stepping and stop rules. Filled by the application and
// passed by value; `RiemannProblem::setRPC` completes the derived values
// (domain, space step or point count, time step or step count).

#include <cstdint>
#include <vector>

struct RiemannProblemConfig {
  bool autoDomain = true;                      // domain, mesh and time step from characteristic speeds
  std::vector<double> leftState{0.33, 0.5};    // state left of the jump, one entry per unknown
  std::vector<double> rightState{0.01, 0.7};   // state right of the jump
  std::int32_t domainMode = 0;                 // 2: domain symmetric about 0
  double xLeft = 0;
  double xRight = 0;
  double xJump = 0;
  double dx = 0;
  std::uint64_t nPoints = 0;                   // number of cells
  bool dxFromPoints = false;                   // true: dx from nPoints, else nPoints from dx
  double finalTime = 0;
  double dt = 0;
  double cfl = 0;
  std::uint64_t nSteps = 0;                    // number of time levels
  bool dtFromSteps = false;                    // true: dt from nSteps, else nSteps from dt
  double speedMargin = 0.2;                    // relative widening of the speed limits
  double convergenceInterval = 5.0;            // time between two convergence checks
  bool parallel = false;                       // the OpenMP discretisation
  bool speedScaledRange = false;               // report the x range as speed limits times time
  bool adaptTimeStep = false;                  // recompute the time step during the run
  std::uint64_t adaptationPeriod = 100;        // every this many steps
};
