// Contours of analytic functions: a wavy level set on n x n grids and the
// intersection of a sphere and a tilted plane on an n^3 grid. The counter
// "points" is the number of contour points per second.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>

#include "riemann/contour/ContourBasic.h"

namespace {

class Waves : public Jet<2, 1> {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, Jacobian&, Hessians&, VecMat::FixedVector<double, 2> const& x,
                unsigned) const override {
    y[0] = std::sin(5 * x[0]) * std::cos(4 * x[1]) + 0.3 * x[0] * x[1] - 0.1;
  }
};

class SpherePlane : public Jet<3, 2> {
public:
  SpherePlane() : Jet<3, 2>(1) {}
  void evaluate(VecMat::FixedVector<double, 2>& y, Jacobian& d, Hessians&, VecMat::FixedVector<double, 3> const& x,
                unsigned order) const override {
    y[0] = x[0] * x[0] + x[1] * x[1] + x[2] * x[2] - 1;
    y[1] = x[2] - 0.3 * x[0] - 0.1;
    if (order >= 1) {
      for (std::size_t i = 0; i < 3; ++i) d(0, i) = 2 * x[i];
      d(1, 0) = -0.3;
      d(1, 1) = 0;
      d(1, 2) = 1;
    }
  }
};

template <std::size_t N, class J>
void run(benchmark::State& state) {
  unsigned long const n = static_cast<unsigned long>(state.range(0));
  int const threads = state.range(1) == 0 ? omp_get_num_procs() : static_cast<int>(state.range(1));
  int const saved = omp_get_max_threads();
  omp_set_num_threads(threads);
  Grid<N> grid(Domain<N>(VecMat::FixedVector<double, N>(-1.3), VecMat::FixedVector<double, N>(1.3),
                         Shape::Rectangular),
               VecMat::FixedVector<unsigned long, N>(n), VecMat::FixedVector<unsigned long, N>(0ul));
  J jet;
  NullExclusion<N> none;
  double points = 0;
  for (auto _ : state) {
    ContourBasic<N> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
    for (auto const& l : contour.polylines()) points += static_cast<double>(l.size());
    benchmark::DoNotOptimize(contour.polylines());
  }
  omp_set_num_threads(saved);
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}

// Second argument: thread count, 0 for all processors.
BENCHMARK(run<2, Waves>)
    ->ArgsProduct({{128, 256, 512, 1024}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(run<3, SpherePlane>)->ArgsProduct({{64, 128}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
