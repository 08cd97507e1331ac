// The parallel-loop helper: every iteration runs exactly once whatever the
// team; the team never exceeds the processors; small loops and loops started
// on a worker thread run on the calling thread; slot regions run on the team
// that can be had, slot j on thread j mod k; the first exception leaves the
// region unchanged; the thread-count guard gives the count back.
#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include "helia/ParallelLoop.h"

namespace {

// Enough work per iteration that a loop of `n` iterations gets a team.
double const heavy = 2 * ParallelLoop::serialBelowNs;

// The tests of the team logic size teams as on an idle machine.
class ParallelLoopTest : public testing::Test {
  ParallelLoop::IgnoreLoad const idle_;
};

TEST_F(ParallelLoopTest, EveryIterationRunsOnce) {
  struct Case {
    long begin, end;
    double cost;
  };
  for (bool blocks : {false, true})
    for (Case const c : {Case{0, 0, heavy}, Case{5, 3, heavy}, Case{0, 1, heavy}, Case{0, 7, 1.0},
                         Case{-3, 997, heavy}, Case{1, 20000, 50.0}}) {
      std::vector<std::atomic<int>> hits(static_cast<std::size_t>(std::max(0L, c.end - c.begin)));
      auto body = [&](long i) { hits[static_cast<std::size_t>(i - c.begin)].fetch_add(1); };
      if (blocks)
        ParallelLoop::runBlocks(c.begin, c.end, c.cost, body);
      else
        ParallelLoop::run(c.begin, c.end, c.cost, body);
      for (std::size_t k = 0; k < hits.size(); ++k) ASSERT_EQ(hits[k].load(), 1) << c.begin << ' ' << c.end << ' ' << k;
    }
}

TEST_F(ParallelLoopTest, TeamIsCappedByTheProcessors) {
  unsigned const procs = ParallelLoop::processors();
  ASSERT_GE(procs, 1u);
  {
    ParallelLoop::ThreadCount const many(static_cast<int>(4 * procs));
    EXPECT_EQ(ParallelLoop::teamSize(), procs);
    std::atomic<int> most{0};
    ParallelLoop::run(0, 4000, heavy, [&](long) {
      int const n = omp_get_num_threads();
      int seen = most.load();
      while (n > seen && !most.compare_exchange_weak(seen, n)) {
      }
    });
    EXPECT_LE(most.load(), static_cast<int>(procs));
  }
  {
    ParallelLoop::ThreadCount const one(1);
    EXPECT_EQ(ParallelLoop::teamSize(), 1u);
    EXPECT_EQ(ParallelLoop::teamFor(1000000, heavy), 1u);
  }
}

TEST_F(ParallelLoopTest, ThreadCountGuardRestoresTheCount) {
  int const before = omp_get_max_threads();
  {
    ParallelLoop::ThreadCount const two(2);
    EXPECT_EQ(omp_get_max_threads(), 2);
    {
      ParallelLoop::ThreadCount const three(3);
      EXPECT_EQ(omp_get_max_threads(), 3);
    }
    EXPECT_EQ(omp_get_max_threads(), 2);
  }
  EXPECT_EQ(omp_get_max_threads(), before);
}

// The thread that ran each iteration, and whether all were the caller.
bool allOnCaller(std::function<void(std::function<void(long)>)> const& loop) {
  std::thread::id const caller = std::this_thread::get_id();
  std::atomic<bool> same{true};
  loop([&](long) {
    if (std::this_thread::get_id() != caller) same = false;
  });
  return same.load();
}

TEST_F(ParallelLoopTest, SmallWorkAndWorkerThreadsStayOnTheCallingThread) {
  ParallelLoop::ThreadCount const four(4);
  // Little work: no team.
  EXPECT_EQ(ParallelLoop::teamFor(100, 1.0), 1u);
  EXPECT_TRUE(allOnCaller([](auto body) { ParallelLoop::run(0, 100, 1.0, body); }));
  // A loop inside a loop: the inner one runs where it was started.
  std::atomic<int> nestedOnOtherThread{0}, inner{0};
  ParallelLoop::run(0, 64, heavy, [&](long) {
    EXPECT_TRUE(ParallelLoop::onWorkerThread());
    if (!allOnCaller([&](auto body) {
          ParallelLoop::run(0, 50, heavy, [&](long i) {
            inner.fetch_add(1);
            body(i);
          });
        }))
      nestedOnOtherThread.fetch_add(1);
  });
  EXPECT_EQ(nestedOnOtherThread.load(), 0);
  EXPECT_EQ(inner.load(), 64 * 50);
  // A thread the program started itself and marked as a worker.
  bool onCaller = false;
  std::thread t([&] {
    ParallelLoop::WorkerScope const worker;
    onCaller = allOnCaller([](auto body) { ParallelLoop::run(0, 1000, heavy, body); });
  });
  t.join();
  EXPECT_TRUE(onCaller);
  EXPECT_FALSE(ParallelLoop::onWorkerThread());
}

struct Thrown : std::runtime_error {
  Thrown(long i) : std::runtime_error("iteration " + std::to_string(i)), at(i) {}
  long at;
};

TEST_F(ParallelLoopTest, FirstExceptionLeavesTheRegionUnchanged) {
  ParallelLoop::ThreadCount const four(4);
  for (bool blocks : {false, true})
    for (double cost : {1.0, heavy}) {
      std::atomic<long> ran{0};
      auto body = [&](long i) {
        ran.fetch_add(1);
        if (i % 97 == 13) throw Thrown(i);
      };
      try {
        if (blocks)
          ParallelLoop::runBlocks(0, 5000, cost, body);
        else
          ParallelLoop::run(0, 5000, cost, body);
        ADD_FAILURE() << "no exception";
      } catch (Thrown const& e) {
        EXPECT_EQ(e.at % 97, 13);
        EXPECT_EQ(std::string(e.what()), "iteration " + std::to_string(e.at));
      }
      // The iterations after the first failure are skipped.
      EXPECT_LT(ran.load(), 5000);
    }
}

// Slots run on the team that can be had, slot j on thread j mod k: k is the
// smaller of the slots and the threads asked for (processors permitting),
// or the fewest threads that need as few rounds of slots; 1 (in order, on
// the calling thread) for little work.
TEST_F(ParallelLoopTest, SlotsRunOnceEachOnTheTeamThatCanBeHad) {
  unsigned const procs = ParallelLoop::processors();
  struct Case {
    int threads;
    unsigned long slots;
    double work;
    unsigned team;
  };
  std::vector<Case> cases{{1, 3, heavy, 1}, {4, 3, 1.0, 1}, {4, 1, heavy, 1}};
  if (procs >= 2) {
    cases.push_back({2, 2, heavy, 2});
    cases.push_back({2, 3, heavy, 2});  // more slots than threads: slots 0 and 2 share thread 0
  }
  if (procs >= 3) cases.push_back({3, 7, heavy, 3});
  if (procs >= 5) cases.push_back({5, 8, heavy, 4});  // two rounds either way
  if (procs >= 8) cases.push_back({8, 8, heavy, 8});
  for (Case const& c : cases) {
    ParallelLoop::ThreadCount const count(c.threads);
    std::vector<int> first(c.slots, 0), last(c.slots, 0), firstOn(c.slots, -1), lastOn(c.slots, -1);
    std::atomic<int> middles{0};
    std::atomic<bool> orderKept{true};
    unsigned const team = ParallelLoop::phasesOnFullTeam(
        c.slots, c.work,
        [&](unsigned long j) {
          ++first[j];
          firstOn[j] = omp_get_thread_num();
        },
        [&] {
          for (int f : first)
            if (f != 1) orderKept = false;
          for (int l : last)
            if (l != 0) orderKept = false;
          middles.fetch_add(1);
        },
        [&](unsigned long j) {
          ++last[j];
          lastOn[j] = omp_get_thread_num();
        });
    EXPECT_EQ(team, c.team) << c.threads << ' ' << c.slots;
    EXPECT_EQ(middles.load(), 1);
    EXPECT_TRUE(orderKept.load());
    for (unsigned long j = 0; j < c.slots; ++j) {
      EXPECT_EQ(first[j] + last[j], 2) << j;
      EXPECT_EQ(firstOn[j], static_cast<int>(j % team)) << j;
      EXPECT_EQ(lastOn[j], static_cast<int>(j % team)) << j;
    }

    std::vector<int> hits(c.slots, 0), on(c.slots, -1);
    EXPECT_EQ(ParallelLoop::onFullTeam(c.slots, c.work,
                                       [&](unsigned long j) {
                                         ++hits[j];
                                         on[j] = omp_get_thread_num();
                                       }),
              c.team);
    for (unsigned long j = 0; j < c.slots; ++j) {
      EXPECT_EQ(hits[j], 1);
      EXPECT_EQ(on[j], static_cast<int>(j % c.team)) << j;
    }
  }
}

// Slots started on a worker thread run on it, in order.
TEST_F(ParallelLoopTest, SlotsStartedOnAWorkerRunOnIt) {
  ParallelLoop::ThreadCount const two(2);
  ParallelLoop::WorkerScope const worker;
  std::vector<int> on(3, -1);
  EXPECT_EQ(ParallelLoop::onFullTeam(3, heavy, [&](unsigned long j) { on[j] = omp_get_thread_num(); }), 1u);
  EXPECT_EQ(on, (std::vector<int>{0, 0, 0}));
}

// An exception in the first phase of one slot skips the middle phase and
// leaves the region unchanged, whatever the team.
TEST_F(ParallelLoopTest, ExceptionInAFirstPhaseSkipsTheMiddle) {
  for (int threads : {1, 2}) {
    ParallelLoop::ThreadCount const count(threads);
    std::atomic<int> middles{0};
    EXPECT_THROW(ParallelLoop::phasesOnFullTeam(
                     3, heavy,
                     [](unsigned long j) {
                       if (j == 2) throw Thrown(static_cast<long>(j));
                     },
                     [&] { middles.fetch_add(1); }, [](unsigned long) {}),
                 Thrown);
    EXPECT_EQ(middles.load(), 0) << threads;
  }
}

TEST_F(ParallelLoopTest, ExceptionOfAFullTeamSlotReachesTheCaller) {
  ParallelLoop::ThreadCount const two(2);
  for (double work : {1.0, heavy})
    EXPECT_THROW(ParallelLoop::onFullTeam(2, work,
                                          [](unsigned long j) {
                                            if (j == 1) throw Thrown(static_cast<long>(j));
                                          }),
                 Thrown);
}

TEST(ParallelLoop, ProcessorsHeldByOtherThreadsGetNoTeam) {
  unsigned const procs = ParallelLoop::processors();
  EXPECT_GE(ParallelLoop::freeProcessors(), 1u);
  EXPECT_LE(ParallelLoop::freeProcessors(), procs);
  {
    ParallelLoop::IgnoreLoad const idle;
    EXPECT_EQ(ParallelLoop::freeProcessors(), procs);
  }
  // Every processor kept busy: no processor is free, loops stay on the
  // calling thread and slot regions run on it too.
  std::atomic<bool> stop{false};
  std::vector<std::thread> busy;
  for (unsigned k = 0; k < procs; ++k)
    busy.emplace_back([&] {
      volatile double x = 1;
      while (!stop.load(std::memory_order_relaxed)) x = x * 1.0000001;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // past the cached reading
  EXPECT_EQ(ParallelLoop::freeProcessors(), 1u);
  EXPECT_EQ(ParallelLoop::teamFor(1000000, heavy), 1u);
  EXPECT_TRUE(allOnCaller([](auto body) { ParallelLoop::run(0, 1000, heavy, body); }));
  EXPECT_EQ(ParallelLoop::onFullTeam(2, heavy, [](unsigned long) {}), 1u);
  stop = true;
  for (auto& t : busy) t.join();
}

}  // namespace
