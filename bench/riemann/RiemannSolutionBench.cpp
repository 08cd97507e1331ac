// The whole Riemann solution between the three-phase states (0.2, 0.3) and
// (0.3, 0.25) at default settings (viscous-profile criteria on): the left
// and the right wave curve, their crossing and both wave groups, as the
// batch lines "Left Wave Curve at point", "Right Wave Curve at point" and
// "Riemann Problem at point" make them, against an explicit first-order
// upwind run of the same problem in numpy at 1000 cells
// (upwind_three_phase.py beside this file, run by the system Python).
// Processor time of both, the best of several repetitions, on one thread
// and on the default threads, on the machine as it is and with every
// processor held by other processes; target: ratio <= 1. Without Python or numpy
// the program says so and prints the solution's figures alone.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <omp.h>

#include "BestOf.h"
#include "BusyMachine.h"
#include "InProcessRun.h"
#include "helia/ParallelLoop.h"
#include "StreamCapture.h"
#include "app/ZUL.h"

namespace {

// The upwind run's processor time (ms), or a negative value when the
// script cannot run.
double upwindMs() {
  std::string const command = std::string("'") + ZUL_BENCH_PYTHON + "' '" + ZUL_UPWIND_SCRIPT +
                              "' 0.2 0.3 0.3 0.25 1000 5 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  double ms = -1;
  long steps = 0;
  if (std::fscanf(pipe, "%lf %ld", &ms, &steps) != 2) ms = -1;
  if (pclose(pipe) != 0) ms = -1;
  return ms;
}

}  // namespace

int main() {
  std::unique_ptr<inprocess::RunObjects> run = inprocess::start();
  ZUL& z = run->zul;
  inprocess::run("Admissibility Criteria: 1");
  auto const solve = [&z] {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    z.refState.value_ = VecMat::makeVector(0.2, 0.3);
    z.leftWaveCurve.make();
    z.refState.value_ = VecMat::makeVector(0.3, 0.25);
    z.rightWaveCurve.make();
    z.clickPoint = VecMat::makeVector(0.2748, 0.2391);
    z.waveCurveIntersection.make();
    z.riemannProblem.make();
  };
  // On the machine as it is, then with every processor held by spinning
  // child processes (the upwind run timed under the same load).
  for (bool const busy : {false, true}) {
    std::optional<BusyMachine> load;
    if (busy) load.emplace();
    char const* const machine = busy ? "busy machine" : "machine as it is";
    double const upwind = upwindMs();
    if (upwind < 0)
      std::printf("%s: no upwind run: %s with numpy missing or failing; the solution's figures alone\n", machine,
                  ZUL_BENCH_PYTHON);
    else
      std::printf("%s: numpy upwind run, 1000 cells: processor time %.1f ms\n", machine, upwind);
    for (int threads : {1, 0}) {
      double cpu = 0;
      {
        // 0: the default team (every processor the process may use).
        ParallelLoop::ThreadCount const count(threads > 0 ? threads : omp_get_num_procs());
        solve();
        cpu = bestProcessorTimeOf(5, solve);
      }
      if (!z.riemannProblem.found()) {
        std::printf("no Riemann solution found\n");
        return 1;
      }
      char const* const label = threads == 1 ? "one thread" : "default threads";
      if (upwind < 0)
        std::printf("%s: whole solution, %s: processor time %.1f ms\n", machine, label, cpu);
      else
        std::printf("%s: whole solution, %s: processor time %.1f ms, %.2f x the upwind run (target <= 1)\n", machine,
                    label, cpu, cpu / upwind);
    }
  }
  return 0;
}
