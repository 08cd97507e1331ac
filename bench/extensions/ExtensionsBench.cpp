// The slow-family extension (sonic at the base curve) of a segment across
// the saturation triangle of the three-phase law, on an n x n state grid
// and a parameter grid of 127 points:
//
//   PreCalc     Extension<ConsPoint<4>>: G, F and the speed once per node of
//               each grid (n^2 + 127 evaluations of the law), combined per
//               product node;
//   NoPreCalc   ExtensionNoPreCalc: the extension jet at every node of the
//               product grid (127 n^2 evaluations).
//
// Target, read off one run: at n = 127 PreCalc at least 3 times faster than
// NoPreCalc, on one thread and on all threads; all threads never slower
// than one. The counter "points" is the number of contour points per
// second; the second argument is the thread count (0 for all processors).
#include <benchmark/benchmark.h>
#include <omp.h>

#include "BenchThreads.h"
#include "helia/ParallelLoop.h"
#include "TamsinConsLaw.h"
#include "extension/Extension.h"
#include "extension/ExtensionNoPreCalc.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

struct Fixture {
  explicit Fixture(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        parameters(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                             Shape::Rectangular),
                   VecMat::FixedVector<unsigned long, 1>(127ul), VecMat::FixedVector<unsigned long, 1>(0ul)) {
    for (int i = 0; i <= 16; ++i) {
      double const t = i / 16.0;
      curve.vCurve_.push_back(VecMat::makeVector(0.1 + 0.2 * t, 0.2 + 0.3 * t));
    }
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Grid<1> parameters;
  ::Curve<2> curve;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  ParallelMode mode = ParallelMode::Parallel;
  double factor = 3.0;
};

template <class Curves>
double count(Curves const& curves) {
  double n = 0;
  for (auto const& l : curves) n += static_cast<double>(l.size());
  return n;
}

void PreCalc(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  Extension<ConsPoint<4>> e(f.law, f.grid, f.parameters, f.curve, f.family, f.sense, f.attributes, f.projection,
                            f.side, f.mode, f.factor, false);
  double points = 0;
  for (auto _ : state) {
    e.make();
    points += count(e.multiPolyline3());
  }
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
}

void NoPreCalc(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  ExtensionNoPreCalc e(f.law, f.grid, f.parameters, f.curve, f.family, f.side, f.mode);
  double points = 0;
  for (auto _ : state) {
    e.make();
    points += count(e.polylines());
  }
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
}

BENCHMARK(PreCalc)->ArgsProduct({{127, 255}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NoPreCalc)->ArgsProduct({{127, 255}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
