// The loci of the whole state space of the three-phase law (defaults) on
// the saturation triangle:
//
//   HugoniotLocus the contoured Hugoniot locus of a state from the warm
//                 cache (another reference state every iteration), the
//                 yardstick of the coincidence locus;
//   CoincidenceLocus the coincidence locus from the warm cache (n x n);
//   ConstEigenDir the 31 constant-eigendirection level curves (n x n);
//   InflectionLocus the inflection locus on n x n states times n angles.
//
// Targets, read from one run: Coincidence at most 1.5 times Hugoniot on the
// same grid; Inflection at 127 at most 10 times Inflection at 64 (eight
// times the nodes). The second argument is the thread count (0: all).
#include <benchmark/benchmark.h>
#include <omp.h>

#include "TamsinConsLaw.h"
#include "loci/Coincidence.h"
#include "loci/ConstEigenDirLevelCurves.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "loci/UnclassifiedInflection.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "BenchThreads.h"
#include "helia/ParallelLoop.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

struct Fixture {
  explicit Fixture(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        angles(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                         Shape::Rectangular),
               VecMat::FixedVector<unsigned long, 1>(n), VecMat::FixedVector<unsigned long, 1>(0ul)) {
    interval.lower() = -1.0;
    interval.upper() = 3.0;
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Grid<1> angles;
  Domain<2> areaDomain{grid};
  WorkArea<2> area{areaDomain};
  WorkAreaNotifier<2> workArea{"WorkArea", area, {"u", "v"}};
  ConsLawGridValues<2> values{law, grid, workArea};
  Scales<2> scales{grid};
  V2 refState = VecMat::makeVector(0.2, 0.3);
  ParallelMode mode = ParallelMode::Parallel;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Right;
  Interval interval;
  Family family = Family::Slow;
};

template <class Curves>
std::size_t points(Curves const& curves) {
  std::size_t n = 0;
  for (auto const& c : curves) n += c.size();
  return n;
}

void HugoniotLocus(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  ContourUnclassifiedHugoniot<2> locus(f.law, f.values, f.refState, f.mode, ContourAlgorithm::GridValues);
  locus.make();  // warms the cache
  std::size_t total = 0;
  int k = 0;
  for (auto _ : state) {
    ++k;
    f.refState = VecMat::makeVector(0.2 + 0.01 * ((k % 4) - 1.5), 0.3 + 0.01 * (((k / 4) % 4) - 1.5));
    locus.make();
    total += points(locus.cCurve_);
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void CoincidenceLocus(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  Coincidence<2> locus(f.law, f.scales, f.values, f.sense, f.attributes, f.projection, f.interval, f.mode);
  locus.make();  // warms the cache
  for (auto _ : state) {
    locus.make();
    benchmark::DoNotOptimize(points(locus.plCurve()));
  }
}

void ConstEigenDir(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  ConstEigenDirLevelCurves curves(f.law, f.values, f.family);
  curves.make();
  std::size_t total = 0;
  for (auto _ : state) {
    curves.make();
    for (auto const& entry : curves.curves()) total += points(entry);
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void InflectionLocus(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  UnclassifiedInflection locus(f.law, f.values, f.angles, f.sense, f.projection, f.mode);
  std::size_t total = 0;
  for (auto _ : state) {
    locus.make();
    total += points(locus.plCurve());
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void planeSizes(benchmark::internal::Benchmark* b) {
  for (long n : {127, 255})
    for (long t : {1, 0}) b->Args({n, t});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void cubeSizes(benchmark::internal::Benchmark* b) {
  for (long n : {64, 127})
    for (long t : {1, 0}) b->Args({n, t});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(HugoniotLocus)->Apply(planeSizes);
BENCHMARK(CoincidenceLocus)->Apply(planeSizes);
BENCHMARK(ConstEigenDir)->Apply(planeSizes);
BENCHMARK(InflectionLocus)->Apply(cubeSizes);

}  // namespace

BENCHMARK_MAIN();
