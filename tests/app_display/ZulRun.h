#pragma once
// A run of the program zul in a folder of its own, started in the background
// with its standard output and error going to files of that folder; killed
// when the object goes unless it has ended.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "LoopbackAddress.h"
#include "TestFiles.h"

// One run of zul in its own folder: standard output and error go to files.
// The environment variable ZUL_RUN_WRAPPER, when set, is a command the
// program runs under (a memory checker such as "valgrind --error-exitcode=3").
class ZulRun {
public:
  ZulRun(std::filesystem::path dir, std::string const& args) : dir_(std::move(dir)) {
    char const* wrapper = std::getenv("ZUL_RUN_WRAPPER");
    std::string const command = "cd '" + dir_.string() + "' && exec " + (wrapper ? std::string(wrapper) + " " : "") +
                                "'" + std::string(ZUL_BINARY_DIR) + "/bin/zul' " + args +
                                " < /dev/null > stdout.txt 2> stderr.txt";
    pid_ = fork();
    if (pid_ == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ZulRun() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  std::string out() const { return runfiles::readFile(dir_ / "stdout.txt"); }
  std::string err() const { return runfiles::readFile(dir_ / "stderr.txt"); }

  // Whether the text appears on standard error (output) within the limit,
  // while the program runs.
  bool waitForError(std::string const& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
    return waitIn("stderr.txt", text, limit);
  }
  bool waitForOutput(std::string const& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
    return waitIn("stdout.txt", text, limit);
  }
  // Whether the text appears in a file of the run's folder (the output
  // file a run writes with -o) within the limit, while the program runs.
  bool waitForFile(std::string const& file, std::string const& text,
                   std::chrono::seconds limit = std::chrono::seconds(60)) {
    return waitIn(file.c_str(), text, limit);
  }
  bool hasExited() {
    if (exited_) return true;
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      exited_ = true;
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return exited_;
  }
  // The exit status, or -2 when the program has not ended within the limit.
  int waitForExit(std::chrono::seconds limit = std::chrono::seconds(30)) {
    auto const end = std::chrono::steady_clock::now() + limit;
    while (!hasExited()) {
      if (std::chrono::steady_clock::now() > end) return -2;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
  }
  void terminate() { kill(pid_, SIGTERM); }
  // The program's process (the shell execs it).
  pid_t pid() const { return pid_; }

private:
  bool waitIn(char const* file, std::string const& text, std::chrono::seconds limit) {
    auto const end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (runfiles::readFile(dir_ / file).find(text) != std::string::npos) return true;
      if (hasExited()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
};
