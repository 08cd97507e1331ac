// The three-phase model's closed-form loci (defaults, no gravity) beside
// the general computation of the same kind on n x n grids of the saturation
// triangle:
//
//   CoincidenceGeneral the contoured coincidence locus from the warm cache,
//                      one thread and all threads (second argument, 0: all);
//   CoincidenceModel   the four closed-form points (no grid at all);
//   SecBifGeneral      the contoured secondary-bifurcation pairs over the
//                      product of two n x n grids (n = 33, precalculated
//                      node values), one thread and all threads;
//   SecBifModel        the closed-form pairs of the three base lines,
//                      n + 1 samples per line (n = 33, 127, 400).
//
// The closed-form Hugoniot locus is measured in bench/hugoniot beside the
// contoured one. Targets, read from one run (one thread): CoincidenceModel
// at least 100 times faster than CoincidenceGeneral at 127, SecBifModel at
// least 100 times faster than SecBifGeneral at 33.
#include <benchmark/benchmark.h>

#include "BenchThreads.h"
#include "helia/ParallelLoop.h"
#include "TamsinCoincidence.h"
#include "TamsinConsLaw.h"
#include "TamsinUnclassifiedSecBif.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/ConsLawGridValues.h"

namespace {

struct Fixture {
  explicit Fixture(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)) {
    law.grw() = law.gro() = law.grg() = 0.0;
    interval.lower() = -1.0;
    interval.upper() = 3.0;
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Domain<2> areaDomain{grid};
  WorkArea<2> area{areaDomain};
  WorkAreaNotifier<2> workArea{"WorkArea", area, {"u", "v"}};
  ConsLawGridValues<2> values{law, grid, workArea};
  Scales<2> scales{grid};
  ParallelMode mode = ParallelMode::Parallel;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Right;
  Interval interval;
};

void CoincidenceGeneral(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  Coincidence<2> locus(f.law, f.scales, f.values, f.sense, f.attributes, f.projection, f.interval, f.mode);
  locus.make();  // warms the cache
  for (auto _ : state) {
    locus.make();
    benchmark::DoNotOptimize(locus.plCurve().size());
  }
}

void CoincidenceModel(benchmark::State& state) {
  Fixture f(static_cast<unsigned long>(state.range(0)));
  TamsinCoincidence locus(f.law, f.scales, f.values, f.sense, f.projection, f.attributes, f.interval, f.mode);
  for (auto _ : state) {
    locus.make();
    benchmark::DoNotOptimize(locus.isolatedCoincidencePoints().size());
  }
}

void SecBifGeneral(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  bool const noPrecalculation = false;
  double const factor = 2.0;
  UnclassifiedSecBif locus(f.law, f.grid, f.grid, f.sense, f.projection, f.mode, noPrecalculation, factor);
  std::size_t total = 0;
  for (auto _ : state) {
    locus.make();
    for (auto const& run : locus.plCurve()) total += run.size();
  }
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void SecBifModel(benchmark::State& state) {
  Fixture f(static_cast<unsigned long>(state.range(0)));
  bool const noPrecalculation = false;
  double const factor = 2.0;
  TamsinUnclassifiedSecBif locus(f.law, f.scales, f.grid, f.grid, f.mode, noPrecalculation, factor, f.sense,
                                 f.projection);
  std::size_t total = 0;
  for (auto _ : state) {
    locus.make();
    for (auto const& run : locus.plCurve()) total += run.size();
  }
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void generalSizes(benchmark::internal::Benchmark* b) {
  for (long n : {127, 400})
    for (long t : {1, 0}) b->Args({n, t});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(CoincidenceGeneral)->Apply(generalSizes);
BENCHMARK(CoincidenceModel)->Arg(127)->Arg(400)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SecBifGeneral)->Args({33, 1})->Args({33, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SecBifModel)->Arg(33)->Arg(127)->Arg(400)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
