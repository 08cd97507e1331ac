#pragma once
// The time of a piece of work in a benchmark: the best of several
// repetitions, in milliseconds, so that a busy machine's interruptions do not
// count.
#include <algorithm>
#include <chrono>
#include <functional>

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
