#pragma once
// Whether the block solvers report a refused factorisation (a singular or
// ill-conditioned block system, a pivot below its tolerance) on their
// output streams.
//
// Newton's attempt at a step from a predicted iterate is taken again from
// the old level when it fails, so a solve refused on that attempt is no
// failure of the run: the attempt holds a `Quiet` while it iterates. The
// setting is the process's, not a thread's, because a partitioned solve
// factorises on the threads of a team; a run that solves another system
// on another thread at the same time loses that system's report while a
// prediction is being tried, never its verdict.
#include <atomic>

class SolverReports {
public:
  // While one lives, the block solvers say nothing of a refused
  // factorisation; their verdicts are unchanged.
  class Quiet {
  public:
    Quiet() { depth().fetch_add(1, std::memory_order_relaxed); }
    ~Quiet() { depth().fetch_sub(1, std::memory_order_relaxed); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
  };

  // Whether a refused factorisation is reported.
  static bool reported() { return depth().load(std::memory_order_relaxed) == 0; }

private:
  static std::atomic<int>& depth() {
    static std::atomic<int> quiet{0};
    return quiet;
  }
};
