#include "WaitPolicy.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

std::string WaitPolicy::withHugePageHeap(char const* tunables) {
  std::string const heap = "glibc.malloc.hugetlb=1";
  if (tunables == nullptr || *tunables == '\0') return heap;
  std::string t = tunables;
  // The user's own setting of that tunable stays.
  if (t.find("glibc.malloc.hugetlb=") != std::string::npos) return t;
  return t + ":" + heap;
}

void WaitPolicy::passiveOrReexec(char** argv) {
  if (std::getenv(guardName()) != nullptr) {
    // The second execution: the guard has done its work and is not handed
    // down to programs this one may start.
    unsetenv(guardName());
    return;
  }
  if (std::getenv("OMP_WAIT_POLICY") != nullptr) return;  // the user's choice
  if (argv == nullptr || argv[0] == nullptr) return;
  char const* tunables = std::getenv("GLIBC_TUNABLES");
  std::string const previousTunables = tunables ? tunables : "";
  bool const hadTunables = tunables != nullptr;
  setenv("OMP_WAIT_POLICY", "passive", 1);
  setenv("GLIBC_TUNABLES", withHugePageHeap(tunables).c_str(), 1);
  setenv(guardName(), "1", 1);
  execv("/proc/self/exe", argv);
  // exec failed: run on with the runtime's default policy.
  unsetenv(guardName());
  unsetenv("OMP_WAIT_POLICY");
  if (hadTunables)
    setenv("GLIBC_TUNABLES", previousTunables.c_str(), 1);
  else
    unsetenv("GLIBC_TUNABLES");
}
