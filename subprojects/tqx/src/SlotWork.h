#pragma once
// A region of slots (ParallelLoop::phasesOnFullTeam) that sizes its team by
// what the region has been measured to cost, not by a fixed estimate per
// cell, which can know neither the cost of the physics (a three-phase law
// costs many times a test law) nor that of the machine:
//
// - on a team every slot times its own work; their sum, what one thread
//   spends, is the work the next region gives the parallel-loop helper,
//   which keeps the region on the calling thread below
//   ParallelLoop::serialBelowNs and sizes the team by the processors free.
//   On the calling thread alone the region's time is its work (the slots
//   are not timed: at a small mesh the clock would cost a few per cent);
// - the region's wall time, waking and joining the team included, is kept
//   apart for the regions that ran on one thread and for those that ran on
//   a team (running means with weight KEEP on the past). A region that ran
//   on a team before one on the calling thread was timed runs there next,
//   to be compared. While the team's mean is not below TEAM_GAIN times
//   the one thread's, the region stays on the calling thread, and every
//   PROBE_PERIOD-th region asks for a team again to see whether the load
//   or the work changed. A team that costs more than it saves (little work per thread,
//   data that must move between the cores' caches, processors that other
//   processes take) is thus given up.
//
// The slots compute the same bits on every team, so the choice changes the
// time, not the result.

#include "helia/ParallelLoop.h"

#include <omp.h>

#include <vector>

class SlotWork {
public:
  static constexpr double KEEP = 0.75;
  // A team must save a tenth at least: besides its own wall time it costs
  // the regions after it, on the calling thread, the data it moved to the
  // other cores' caches.
  static constexpr double TEAM_GAIN = 0.9;
  // A probe of a team that proved slower costs at most the difference once
  // in so many regions.
  static constexpr unsigned PROBE_PERIOD = 64;

  // `slots` as in phasesOnFullTeam; `initialNs`: the work (nanoseconds)
  // assumed before the first measure.
  SlotWork(unsigned long slots, double initialNs) : seconds_(slots, 0.0), workNs_(initialNs) {}

  // phasesOnFullTeam(slots, work, first, middle, last), timed as above.
  // Returns the team that ran it.
  template <class First, class Middle, class Last>
  unsigned phases(First&& first, Middle&& middle, Last&& last) {
    const double start = omp_get_wtime();
    const unsigned team = ParallelLoop::phasesOnFullTeam(
        seconds_.size(), request(), [&](unsigned long j) { timed(j, first); }, middle,
        [&](unsigned long j) { timed(j, last); });
    finish(team, omp_get_wtime() - start);
    return team;
  }

  // The work of the whole region as last measured (nanoseconds).
  double work() const { return workNs_; }
  // The mean wall times (seconds) of the region on the calling thread and
  // on a team; 0 until measured.
  double wallOnOne() const { return wallOne_; }
  double wallOnTeam() const { return wallTeam_; }

private:
  template <class Work>
  void timed(unsigned long j, Work& work) {
    if (!omp_in_parallel()) {
      work(j);
      return;
    }
    const double start = omp_get_wtime();
    work(j);
    seconds_[j] += omp_get_wtime() - start;
  }

  // The work to give the helper: none (the calling thread) while a team has
  // been slower, but for a probe now and then.
  double request() {
    if (wallTeam_ > 0.0 && wallOne_ == 0.0) return 0.0;
    if (wallTeam_ > 0.0 && !(wallTeam_ < TEAM_GAIN * wallOne_) && ++sinceProbe_ % PROBE_PERIOD != 0) return 0.0;
    return workNs_;
  }

  void finish(unsigned team, double wall) {
    double sum = 0.0;
    for (double& s : seconds_) {
      sum += s;
      s = 0.0;
    }
    workNs_ = 1e9 * (team > 1 ? sum : wall);
    double& mean = team > 1 ? wallTeam_ : wallOne_;
    mean = mean > 0.0 ? KEEP * mean + (1.0 - KEEP) * wall : wall;
  }

  std::vector<double> seconds_;
  double workNs_;
  double wallOne_ = 0.0, wallTeam_ = 0.0;  // seconds; 0 until measured
  unsigned long sinceProbe_ = 0;
};
