// A program linked as the launcher is (zul_link_start), for WaitPolicyTest:
// each execution appends a line to the file named by PROBE_LOG; it prints
// the wait policy in its environment, the C library's tunables, whether its
// heap is advised for huge pages, its arguments and the first line of its
// standard input, and the OpenMP runtime prints on standard error the
// settings it runs with (OMP_DISPLAY_ENV).
#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Whether the kernel's flags of the heap's mapping include "hg" (advised
// for transparent huge pages).
bool heapAdvised() {
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inHeap = false;
  while (std::getline(maps, line)) {
    if (line.find("[heap]") != std::string::npos)
      inHeap = true;
    else if (inHeap && line.rfind("VmFlags:", 0) == 0)
      return (line + " ").find(" hg ") != std::string::npos;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (char const* log = std::getenv("PROBE_LOG")) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fputs("run\n", f);
      std::fclose(f);
    }
  }
  char const* policy = std::getenv("OMP_WAIT_POLICY");
  std::cout << "policy " << (policy ? policy : "(unset)") << '\n';
  char const* tunables = std::getenv("GLIBC_TUNABLES");
  std::cout << "tunables " << (tunables ? tunables : "(unset)") << '\n';
  std::cout << "heap " << (heapAdvised() ? "huge pages" : "plain") << '\n';
  for (int i = 0; i < argc; ++i) std::cout << "arg [" << argv[i] << "]\n";
  std::string line;
  std::getline(std::cin, line);
  std::cout << "stdin [" << line << "]\n";
  // A raw team of exactly two, not the parallel-loop helper: the helper sizes
  // its teams by the free processors and keeps small work on the caller,
  // while the probe must start the OpenMP runtime's threads to show that
  // they run under the policy the runtime reported.
  int threads = 0;
#pragma omp parallel num_threads(2)
  {
#pragma omp single
    threads = omp_get_num_threads();
  }
  std::cerr << "stderr works, team " << threads << "\n";
  return 3;
}
