#pragma once
// The one way the program runs a loop in parallel.
//
// A parallel loop must never be slower than the same loop on one thread,
// also when other processes hold the cores. So:
//
// - the team is the smaller of the threads asked for (`--n_threads`,
//   OMP_NUM_THREADS, `omp_set_num_threads`) and the processors this process
//   may run on (its affinity mask): more threads than processors only wait
//   for each other;
// - a loop gets no more threads than there are processors that other
//   processes leave free at that moment (the runnable threads of the system,
//   /proc/stat's procs_running, read at most every few milliseconds): on a
//   machine whose cores are held, a woken thread waits for a core, and the
//   region's end waits for it;
// - a loop whose estimated work is below `serialBelowNs` runs on the calling
//   thread: waking a team costs tens of microseconds on an idle machine and
//   far more on a busy one, where a woken thread waits for a core;
// - a loop started from a worker thread (inside a region of this helper,
//   inside any OpenMP region, or on a thread marked by `WorkerScope`) runs
//   on the calling thread: nested teams only oversubscribe the cores;
// - chunks of a dynamic schedule carry at least `chunkNs` of work, so that
//   handing out a chunk costs little against it, and yet there are several
//   chunks per thread to balance rows of unequal cost;
// - an exception thrown by the body is carried out of the region and
//   rethrown unchanged on the calling thread (the first one; later
//   iterations are skipped). Checking for it inside the loop takes no lock.
//
// The work estimate is given by the caller as nanoseconds per iteration; it
// needs only be right within a factor of a few.
//
// `onFullTeam` and `phasesOnFullTeam` serve loops whose work is partitioned
// by thread index over a fixed number of slots T (per-thread holders,
// partitioned solvers). They run the slots on the team that can be had now,
// of k <= T threads: slot j on thread j mod k, the slots of one thread one
// after another, and all of them on the calling thread when k is 1 (worker
// thread, little work, no processor free). A slot touches only its own data,
// so the result is the same, bit for bit, for every k; and a partitioned
// solver gains from whatever part of its team is free instead of running
// all its partitions on one thread as soon as one processor is missing.
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>

#include <omp.h>

class ParallelLoop {
public:
  // Below this estimated work (nanoseconds) a loop runs on the calling
  // thread. bench/parallel measures what a team costs with a passive wait
  // policy: some 25 to 100 microseconds for two to eight threads on a
  // machine that other builds load, several hundred when every processor
  // is busy. A millisecond of work pays for that even then.
  static constexpr double serialBelowNs = 1e6;
  // The least work (nanoseconds) of one chunk of a dynamic schedule.
  static constexpr double chunkNs = 50e3;

  // The processors this process may run on (at least 1).
  static unsigned processors();
  // min(omp_get_max_threads(), processors()).
  static unsigned teamSize();
  // Whether the calling thread is a worker thread (see above).
  static bool onWorkerThread();
  // The processors not taken by other runnable threads (at least 1; all
  // of processors() while load sensing is off).
  static unsigned freeProcessors();
  // The team a loop of `iterations` iterations of `costNs` each gets: 1 when
  // it runs on the calling thread.
  static unsigned teamFor(long iterations, double costNs);

  // Marks the calling thread as a worker for its lifetime: parallel loops it
  // starts run on it alone. For threads the program starts itself.
  class WorkerScope {
  public:
    WorkerScope();
    ~WorkerScope();
    WorkerScope(WorkerScope const&) = delete;
    WorkerScope& operator=(WorkerScope const&) = delete;

  private:
    bool previous_;
  };

  // Sets the thread count of later regions (omp_set_num_threads) and gives
  // the previous one back at the end of the scope. For tests and
  // benchmarks.
  class ThreadCount {
  public:
    explicit ThreadCount(int threads);
    ~ThreadCount();
    ThreadCount(ThreadCount const&) = delete;
    ThreadCount& operator=(ThreadCount const&) = delete;

  private:
    int previous_;
  };

  // Turns the sensing of other processes' load off for its scope: teams are
  // then sized as if the machine were idle. For tests of the team logic and
  // for benchmarks that measure what a team gains.
  class IgnoreLoad {
  public:
    IgnoreLoad();
    ~IgnoreLoad();
    IgnoreLoad(IgnoreLoad const&) = delete;
    IgnoreLoad& operator=(IgnoreLoad const&) = delete;

  private:
    bool previous_;
  };

  // The first exception of a region. `failed` is a plain atomic load.
  class Errors {
  public:
    template <class F>
    void run(F&& body) noexcept {
      if (failed()) return;  // the remaining iterations are skipped
      try {
        body();
      } catch (...) {
        keep(std::current_exception());
      }
    }
    bool failed() const noexcept { return failed_.load(std::memory_order_relaxed); }
    void rethrow() const {
      if (first_) std::rethrow_exception(first_);
    }

  private:
    void keep(std::exception_ptr e) noexcept {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!first_) first_ = std::move(e);
      failed_.store(true, std::memory_order_relaxed);
    }
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::exception_ptr first_;
  };

  // body(i) for every i in [begin, end), dynamic schedule (iterations of
  // unequal cost).
  template <class F>
  static void run(long begin, long end, double costNs, F&& body) {
    if (end <= begin) return;
    unsigned const team = teamFor(end - begin, costNs);
    if (team <= 1) {
      for (long i = begin; i < end; ++i) body(i);
      return;
    }
    int const chunk = chunkFor(end - begin, costNs, team);
    Errors errors;
#pragma omp parallel num_threads(static_cast<int>(team))
    {
      Inside const inside;
#pragma omp for schedule(nonmonotonic : dynamic, chunk)
      for (long i = begin; i < end; ++i) errors.run([&] { body(i); });
    }
    errors.rethrow();
  }

  // The same with one contiguous block of iterations per thread (iterations
  // of equal cost).
  template <class F>
  static void runBlocks(long begin, long end, double costNs, F&& body) {
    if (end <= begin) return;
    unsigned const team = teamFor(end - begin, costNs);
    if (team <= 1) {
      for (long i = begin; i < end; ++i) body(i);
      return;
    }
    Errors errors;
#pragma omp parallel num_threads(static_cast<int>(team))
    {
      Inside const inside;
#pragma omp for schedule(static)
      for (long i = begin; i < end; ++i) errors.run([&] { body(i); });
    }
    errors.rethrow();
  }

  // work(j) for the slots j = 0 .. T - 1 on a team of k <= T threads, slot
  // j on thread j mod k. `workNs` estimates the work of all slots together.
  // Returns the team size k (1: all slots ran on the calling thread, in
  // order).
  template <class Work>
  static unsigned onFullTeam(unsigned long T, double workNs, Work&& work) {
    unsigned const k = teamForSlots(T, workNs);
    if (k <= 1) {
      for (unsigned long j = 0; j < T; ++j) work(j);
      return 1;
    }
    std::atomic<unsigned> got{1};
    Errors errors;
#pragma omp parallel num_threads(static_cast<int>(k))
    {
      Inside const inside;
      unsigned long const team = static_cast<unsigned long>(omp_get_num_threads());
      if (omp_get_thread_num() == 0) got.store(static_cast<unsigned>(team), std::memory_order_relaxed);
      for (unsigned long j = static_cast<unsigned long>(omp_get_thread_num()); j < T; j += team)
        errors.run([&] { work(j); });
    }
    errors.rethrow();
    return got.load();
  }

  // One region in three phases: first(j) per slot, a barrier, middle() on
  // one thread, a barrier, last(j) per slot; slots dealt as by onFullTeam.
  // On one thread: every first(j) in order, middle(), every last(j).
  template <class First, class Middle, class Last>
  static unsigned phasesOnFullTeam(unsigned long T, double workNs, First&& first, Middle&& middle, Last&& last) {
    unsigned const k = teamForSlots(T, workNs);
    if (k <= 1) {
      for (unsigned long j = 0; j < T; ++j) first(j);
      middle();
      for (unsigned long j = 0; j < T; ++j) last(j);
      return 1;
    }
    std::atomic<unsigned> got{1};
    Errors errors;
#pragma omp parallel num_threads(static_cast<int>(k))
    {
      Inside const inside;
      unsigned long const team = static_cast<unsigned long>(omp_get_num_threads());
      unsigned long const t = static_cast<unsigned long>(omp_get_thread_num());
      if (t == 0) got.store(static_cast<unsigned>(team), std::memory_order_relaxed);
      for (unsigned long j = t; j < T; j += team) errors.run([&] { first(j); });
#pragma omp barrier
#pragma omp single
      errors.run([&] { middle(); });
      for (unsigned long j = t; j < T; j += team) errors.run([&] { last(j); });
    }
    errors.rethrow();
    return got.load();
  }

  // The team that runs T slots of `workNs` together now: 1 on a worker
  // thread, for little work or when no other processor is free; otherwise
  // the fewest threads that finish in as few rounds of slots as the free
  // processors allow (8 slots on 5 free processors take two rounds; 4
  // threads do that as well).
  static unsigned teamForSlots(unsigned long T, double workNs);

private:
  // Marks the threads of a region as workers while they run its body.
  class Inside {
  public:
    Inside();
    ~Inside();

  private:
    bool previous_;
  };
  static int chunkFor(long iterations, double costNs, unsigned team);
};
