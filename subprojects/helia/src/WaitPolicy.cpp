#include "WaitPolicy.h"

#include <unistd.h>

#include <cstdlib>

void WaitPolicy::passiveOrReexec(char** argv) {
  if (std::getenv(guardName()) != nullptr) {
    // The second execution: the guard has done its work and is not handed
    // down to programs this one may start.
    unsetenv(guardName());
    return;
  }
  if (std::getenv("OMP_WAIT_POLICY") != nullptr) return;  // the user's choice
  if (argv == nullptr || argv[0] == nullptr) return;
  setenv("OMP_WAIT_POLICY", "passive", 1);
  setenv(guardName(), "1", 1);
  execv("/proc/self/exe", argv);
  // exec failed: run on with the runtime's default policy.
  unsetenv(guardName());
  unsetenv("OMP_WAIT_POLICY");
}
