#pragma once
// OpenMP regions with an exact team size. The work of a region is split by
// thread number (index ranges, per-thread holders), so a region that did not
// get the whole team it asked for must not run its parallel work: every
// thread of the team sees the same team size, so all of them skip it, and the
// caller's work then runs serially, thread slot by thread slot, which gives
// the same result.

#include <omp.h>

// Runs work(j) for j = 0 .. T - 1, one per thread of a team of T, or serially
// when the team is incomplete. Returns true when it ran in parallel.
template <class Work>
bool runOnFullTeam(unsigned long T, Work&& work) {
  if (T <= 1) {
    for (unsigned long j = 0; j < T; ++j) work(j);
    return false;
  }
  bool complete = true;
#pragma omp parallel num_threads(static_cast<int>(T))
  {
    if (static_cast<unsigned long>(omp_get_num_threads()) == T) {
      work(static_cast<unsigned long>(omp_get_thread_num()));
    } else {
#pragma omp atomic write
      complete = false;
    }
  }
  if (!complete)
    for (unsigned long j = 0; j < T; ++j) work(j);
  return complete;
}

// One region in three phases: first(j) per thread, a barrier, middle() on one
// thread, a barrier, last(j) per thread. Serially when the team is incomplete.
template <class First, class Middle, class Last>
bool runPhasesOnFullTeam(unsigned long T, First&& first, Middle&& middle, Last&& last) {
  auto serial = [&] {
    for (unsigned long j = 0; j < T; ++j) first(j);
    middle();
    for (unsigned long j = 0; j < T; ++j) last(j);
  };
  if (T <= 1) {
    serial();
    return false;
  }
  bool complete = true;
#pragma omp parallel num_threads(static_cast<int>(T))
  {
    if (static_cast<unsigned long>(omp_get_num_threads()) == T) {
      const unsigned long j = static_cast<unsigned long>(omp_get_thread_num());
      first(j);
#pragma omp barrier
#pragma omp single
      middle();
      last(j);
    } else {
#pragma omp atomic write
      complete = false;
    }
  }
  if (!complete) serial();
  return complete;
}
