#pragma once
// How idle OpenMP threads wait for work, and how the heap takes fresh memory.
//
// By default the OpenMP runtime lets a thread that has finished its share
// spin for a while before it sleeps. On a machine whose cores other
// processes hold, the spinning threads take the cores from the threads that
// still have work, and a parallel computation becomes several times slower
// than on one thread. With OMP_WAIT_POLICY=passive idle threads sleep at
// once. The runtime reads the variable once, in its own initialiser, when
// it is loaded and before `main` runs. This library's initialiser sets the
// variable before that: the library depends on the C and C++ run-time
// libraries only, and a program that needs it last, after the OpenMP
// runtime (zul_link_start), has the loader start it before the runtime,
// since of two libraries that do not depend on each other the loader starts
// the one needed later first.
//
// In a virtual machine a first touch of a page can cost tens of
// microseconds, and a growing heap touches a fresh page every 4 KiB. The
// same initialiser therefore reserves heap address space in one piece and
// asks the kernel for transparent huge pages there (when the kernel gives
// them only on request), so that a fault maps 2 MiB at once.
#include <cstddef>
#include <string>

class WaitPolicy {
public:
  // Sets OMP_WAIT_POLICY=passive unless the user has set it; the library's
  // initialiser calls it.
  static void passiveUnlessChosen();
  // The huge-page heap of the initialiser, unless the C library's tunables
  // (the value of GLIBC_TUNABLES, or null when unset) already choose the
  // heap's huge pages or the kernel gives huge pages only to nobody or to
  // everybody. Returns whether it reserved and advised the heap.
  static bool hugePageHeap(char const* tunables);
  // Whether the kernel gives transparent huge pages only on request
  // ("[madvise]" in its setting).
  static bool hugePagesOnRequest();
  // The heap address space reserved in one piece.
  static constexpr std::size_t reserve = std::size_t(256) << 20;
};
