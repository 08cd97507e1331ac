// Cells times steps per second of whole runs of the Riemann-problem driver
// (set-up, time loop with Newton steps, final report) at 1000 and 10000
// cells, with the serial and the parallel discretisation: the scalar
// Buckley-Leverett law (one unknown per cell) and the test system of two
// equations and one constraint with diffusion (three unknowns per cell).
//
// For the scalar law the last column is the cost per cell-step of the
// parallel run against an explicit first-order upwind loop on the same flux
// and cells, u_i -= dt/dx (f(u_i) - f(u_{i-1})), timed in the same run.
//
// Arguments: [steps per run, default 100].

#include "ScalarLaws.h"
#include "TestPhysics.h"

#include "tqx/RiemannProblem.h"

#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class NullReporter : public Reporter {
public:
  void start() override {}
  bool timetomake() override { return false; }
  void make(const std::vector<std::vector<double>>&, const std::vector<double>&, double, bool) override {}
  void finish() override {}
};

double cellStepsPerSecond(PhysicsTQX& physics, unsigned long nEq, unsigned long nCst, bool system,
                          unsigned long cells, unsigned long steps, bool parallel) {
  NullReporter reporter;
  const double start = omp_get_wtime();
  RiemannProblem problem(physics, reporter, nEq, nCst, false, false);
  PDEMemberConfig pde;
  pde.reaction = false;
  pde.diffusion = system;
  pde.fluxTheta = 1.0;
  problem.setPDEMC(pde);
  RiemannProblemConfig c;
  c.autoDomain = false;
  c.leftState = system ? std::vector<double>{0.8, 0.6, 0.48} : std::vector<double>{1.0};
  c.rightState = system ? std::vector<double>{0.2, 0.3, 0.06} : std::vector<double>{0.0};
  c.xLeft = -0.2;
  c.xRight = 2.0;
  c.nPoints = cells;
  c.dxFromPoints = true;
  c.finalTime = 0.5 * 2.2 / (cells - 1) * steps;  // Courant number about 1
  c.nSteps = steps + 1;
  c.dtFromSteps = true;
  c.convergenceInterval = 1e30;
  c.parallel = parallel;
  if (!problem.setRPC(c)) std::exit(1);
  if (problem.startCalc("bench", 0.0, 1e-8, 1e-10, false) != 1) {
    std::fprintf(stderr, "run failed\n");
    std::exit(1);
  }
  const double seconds = omp_get_wtime() - start;
  return static_cast<double>(cells) * problem.steps / seconds;
}

volatile double sink = 0;

// Cells times steps per second of explicit upwind steps through the law's
// flux (speeds f' >= 0 on [0, 1]).
double upwindCellStepsPerSecond(const ScalarLaw& law, unsigned long cells, unsigned long steps) {
  std::vector<double> u(cells, 0.0), f(cells);
  for (unsigned long i = 0; 10 * i < cells; ++i) u[i] = 1.0;
  const double lambda = 0.4;  // dt/dx: f' stays below 2.5
  const double start = omp_get_wtime();
  for (unsigned long n = 0; n < steps; ++n) {
    for (unsigned long i = 0; i < cells; ++i) f[i] = law.f(u[i]);
    for (unsigned long i = 1; i < cells; ++i) u[i] -= lambda * (f[i] - f[i - 1]);
  }
  const double seconds = omp_get_wtime() - start;
  sink = sink + u[cells / 2];
  return static_cast<double>(cells) * static_cast<double>(steps) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long steps = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  std::printf("threads %d, %lu steps per run\n", omp_get_max_threads(), steps);
  std::printf("%-28s %8s %16s %16s %12s\n", "physics", "cells", "serial", "parallel", "upwind/par");
  ScalarLaw law = buckleyLeverett();
  TestPhysics system(2, 1, 0.01);
  for (unsigned long cells : {1000ul, 10000ul}) {
    const double upwind = upwindCellStepsPerSecond(law, cells, steps);
    const double parallel = cellStepsPerSecond(law, 1, 0, false, cells, steps, true);
    std::printf("%-28s %8lu %16.3e %16.3e %12.1f\n", "Buckley-Leverett (n = 1)", cells,
                cellStepsPerSecond(law, 1, 0, false, cells, steps, false), parallel, upwind / parallel);
    std::printf("%-28s %8lu %16.3e %16.3e\n", "system (n = 3, diffusion)", cells,
                cellStepsPerSecond(system, 2, 1, true, cells, steps, false),
                cellStepsPerSecond(system, 2, 1, true, cells, steps, true));
  }
  return 0;
}
