// The contoured Hugoniot locus of a state of the three-phase law (defaults)
// on n x n grids of the saturation triangle (n = 127, 255, 400):
//
//   Jet       the sign scan evaluates the Hugoniot jet at every node;
//   GridCold  the scan reads cached accumulation and flux, which are
//             computed first (a fresh cache every iteration);
//   GridWarm  the cache is filled already; each iteration takes another
//             reference state, so only the cross products are new;
//   Model     the model's closed form (star-shaped about the reference
//             state) of the same states, no grid values at all.
//
// Target, read from one run: Model at least 5 times faster than GridWarm
// at 127 (one thread).
//
// Every run includes the cell solving, the assembly and the Newton
// improvement of the points. The second argument is the thread count (0 for
// all processors); "Parallel Mode" does not make the engine serial.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <memory>

#include "helia/Publisher.h"
#include "StarShapedHugoniot.h"
#include "TamsinConsLaw.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "BenchThreads.h"
#include "helia/ParallelLoop.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

struct Fixture {
  explicit Fixture(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)) {
    law.grw() = law.gro() = law.grg() = 0.0;
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Domain<2> areaDomain{grid};
  WorkArea<2> area{areaDomain};
  WorkAreaNotifier<2> workArea{"WorkArea", area, {"u", "v"}};
  V2 refState = VecMat::makeVector(0.2, 0.3);
  ParallelMode mode = ParallelMode::Parallel;
};

std::size_t points(UnclassifiedHugoniot<2> const& h) {
  std::size_t n = 0;
  for (auto const& c : h.cCurve_) n += c.size();
  return n;
}

void run(benchmark::State& state, ContourAlgorithm algorithm, bool warm) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  auto values = std::make_unique<ConsLawGridValues<2>>(f.law, f.grid, f.workArea);
  auto locus = std::make_unique<ContourUnclassifiedHugoniot<2>>(f.law, *values, f.refState, f.mode, algorithm);
  locus->make();  // warms the cache
  std::size_t total = 0;
  int k = 0;
  for (auto _ : state) {
    if (algorithm == ContourAlgorithm::GridValues && !warm) {
      state.PauseTiming();
      locus.reset();
      values = std::make_unique<ConsLawGridValues<2>>(f.law, f.grid, f.workArea);
      locus = std::make_unique<ContourUnclassifiedHugoniot<2>>(f.law, *values, f.refState, f.mode, algorithm);
      state.ResumeTiming();
    }
    // Another reference state each time, on a small circle around (0.2, 0.3).
    ++k;
    f.refState = VecMat::makeVector(0.2 + 0.01 * ((k % 4) - 1.5), 0.3 + 0.01 * (((k / 4) % 4) - 1.5));
    locus->make();
    total += points(*locus);
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

// The same reference states as run(); the closed form runs on the calling
// thread.
void Model(benchmark::State& state) {
  Fixture f(static_cast<unsigned long>(state.range(0)));
  Scales<2> const scales(f.grid);
  StarShapedHugoniot locus(f.law, scales, f.grid, f.refState);
  std::size_t total = 0;
  int k = 0;
  for (auto _ : state) {
    ++k;
    f.refState = VecMat::makeVector(0.2 + 0.01 * ((k % 4) - 1.5), 0.3 + 0.01 * (((k / 4) % 4) - 1.5));
    locus.make();
    total += points(locus);
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void Jet(benchmark::State& s) { run(s, ContourAlgorithm::JetValues, false); }
void GridCold(benchmark::State& s) { run(s, ContourAlgorithm::GridValues, false); }
void GridWarm(benchmark::State& s) { run(s, ContourAlgorithm::GridValues, true); }

void sizes(benchmark::internal::Benchmark* b) {
  for (long n : {127, 255, 400})
    for (long t : {1, 0}) b->Args({n, t});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Jet)->Apply(sizes);
BENCHMARK(GridCold)->Apply(sizes);
BENCHMARK(GridWarm)->Apply(sizes);
BENCHMARK(Model)->Arg(127)->Arg(255)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
