// Contours of analytic functions: a wavy level set on n x n grids, the same
// level set selected from cached grid values, the intersection of a sphere
// and a tilted plane on an n^3 grid, and a curve of pairs of states on the
// product of two n x n grids. The counter "points" is the number of
// contour points per second; the second argument is the thread count (0 for
// all processors).
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>

#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/Contour.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Nearby4CubesExclusion.h"
#include "BenchThreads.h"
#include "helia/ParallelLoop.h"

namespace {

template <std::size_t N>
using DVec = VecMat::FixedVector<double, N>;

double waves(double x, double y) { return std::sin(5 * x) * std::cos(4 * y) + 0.3 * x * y - 0.1; }

class Waves : public Jet<2, 1> {
public:
  void evaluate(DVec<1>& y, Jacobian&, Hessians&, DVec<2> const& x, unsigned) const override {
    y[0] = waves(x[0], x[1]);
  }
};

// Node vectors whose first entry is the expensive part of the function.
class WaveValues : public GridValues<2, 16> {
public:
  using GridValues::GridValues;
  void getGroupValues(DVec<2> const& x, DVec<16>& v) const override {
    v[0] = x[0];
    v[1] = x[1];
    v[2] = waves(x[0], x[1]);
  }
};

class WaveFromValues : public Mapping<16, 1> {
public:
  void evaluate(DVec<1>& y, DVec<16> const& v) const override { y[0] = v[2]; }
};

class SpherePlane : public Jet<3, 2> {
public:
  SpherePlane() : Jet<3, 2>(1) {}
  void evaluate(DVec<2>& y, Jacobian& d, Hessians&, DVec<3> const& x, unsigned order) const override {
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

// Pairs of states: the left state on a circle, the right one rotated by a
// quarter turn about the origin and scaled by 0.8.
class Pairs : public Expression<5, 5, 3> {
public:
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    e[0] = a[2];
    e[1] = b[0] + 0.8 * a[1];
    e[2] = b[1] - 0.8 * a[0];
  }
};
class PairsJet : public Jet<4, 3> {
public:
  PairsJet() : Jet<4, 3>(1) {}
  void evaluate(DVec<3>& e, Jacobian& d, Hessians&, DVec<4> const& x, unsigned order) const override {
    e[0] = x[0] * x[0] + x[1] * x[1] - 1;
    e[1] = x[2] + 0.8 * x[1];
    e[2] = x[3] - 0.8 * x[0];
    if (order >= 1) {
      d = Jacobian();
      d(0, 0) = 2 * x[0];
      d(0, 1) = 2 * x[1];
      d(1, 2) = 1;
      d(1, 1) = 0.8;
      d(2, 3) = 1;
      d(2, 0) = -0.8;
    }
  }
};
class StateValues : public Mapping<2, 5> {
public:
  void evaluate(DVec<5>& y, DVec<2> const& x) const override {
    y[0] = x[0];
    y[1] = x[1];
    y[2] = x[0] * x[0] + x[1] * x[1] - 1;
  }
};

template <std::size_t N>
Grid<N> cube(unsigned long n) {
  return Grid<N>(Domain<N>(DVec<N>(-1.3), DVec<N>(1.3), Shape::Rectangular), VecMat::FixedVector<unsigned long, N>(n),
                 VecMat::FixedVector<unsigned long, N>(0ul));
}

// Runs the timed loop with the thread count of the second argument.
template <class Make>
void timed(benchmark::State& state, Make make) {
  int const threads = benchThreads(state);
  ParallelLoop::ThreadCount const count(threads);
  double points = 0;
  for (auto _ : state) {
    auto const lines = make();
    for (auto const& l : lines) points += static_cast<double>(l.size());
    benchmark::DoNotOptimize(lines);
  }
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}

template <std::size_t N, class J>
void contour(benchmark::State& state) {
  auto const grid = cube<N>(static_cast<unsigned long>(state.range(0)));
  J jet;
  NullExclusion<N> none;
  timed(state, [&] {
    return ContourBasic<N>(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel).polylines();
  });
}

// The cache is refreshed once, before the timing: the loop measures the
// fill through the mapping, the scan and the assembly.
void cached(benchmark::State& state) {
  auto const grid = cube<2>(static_cast<unsigned long>(state.range(0)));
  Domain<2> areaDomain(grid);
  WorkArea<2> area(areaDomain);
  WorkAreaNotifier<2> workArea("WorkArea", area, {"u", "v"});
  WaveValues values(grid, workArea);
  values.update_internal({GridValuesGroup::All});
  WaveFromValues mapping;
  Waves jet;
  NullExclusion<2> none;
  timed(state, [&] {
    return ContourBasic<2>(jet, values, mapping, {}, none, CurveType::Isocline, ParallelMode::Parallel).polylines();
  });
}

void pairs(benchmark::State& state) {
  auto const grid = cube<2>(static_cast<unsigned long>(state.range(0)));
  StateValues values;
  Pairs expression;
  PairsJet jet;
  Nearby4CubesExclusion near(grid, grid, 2.0);
  timed(state, [&] {
    return Contour<4, 2, 5, 5>(jet, grid, grid, values, values, expression, near, CurveType::Isocline,
                               ParallelMode::Parallel)
        .polylines();
  });
}

BENCHMARK(contour<2, Waves>)
    ->ArgsProduct({{128, 256, 512, 1024}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(cached)->ArgsProduct({{256, 1024}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(contour<3, SpherePlane>)->ArgsProduct({{64, 128}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pairs)->ArgsProduct({{24, 40}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
