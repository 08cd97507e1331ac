// Cells times steps per second of whole runs of the PDE solver through the
// adapter of a 2x2 conservation law (two Burgers equations, constant
// viscosity, diffusion on), against the solver's own test system of two
// equations and one constraint with diffusion, with the same mesh, steps and
// terms. The adapter adds only the law's evaluation per cell, so the target
// is a ratio of at least 0.5 at every size.
//
// Arguments: [steps per run, default 100].
#include <omp.h>

#include <cstdio>
#include <cstdlib>

#include "RiemannProblem.h"
#include "SolverRuns.h"
#include "TestLaw.h"
#include "TestPhysics.h"
#include "riemann/simulation/TQXConsLaw.h"

namespace {


double cellStepsPerSecond(PhysicsTQX& physics, unsigned long nCst, std::vector<double> const& left,
                          std::vector<double> const& right, unsigned long cells, unsigned long steps) {
  NullPlotReporter reporter;
  double const start = omp_get_wtime();
  RiemannProblem problem(physics, reporter, 2, nCst, false, false);
  PDEMemberConfig pde;
  pde.reaction = false;
  pde.diffusion = true;
  pde.fluxTheta = 1.0;
  problem.setPDEMC(pde);
  RiemannProblemConfig const c = fixedDomainRun(left, right, cells, steps);
  if (!problem.setRPC(c)) std::exit(1);
  if (problem.startCalc("bench", 0.0, 1e-8, 1e-10, false) != 1) {
    std::fprintf(stderr, "run failed\n");
    std::exit(1);
  }
  return static_cast<double>(cells) * static_cast<double>(problem.steps) / (omp_get_wtime() - start);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long const steps = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  TestLaw const law(0.0, 0.0, 1.0);
  double epsilon = 0.01;
  TQXConsLaw adapter(law, &epsilon);
  TestPhysics system(2, 1, 0.01);
  std::printf("%lu steps per run, serial\n%8s %16s %16s %8s\n", steps, "cells", "adapter (n = 2)",
              "system (n = 3)", "ratio");
  bool ok = true;
  for (unsigned long cells : {1000ul, 3000ul, 10000ul}) {
    double const a = cellStepsPerSecond(adapter, 0, {0.2, 0.8}, {0.8, -0.4}, cells, steps);
    double const s = cellStepsPerSecond(system, 1, {0.8, 0.6, 0.48}, {0.2, 0.3, 0.06}, cells, steps);
    std::printf("%8lu %16.3e %16.3e %8.2f\n", cells, a, s, a / s);
    ok = ok && a >= 0.5 * s;
  }
  std::printf("target (ratio >= 0.5 at every size): %s\n", ok ? "met" : "missed");
  return 0;
}
