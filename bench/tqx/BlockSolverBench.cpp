// Block-tridiagonal solves per second for meshes of 1000 and 10000 cells:
// the serial solver, the partitioned solvers with every thread of the
// process (one partition per thread, as the parallel discretisation builds
// them), and eight partitions run on the calling thread alone (what a
// partitioned solve costs where no other processor is free), and the solve
// from both ends of systems with constraint rows on one thread and on two.
// Every iteration restores the system from a copy, since a solve overwrites
// it; the copy is part of the measured time.
//
// Arguments: cells, unknowns per cell, equation rows per cell.

#include "BlockSystems.h"

#include "tqx/CDMBTS.h"
#include "tqx/CDMNUBTS.h"
#include "tqx/NUBTS.h"
#include "tqx/TwistedNUBTS.h"
#include "helia/ParallelLoop.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>

namespace {

struct Arrays {
  double *D, *L, *U, *x;
};

void restore(const BlockSystem& s, Arrays a) {
  std::copy(s.D.begin(), s.D.end(), a.D);
  std::copy(s.L.begin(), s.L.end(), a.L);
  std::copy(s.U.begin(), s.U.end(), a.U);
  std::copy(s.b.begin(), s.b.end(), a.x);
}

void serial(benchmark::State& state) {
  const unsigned long N = state.range(0), n = state.range(1), m = state.range(2);
  const BlockSystem sys(n, m, N, Corners::none, 1);
  NUBTS solver(n, m, N, 1e-16, 1000.0);
  for (auto _ : state) {
    restore(sys, {solver.D, solver.L, solver.U, solver.x});
    benchmark::DoNotOptimize(solver.Solve());
  }
  state.counters["solves/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}

void partitionedOn(benchmark::State& state, unsigned long partitions, unsigned long threads) {
  const unsigned long N = state.range(0), n = state.range(1), m = state.range(2);
  const BlockSystem sys(n, m, N, Corners::none, 1);
  std::vector<double> D(sys.D.size()), L(sys.L.size()), U(sys.U.size()), x(sys.b.size());
  const Arrays a{D.data(), L.data(), U.data(), x.data()};
  if (n == m) {
    CDMBTS solver(a.D, a.L, a.U, a.x, N, n, partitions, threads);
    for (auto _ : state) {
      restore(sys, a);
      benchmark::DoNotOptimize(solver.Solve());
    }
  } else {
    CDMNUBTS solver(a.D, a.L, a.U, a.x, n, m, N, partitions, threads);
    for (auto _ : state) {
      restore(sys, a);
      benchmark::DoNotOptimize(solver.Solve());
    }
  }
  state.counters["solves/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["threads"] = static_cast<double>(threads);
}

void partitioned(benchmark::State& state) {
  const unsigned long threads = static_cast<unsigned long>(omp_get_max_threads());
  partitionedOn(state, threads, threads);
}

void eightPartitionsOneThread(benchmark::State& state) {
  const ParallelLoop::ThreadCount one(1);
  partitionedOn(state, 8, 8);
}

// The solve from both ends (systems with constraint rows), on the calling
// thread alone and on two threads.
void twistedOn(benchmark::State& state, int threads) {
  const unsigned long N = state.range(0), n = state.range(1), m = state.range(2);
  const BlockSystem sys(n, m, N, Corners::none, 1);
  std::vector<double> D(sys.D.size()), L(sys.L.size()), U(sys.U.size()), x(sys.b.size());
  const Arrays a{D.data(), L.data(), U.data(), x.data()};
  const ParallelLoop::ThreadCount count(threads);
  const ParallelLoop::IgnoreLoad idle;
  TwistedNUBTS solver(a.D, a.L, a.U, a.x, n, m, N, 1000.0);
  for (auto _ : state) {
    restore(sys, a);
    benchmark::DoNotOptimize(solver.Solve());
  }
  state.counters["solves/s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}

void twistedOneThread(benchmark::State& state) { twistedOn(state, 1); }
void twistedTwoThreads(benchmark::State& state) { twistedOn(state, 2); }

void constrainedSizes(benchmark::internal::Benchmark* b) {
  for (long N : {1000, 10000}) b->Args({N, 3, 2});
  b->UseRealTime();
}

void sizes(benchmark::internal::Benchmark* b) {
  for (long N : {1000, 10000}) {
    b->Args({N, 2, 2});
    b->Args({N, 3, 2});
  }
  b->UseRealTime();
}

BENCHMARK(serial)->Apply(sizes);
BENCHMARK(partitioned)->Apply(sizes);
BENCHMARK(eightPartitionsOneThread)->Apply(sizes);
BENCHMARK(twistedOneThread)->Apply(constrainedSizes);
BENCHMARK(twistedTwoThreads)->Apply(constrainedSizes);

}  // namespace

BENCHMARK_MAIN();
