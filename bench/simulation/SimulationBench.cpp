// Cells times steps per second of whole runs of the PDE solver through the
// adapter of a 2x2 conservation law (two Burgers equations, constant
// viscosity, diffusion on), against the solver's own test system of two
// equations and one constraint with diffusion, with the same mesh, steps and
// terms. The adapter adds only the law's evaluation per cell, so the target
// is a ratio of at least 0.5 at every size.
//
// Then the cost per cell-step of the Riemann simulation's scheme (the
// terms of simulationTerms(): implicit upwind flux, a Newton solve per step)
// against an explicit first-order upwind loop on the same law, states and
// cells, timed in the same run: the serial discretisation, the parallel one
// on one thread and on the default threads, on an idle machine and with
// every processor held by spinning child processes (each ends itself after
// two minutes at the latest). Targets: the parallel scheme on the default
// threads is never slower than on one thread (the same partitioned
// discretisation) nor than the serial one, idle or busy; and one cell-step
// of the scheme on one thread costs at most ten explicit upwind ones. The
// residuals assembled and the Jacobians factored per step of the scheme
// are printed with it.
//
// Then the same ratio on one thread for the job users run: the serial
// discretisation on the three-phase law (TamsinConsLaw at its default
// parameters) between the Riemann simulation's default states (0, 0) and
// (0.5, 0.5), whose flux costs more per cell than the test law's. Target:
// one cell-step of the scheme costs at most ten explicit upwind ones.
//
// Arguments: [steps per run, default 100], or "profile cells steps [parallel [threads]]"
// for one run of the scheme alone under a profiler (it prints the hash of the bits of the
// final solution) ("profile-tamsin cells steps" for one
// serial run on the three-phase law), or "three-phase [steps]" for its table alone.
#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BusyMachine.h"
#include "helia/ParallelLoop.h"

#include "tqx/RiemannProblem.h"
#include "SolverRuns.h"
#include "TamsinConsLaw.h"
#include "TestLaw.h"
#include "TestPhysics.h"
#include "riemann/simulation/TQXConsLaw.h"
#include "riemann/simulation/TQXSolver.h"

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

// The states of a run: the test law's, and the Riemann simulation's
// defaults for the three-phase law.
struct States {
  std::vector<double> left, right;
};
States const testStates{{0.2, 0.8}, {0.8, -0.4}};
States const simulationStates{{0.0, 0.0}, {0.5, 0.5}};

// Residuals assembled and Jacobians factored per step in the last schemeRun,
// and a hash of the bits of its final solution (FNV-1a over the values in
// order), by which a change of the scheme's code shows whether it kept the
// results to the last bit.
double residualsPerStep = 0, jacobiansPerStep = 0;
unsigned long long solutionBits = 0;

unsigned long long bitsHash(std::vector<std::vector<double>> const& solution) {
  unsigned long long h = 1469598103934665603ull;
  for (auto const& component : solution)
    for (double v : component) {
      unsigned char bytes[sizeof v];
      std::memcpy(bytes, &v, sizeof v);
      for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
  return h;
}

// Wall-clock and processor seconds of a run (the processor time of the
// whole process: on one thread that of the run alone, which other
// processes on a shared machine change far less than its wall time).
struct Seconds {
  double wall = 0, cpu = 0;
};

struct Clock {
  double wall = omp_get_wtime();
  std::clock_t cpu = std::clock();
  Seconds elapsed() const {
    return {omp_get_wtime() - wall, static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
  }
};

// One run of the simulation's scheme over `cells` cells and `steps` steps;
// the steps taken go to `taken`.
Seconds schemeRun(ConsLaw<2> const& law, States const& states, unsigned long cells, unsigned long steps,
                  bool parallel, unsigned long& taken) {
  double epsilon = 0.0;
  TQXConsLaw adapter(law, &epsilon, simulationTerms().diffusion);
  NullPlotReporter reporter;
  Clock const clock;
  RiemannProblem problem(adapter, reporter, 2, 0, false, false);
  RiemannProblemConfig c = fixedDomainRun(states.left, states.right, cells, steps);
  c.parallel = parallel;
  if (!problem.setRPC(c)) std::exit(1);
  problem.setPDEMC(simulationTerms());
  if (problem.startCalc("bench", 0.0, 1e-6, 1e-10, false) != 1) {
    std::fprintf(stderr, "run failed\n");
    std::exit(1);
  }
  taken = problem.steps;
  Seconds const seconds = clock.elapsed();
  residualsPerStep = static_cast<double>(problem.newton->totalResiduals) / static_cast<double>(taken);
  jacobiansPerStep = static_cast<double>(problem.newton->totalJacobians) / static_cast<double>(taken);
  std::vector<std::vector<double>> solution;
  double t = 0;
  problem.getSolution(solution, t);
  solutionBits = bitsHash(solution);
  return seconds;
}

volatile double sink = 0;

// `steps` explicit first-order upwind steps,
// u_i -= dt/dx (F(u_i) - F(u_{i-1})), with the left state held in cell 0:
// every characteristic speed of these states is positive (of the
// three-phase states not negative).
Seconds upwindRun(ConsLaw<2> const& law, States const& states, unsigned long cells, unsigned long steps) {
  using DVec = ConsLaw<2>::DVec;
  std::vector<DVec> u(cells), f(cells);
  for (unsigned long i = 0; i < cells; ++i)
    for (int k = 0; k < 2; ++k) u[i][k] = 10 * i < cells ? states.left[k] : states.right[k];
  double const lambda = 0.2;  // dt/dx: Courant number 0.4 at speed 2
  ConsLaw<2>::DVec G;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  Clock const clock;
  for (unsigned long n = 0; n < steps; ++n) {
    for (unsigned long i = 0; i < cells; ++i) law.evaluate(G, DG, D2G, f[i], DF, D2F, u[i], 0);
    for (unsigned long i = 1; i < cells; ++i)
      for (int k = 0; k < 2; ++k) u[i][k] -= lambda * (f[i][k] - f[i - 1][k]);
  }
  Seconds const seconds = clock.elapsed();
  sink = sink + u[cells / 2][0];
  return seconds;
}

// Per cell-step: the scheme's time over the upwind loop's, each the least of
// five repetitions, the four kinds of run taking turns within a repetition
// so that a change of the machine's load meets all of them; the runs on one
// thread by processor time, the comparisons with the default threads by
// wall-clock time. Returns whether the parallel scheme on the default
// threads was no slower than on one thread and than the serial one (within
// 5 %, the spread of repeated runs on a shared machine); `cheap` becomes
// whether a cell-step on one thread cost at most ten upwind ones.
bool schemeAgainstUpwind(ConsLaw<2> const& law, unsigned long steps, char const* machine, bool& cheap) {
  bool ok = true;
  for (unsigned long cells : {1000ul, 10000ul}) {
    double upwind = 1e30, serial = 1e30, one = 1e30;              // processor time
    double serialWall = 1e30, oneWall = 1e30, team = 1e30;         // wall-clock time
    for (int r = 0; r < 5; ++r) {
      unsigned long taken = 0;
      upwind = std::min(upwind, upwindRun(law, testStates, cells, steps).cpu / static_cast<double>(steps));
      Seconds const s = schemeRun(law, testStates, cells, steps, false, taken);
      serial = std::min(serial, s.cpu / static_cast<double>(taken));
      serialWall = std::min(serialWall, s.wall / static_cast<double>(taken));
      {
        ParallelLoop::ThreadCount const single(1);
        Seconds const o = schemeRun(law, testStates, cells, steps, true, taken);
        one = std::min(one, o.cpu / static_cast<double>(taken));
        oneWall = std::min(oneWall, o.wall / static_cast<double>(taken));
      }
      Seconds const t = schemeRun(law, testStates, cells, steps, true, taken);
      team = std::min(team, t.wall / static_cast<double>(taken));
    }
    double const perCell = 1e9 / static_cast<double>(cells);
    std::printf("%-5s %7lu %9.1f %9.1f %9.1f %9.1f %9.1f   %6.1f %6.1f %7.2f %7.2f   %5.2f %5.2f\n", machine, cells,
                upwind * perCell, serial * perCell, one * perCell, oneWall * perCell, team * perCell,
                serial / upwind, one / upwind, team / serialWall, team / oneWall, residualsPerStep,
                jacobiansPerStep);
    ok = ok && team <= 1.05 * serialWall && team <= 1.05 * oneWall;
    cheap = cheap && std::min(serial, one) <= 10 * upwind;
  }
  return ok;
}

// The serial scheme against the upwind loop on one thread, by processor
// time, each the least of five repetitions taking turns; returns whether a
// cell-step of the scheme cost at most ten upwind ones at every size.
bool serialAgainstUpwind(ConsLaw<2> const& law, States const& states, unsigned long steps) {
  bool cheap = true;
  for (unsigned long cells : {1000ul, 10000ul}) {
    double upwind = 1e30, serial = 1e30;
    for (int r = 0; r < 5; ++r) {
      unsigned long taken = 0;
      upwind = std::min(upwind, upwindRun(law, states, cells, steps).cpu / static_cast<double>(steps));
      serial = std::min(serial, schemeRun(law, states, cells, steps, false, taken).cpu / static_cast<double>(taken));
    }
    double const perCell = 1e9 / static_cast<double>(cells);
    std::printf("%7lu %9.1f %9.1f   %6.1f   %5.2f %5.2f\n", cells, upwind * perCell, serial * perCell,
                serial / upwind, residualsPerStep, jacobiansPerStep);
    cheap = cheap && serial <= 10 * upwind;
  }
  return cheap;
}

// The table of the three-phase law.
int threePhaseTable(unsigned long steps) {
  std::printf("three-phase law (default parameters), states (0, 0) and (0.5, 0.5), serial scheme against "
              "explicit upwind, %lu steps\n",
              steps);
  std::printf("ns per cell-step: processor time on one thread\n");
  std::printf("%7s %9s %9s   %6s   %5s %5s\n", "cells", "upwind", "serial", "ser/up", "res", "jac");
  TamsinConsLaw const threePhase;
  bool const cheap = serialAgainstUpwind(threePhase, simulationStates, steps);
  std::printf("target (a cell-step of the three-phase law on one thread at most 10 upwind ones): %s\n",
              cheap ? "met" : "missed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3 && (std::string(argv[1]) == "profile" || std::string(argv[1]) == "profile-tamsin")) {
    bool const tamsin = std::string(argv[1]) == "profile-tamsin";
    TestLaw const testLaw(0.0, 0.0, 1.0);
    TamsinConsLaw const threePhase;
    ConsLaw<2> const& law = tamsin ? static_cast<ConsLaw<2> const&>(threePhase) : testLaw;
    unsigned long taken = 0;
    ParallelLoop::ThreadCount const threads(argc > 5 ? std::atoi(argv[5]) : omp_get_max_threads());
    double const seconds = schemeRun(law, tamsin ? simulationStates : testStates, std::strtoul(argv[2], nullptr, 10),
                                     std::strtoul(argv[3], nullptr, 10), !tamsin && argc > 4, taken)
                               .wall;
    std::printf("%lu steps, %.3f s, %.2f residuals and %.2f Jacobians per step, solution bits %016llx\n", taken,
                seconds, residualsPerStep, jacobiansPerStep, solutionBits);
    return 0;
  }
  bool const threePhaseOnly = argc > 1 && std::string(argv[1]) == "three-phase";
  unsigned long const steps = argc > 1 + threePhaseOnly ? std::strtoul(argv[1 + threePhaseOnly], nullptr, 10) : 100;
  if (threePhaseOnly) return threePhaseTable(steps);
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

  std::printf("\nscheme of the simulation against explicit upwind, %lu steps, %u default threads\n", steps,
              ParallelLoop::teamSize());
  std::printf("ns per cell-step: processor time of the runs on one thread, wall-clock time of p1 and pT\n");
  std::printf("%-5s %7s %9s %9s %9s %9s %9s   %6s %6s %7s %7s   %5s %5s\n", "", "cells", "upwind", "serial",
              "par 1", "p1 wall", "pT wall", "ser/up", "p1/up", "pT/ser", "pT/p1", "res", "jac");
  bool cheap = true;
  bool faster = schemeAgainstUpwind(law, steps, "idle", cheap);
  {
    BusyMachine const busy(120);
    faster = schemeAgainstUpwind(law, steps, "busy", cheap) && faster;
  }
  std::printf("target (parallel on the default threads no slower than on one thread or serial, idle and busy): %s\n",
              faster ? "met" : "missed");
  std::printf("target (a cell-step on one thread at most 10 upwind ones): %s\n", cheap ? "met" : "missed");

  std::printf("\n");
  return threePhaseTable(steps);
}
