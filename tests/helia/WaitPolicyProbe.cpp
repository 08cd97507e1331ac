// A program that does what the launcher does first (WaitPolicy), then
// reports what it runs with, for WaitPolicyTest: each execution appends a
// line to the file named by PROBE_LOG; the last one prints the wait policy,
// the C library's tunables, whether the guard is still set, its arguments
// and the first line of its standard input.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "WaitPolicy.h"

int main(int argc, char** argv) {
  if (char const* log = std::getenv("PROBE_LOG")) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fputs("run\n", f);
      std::fclose(f);
    }
  }
  WaitPolicy::passiveOrReexec(argv);
  char const* policy = std::getenv("OMP_WAIT_POLICY");
  std::cout << "policy " << (policy ? policy : "(unset)") << '\n';
  char const* tunables = std::getenv("GLIBC_TUNABLES");
  std::cout << "tunables " << (tunables ? tunables : "(unset)") << '\n';
  std::cout << "guard " << (std::getenv(WaitPolicy::guardName()) ? "set" : "unset") << '\n';
  for (int i = 0; i < argc; ++i) std::cout << "arg [" << argv[i] << "]\n";
  std::string line;
  std::getline(std::cin, line);
  std::cout << "stdin [" << line << "]\n";
  std::cerr << "stderr works\n";
  return 3;
}
