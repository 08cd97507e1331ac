#pragma once
// The SUNDIALS contexts of the process: one per OpenMP thread number, made
// on first use and kept until the process ends. Every SUNDIALS object of a
// CVODE back end is made under the context of the thread that makes it, so
// orbits on different threads never share a context.
//
// The table is filled under a lock, so a first use inside a parallel loop
// is safe; a thread number beyond the table (more threads than counted at
// the first use, or a nested team) gets a context of its own added.
#include <vector>

#include <sundials/sundials_context.h>

class Threading {
public:
  // A copy of the table, filled with omp_get_max_threads() contexts on the
  // first call.
  static std::vector<SUNContext> sunctxs();
  // The context of the calling thread's number (null only when SUNDIALS
  // cannot make one).
  static SUNContext sunctx();
};
