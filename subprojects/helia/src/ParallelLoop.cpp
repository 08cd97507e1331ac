#include "ParallelLoop.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>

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

namespace {

std::atomic<bool> loadSensing{true};

// The runnable threads of the whole system, from /proc/stat (0 when it
// cannot be read).
unsigned runnableThreads() {
  FILE* f = std::fopen("/proc/stat", "r");
  if (!f) return 0;
  char line[256];
  unsigned running = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "procs_running %u", &running) == 1) break;
  std::fclose(f);
  return running;
}

}  // namespace

unsigned ParallelLoop::freeProcessors() {
  unsigned const all = processors();
  if (!loadSensing.load(std::memory_order_relaxed)) return all;
  // Read at most every 5 ms: the load of a machine changes slowly against
  // the loops that ask.
  static std::atomic<long long> readAt{-1};
  static std::atomic<unsigned> free{0};
  long long const now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
  long long const last = readAt.load(std::memory_order_relaxed);
  if (last < 0 || now - last > 5000) {
    unsigned const running = runnableThreads();
    // The calling thread is one of the runnable ones.
    unsigned const others = running > 0 ? running - 1 : 0;
    free.store(others >= all ? 1u : all - others, std::memory_order_relaxed);
    readAt.store(now, std::memory_order_relaxed);
  }
  return std::max(1u, free.load(std::memory_order_relaxed));
}

ParallelLoop::IgnoreLoad::IgnoreLoad() : previous_(loadSensing.exchange(false)) {}
ParallelLoop::IgnoreLoad::~IgnoreLoad() { loadSensing.store(previous_); }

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
  return std::max(1u, std::min({teamSize(), cap, freeProcessors()}));
}

unsigned ParallelLoop::teamForSlots(unsigned long T, double workNs) {
  if (T < 2 || workNs < serialBelowNs || onWorkerThread()) return 1;
  unsigned long const k = std::min<unsigned long>({T, teamSize(), freeProcessors()});
  if (k < 2) return 1;
  unsigned long const rounds = (T + k - 1) / k;
  return static_cast<unsigned>((T + rounds - 1) / rounds);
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
