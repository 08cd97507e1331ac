#pragma once
// The time of a piece of work in a benchmark: the best of several
// repetitions, in milliseconds, so that a busy machine's interruptions do not
// count.
#include <algorithm>
#include <chrono>
#include <functional>

#include <time.h>

// The best of `repetitions` runs of f, each measured by the difference of
// two readings of `clockMs` (milliseconds).
inline double bestBy(int repetitions, std::function<double()> const& clockMs, std::function<void()> const& f) {
  double best = 1e300;
  for (int i = 0; i < repetitions; ++i) {
    double const t0 = clockMs();
    f();
    best = std::min(best, clockMs() - t0);
  }
  return best;
}

// Wall time.
inline double bestOf(int repetitions, std::function<void()> const& f) {
  return bestBy(
      repetitions,
      [] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
      f);
}

// The processor time of the work, summed over all the process's threads:
// what the work costs, whatever else the machine runs at the same time.
inline double bestProcessorTimeOf(int repetitions, std::function<void()> const& f) {
  return bestBy(
      repetitions,
      [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
      },
      f);
}
