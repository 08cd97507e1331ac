#pragma once
// The thread count of a benchmark case, for a ParallelLoop::ThreadCount
// guard around its timed loop.
#include <benchmark/benchmark.h>
#include <omp.h>

// Argument `index` of the case; 0 stands for every processor.
inline int benchThreads(benchmark::State const& state, int index = 1) {
  int const t = static_cast<int>(state.range(index));
  return t > 0 ? t : omp_get_num_procs();
}
