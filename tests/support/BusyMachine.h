#pragma once
// For benchmarks on a busy machine: child processes that keep every
// processor this process may run on busy until the object is destroyed.
// With a positive `maxSeconds` each child also ends itself after that long,
// should the benchmark never get to stop it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "helia/ParallelLoop.h"

class BusyMachine {
public:
  explicit BusyMachine(unsigned maxSeconds = 0) {
    for (unsigned k = 0; k < ParallelLoop::processors(); ++k) {
      pid_t const pid = fork();
      if (pid == 0) {
        if (maxSeconds > 0) alarm(maxSeconds);
        volatile double x = 1;
        for (;;) x = x * 1.0000001 + 1e-9;
      }
      if (pid > 0) children_.push_back(pid);
    }
    usleep(200000);  // let the scheduler spread them
  }
  ~BusyMachine() {
    for (pid_t p : children_) kill(p, SIGKILL);
    for (pid_t p : children_) waitpid(p, nullptr, 0);
  }
  BusyMachine(BusyMachine const&) = delete;
  BusyMachine& operator=(BusyMachine const&) = delete;

private:
  std::vector<pid_t> children_;
};
