#pragma once
// Many batch runs of the program at once: each script in a folder of its
// own, run by a child process without a display, at most as many children
// at a time as this process has processors; the status, standard output
// and standard error of each read back in the order of the scripts.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "BatchRun.h"
#include "helia/ParallelLoop.h"
#include "TestFiles.h"

extern char** environ;

namespace runfiles {

struct BatchJob {
  std::filesystem::path dir;  // made if missing; the script, output and run file go there
  std::vector<std::string> script;
};

// The program that the tests run.
inline std::string zulProgram() { return std::string(ZUL_BINARY_DIR) + "/bin/zul"; }

inline std::vector<Outcome> runBatches(std::vector<BatchJob> const& jobs, std::string const& program = zulProgram(),
                                       unsigned parallel = ParallelLoop::processors()) {
  std::vector<Outcome> outcomes(jobs.size(), Outcome{-1, "", ""});
  std::map<pid_t, std::size_t> running;
  auto reapOne = [&] {
    int status = 0;
    pid_t const pid = waitpid(-1, &status, 0);
    auto const it = running.find(pid);
    if (it == running.end()) return pid > 0;  // not ours
    std::filesystem::path const& dir = jobs[it->second].dir;
    outcomes[it->second] = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "stdout.txt"),
                            readFile(dir / "stderr.txt")};
    running.erase(it);
    return true;
  };
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    while (running.size() >= std::max(1u, parallel))
      if (!reapOne()) break;
    std::filesystem::create_directories(jobs[k].dir);
    std::string text;
    for (auto const& l : jobs[k].script) text += l + "\n";
    writeFile(jobs[k].dir / "script", text);
    std::string const command = "cd '" + jobs[k].dir.string() + "' && exec env -u DISPLAY '" + program +
                                "' -p batch -i script -o run.out < /dev/null > stdout.txt 2> stderr.txt";
    char const* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
      running.emplace(pid, k);
  }
  while (!running.empty())
    if (!reapOne()) break;
  return outcomes;
}

}  // namespace runfiles
