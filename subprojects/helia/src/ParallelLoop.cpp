#include "ParallelLoop.h"

#include <sched.h>

#include <algorithm>
#include <cmath>

namespace {

// Set while the thread runs the body of a region or carries a WorkerScope.
thread_local bool workerThread = false;

unsigned countProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int const n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  int const n = omp_get_num_procs();
  return n > 0 ? static_cast<unsigned>(n) : 1u;
}

}  // namespace

unsigned ParallelLoop::processors() {
  // The affinity mask of a process rarely changes while it runs; it is read
  // once.
  static unsigned const count = countProcessors();
  return count;
}

unsigned ParallelLoop::teamSize() {
  int const asked = omp_get_max_threads();
  return std::max(1u, std::min(asked > 0 ? static_cast<unsigned>(asked) : 1u, processors()));
}

bool ParallelLoop::onWorkerThread() { return workerThread || omp_in_parallel(); }

unsigned ParallelLoop::teamFor(long iterations, double costNs) {
  if (iterations < 2) return 1;
  if (static_cast<double>(iterations) * costNs < serialBelowNs) return 1;
  if (onWorkerThread()) return 1;
  // No more threads than iterations, nor than the work pays for: every
  // thread should get at least one chunk's worth.
  double const byWork = std::floor(static_cast<double>(iterations) * costNs / chunkNs);
  unsigned const cap = static_cast<unsigned>(std::min<double>({static_cast<double>(iterations), byWork, 1e6}));
  return std::max(1u, std::min(teamSize(), cap));
}

bool ParallelLoop::wantsTeam(unsigned long T, double workNs) {
  return T > 1 && workNs >= serialBelowNs && T <= teamSize() && !onWorkerThread();
}

int ParallelLoop::chunkFor(long iterations, double costNs, unsigned team) {
  // At least chunkNs of work per chunk, but no fewer than about four chunks
  // per thread, so that rows of unequal cost still balance.
  double const byCost = std::ceil(chunkNs / std::max(costNs, 1e-3));
  double const byBalance = std::floor(static_cast<double>(iterations) / (4.0 * team));
  double const chunk = std::max(1.0, std::min(byCost, byBalance));
  return static_cast<int>(std::min(chunk, 1e9));
}

ParallelLoop::Inside::Inside() : previous_(workerThread) { workerThread = true; }
ParallelLoop::Inside::~Inside() { workerThread = previous_; }

ParallelLoop::WorkerScope::WorkerScope() : previous_(workerThread) { workerThread = true; }
ParallelLoop::WorkerScope::~WorkerScope() { workerThread = previous_; }

ParallelLoop::ThreadCount::ThreadCount(int threads) : previous_(omp_get_max_threads()) {
  omp_set_num_threads(std::max(1, threads));
}
ParallelLoop::ThreadCount::~ThreadCount() { omp_set_num_threads(previous_); }
