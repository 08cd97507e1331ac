#pragma once
// The time of a piece of work in a benchmark: the best of several
// repetitions, in milliseconds, so that a busy machine's interruptions do not
// count.
#include <algorithm>
#include <chrono>
#include <functional>

#include <time.h>

inline double bestOf(int repetitions, std::function<void()> const& f) {
  double best = 1e300;
  for (int i = 0; i < repetitions; ++i) {
    auto const t0 = std::chrono::steady_clock::now();
    f();
    auto const t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  return best;
}

// The processor time of a piece of work, summed over all the process's
// threads: the best of several repetitions, in milliseconds. What the work
// costs, whatever else the machine runs at the same time.
inline double bestProcessorTimeOf(int repetitions, std::function<void()> const& f) {
  auto const now = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
  };
  double best = 1e300;
  for (int i = 0; i < repetitions; ++i) {
    double const t0 = now();
    f();
    best = std::min(best, now() - t0);
  }
  return best;
}
