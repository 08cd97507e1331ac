#pragma once
// How idle OpenMP threads wait for work.
//
// By default the OpenMP runtime lets a thread that has finished its share
// spin for a while before it sleeps. On a machine whose cores other
// processes hold, the spinning threads take the cores from the threads that
// still have work, and a parallel computation becomes several times slower
// than on one thread. With OMP_WAIT_POLICY=passive idle threads sleep at
// once. The runtime reads the variable when it is loaded, before `main`
// runs, so setting it in `main` is too late: the program executes itself
// once more with the variable added.
#include <string>

class WaitPolicy {
public:
  // When the user has not set OMP_WAIT_POLICY, executes /proc/self/exe again
  // with the same arguments (argv as given to main, ending in a null
  // pointer), the same standard streams and OMP_WAIT_POLICY=passive added;
  // returns only when it does nothing (the variable was set, this is the
  // second execution, or exec failed).
  static void passiveOrReexec(char** argv);
  // The name of the variable that marks the second execution.
  static char const* guardName() { return "ZUL_WAIT_POLICY_REEXEC"; }
  // The C library's tunables with the huge-page heap added to `tunables`
  // (the value of GLIBC_TUNABLES, or null when unset).
  static std::string withHugePageHeap(char const* tunables);
};
