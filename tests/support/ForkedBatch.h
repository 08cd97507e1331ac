#pragma once
// Batch runs of scripts in children of one test process, for tests that run
// many short scripts: the application object is built once, as the program
// builds it before the first line of a batch run, and every run is a child
// forked from the process, so that it starts from the object as it was
// built, as a fresh batch run does, without a program start of its own.
//
// A run reads its line as the program's batch mode reads its input file:
// the first run of a process opens the file as the program's start does (by
// the line "Input Filename: " and the file name), a later one names the next
// file by the same line, and the line "Read Ignoring Pauses" reads it
// through the command loop and the parser; its status is the program's (1
// when a line failed); at the end the application object is destroyed, as
// at the end of a run. Standard input reads nothing, standard output and
// standard error go to files.
//
// Each line of a script runs in a child of the run of the line before it,
// so scripts that begin with the same lines run those once. Lines run on
// one thread: the program's parallel loops give the same results on any
// team, one thread costs the least processor time, and no OpenMP team then
// exists when a run forks (a forked child has none of its parent's threads,
// and a team of the parent would wait for them for ever). The test process
// must not have started a thread before the runs (checked).
//
// Each line has a bound on its time (wall-clock time, so that a line that
// waits for ever is ended too): the child's alarm ends it when the bound has
// passed.
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kestra/GUI.h"
#include "helia/ParallelLoop.h"
#include "plenar/Plenar.h"
#include "TestFiles.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/Model.h"
#include "app/ZUL.h"
#include "commands/DiagnosticsCommand.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"
#include "plot/GUILayout.h"
#include "results/GeomRepresentable.h"
#include "results/JSONTable.h"
#include "results/Table.h"

namespace forked {

// The application object of a batch run, built as the program builds it:
// no display, no pictures and the JSON texts written when read, the
// graphics libraries and the window layout set up, the I/O control, the
// object on the model, every command enrolled and the parser bound.
struct BatchApplication {
  struct Toolkit {
    Toolkit() {
      plenar::GUI::forgoDisplay();
      GeomRepresentable::picturesUnseen(true);
      JSONTable::textsWhenRead(true);
      plenar::initPlenar("zul");
      GUILayout::init();
    }
  };
  BatchApplication() {
    io.emplace();
    zul.emplace(setupModel(), *io);
    zul->commandFactory.enroll<QuitCommand>("Quit", GUILoop::stop);
    zul->commandFactory.enroll<DiagnosticsCommand>("Diagnostics...");
    zul->setupCommands();
    Parser::setup(zul->commandStore, io->inputMode.value_, io->ignoreInputPanels.value_);
    io->fileHandler.label_ = zul->modelTitle;
  }
  // The end of a run: the object goes before the I/O control.
  void end() {
    zul.reset();
    io.reset();
  }

  Toolkit toolkit;
  std::optional<IOControl> io;
  std::optional<ZUL> zul;
};

// A script: the lines it depends on, then its own lines.
struct Script {
  std::vector<std::string> common;
  std::vector<std::string> own;
};

struct Outcome {
  enum class End { Ended, Signalled, OutOfTime, NoReport, NotRun };
  End end = End::NotRun;
  int signal = 0;
  int status = -1;         // the run's status, as the program would end
  bool destroyed = false;  // the application object was destroyed afterwards
  double seconds = 0;      // processor time of the lines
  std::string out, err;    // standard output and standard error
  // The keys that the lines added to the stored-result table and to the
  // JSON table, in their order.
  std::vector<std::string> tableKeys, jsonKeys;
  // The first common line whose run did not end with status 0, and what
  // it wrote on standard error; empty when every one did.
  std::string commonFailure;
};

// The threads of this process (1 before any was started).
inline int threads() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// The processor time (user and system, seconds) of the children waited for.
inline double childrenSeconds() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}

namespace detail {

inline void redirect(int fd, std::filesystem::path const& file, int flags) {
  int const f = open(file.c_str(), flags, 0644);
  if (f < 0) _exit(4);
  dup2(f, fd);
  close(f);
}

// Everything written so far leaves this process before it forks, so that no
// child writes it again.
inline void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

// Runs the lines as the batch mode runs its input file, in the folder `dir`
// with the file names `stem` + ".zul", ".out", ".err" and ".report"; the
// first run of a process opens its input as the program's start does, a
// later one names the next input file by a line.
inline void runLines(BatchApplication& app, std::vector<std::string> const& lines, std::filesystem::path const& dir,
                     std::string const& stem, bool first) {
  std::string script = app.zul->modelTitle + "\n";
  for (auto const& l : lines) script += l + "\n";
  runfiles::writeFile(dir / (stem + ".zul"), script);
  redirect(0, "/dev/null", O_RDONLY);
  redirect(1, dir / (stem + ".out"), O_WRONLY | O_CREAT | O_TRUNC);
  redirect(2, dir / (stem + ".err"), O_WRONLY | O_CREAT | O_TRUNC);
  // The entries there before, by their objects: a table replay takes every
  // entry out and stores what its line makes again.
  std::set<GeomRepresentable const*> tableBefore;
  for (auto const& e : Table<GeomRepresentable>::tableList()) tableBefore.insert(e.second.get());
  std::size_t const jsonBefore = JSONTable::size();
  bool opened = true;
  if (first)
    opened = openFiles(*app.io, stem + ".zul", "", false);
  else
    Parser::parse_line("Input Filename: " + stem + ".zul", false, false);
  if (opened) Parser::parse_line("Read Ignoring Pauses", true, true);
  std::cout.flush();
  Parser::checkOutput();
  int const status = !opened || Parser::failedLines() != 0 ? 1 : 0;
  {
    std::ofstream report(dir / (stem + ".report"));
    report << "status " << status << "\n";
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    report << "seconds "
           << static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) +
                  1e-6 * static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec)
           << "\n";
    for (auto const& e : Table<GeomRepresentable>::tableList())
      if (!tableBefore.count(e.second.get())) report << "table\t" << e.first << "\n";
    for (std::size_t j = jsonBefore; j < JSONTable::size(); ++j)
      report << "json\t" << JSONTable::table()[j].first << "\n";
  }
  flushAll();
}

inline void finishReport(std::filesystem::path const& dir, std::string const& stem) {
  std::ofstream(dir / (stem + ".report"), std::ios::app) << "destroyed\n";
}

inline Outcome readOutcome(std::filesystem::path const& dir, std::string const& stem, int waitStatus) {
  Outcome o;
  o.out = runfiles::readFile(dir / (stem + ".out"));
  o.err = runfiles::readFile(dir / (stem + ".err"));
  std::string const report = runfiles::readFile(dir / (stem + ".report"));
  if (WIFSIGNALED(waitStatus)) {
    o.signal = WTERMSIG(waitStatus);
    o.end = o.signal == SIGALRM ? Outcome::End::OutOfTime : Outcome::End::Signalled;
  } else {
    o.end = report.rfind("status ", 0) == 0 && WEXITSTATUS(waitStatus) == 0 ? Outcome::End::Ended
                                                                              : Outcome::End::NoReport;
  }
  for (auto const& l : runfiles::lines(report)) {
    if (l.rfind("status ", 0) == 0) o.status = std::stoi(l.substr(7));
    else if (l.rfind("table\t", 0) == 0) o.tableKeys.push_back(l.substr(6));
    else if (l.rfind("json\t", 0) == 0) o.jsonKeys.push_back(l.substr(5));
    else if (l.rfind("seconds ", 0) == 0) o.seconds = std::stod(l.substr(8));
    else if (l == "destroyed") o.destroyed = true;
  }
  return o;
}

// The lines of the scripts as a tree: a node is one line, run after the
// lines of the nodes above it (node 0, the root, has no line: before it, a
// fresh run). Scripts that begin with the same lines share their nodes; a
// script ends at the node of its last line.
struct Node {
  std::string line;
  std::vector<std::size_t> children;
  std::size_t parent = 0;
};

struct Tree {
  std::vector<Node> nodes{1};
  std::vector<std::size_t> ends;  // the node where each script ends
};

inline Tree tree(std::vector<Script> const& scripts) {
  Tree t;
  std::map<std::pair<std::size_t, std::string>, std::size_t> index;
  for (auto const& script : scripts) {
    std::size_t at = 0;
    for (auto const* lines : {&script.common, &script.own})
      for (auto const& l : *lines) {
        auto [it, added] = index.emplace(std::make_pair(at, l), t.nodes.size());
        if (added) {
          t.nodes.push_back({l, {}, at});
          t.nodes[at].children.push_back(it->second);
        }
        at = it->second;
      }
    t.ends.push_back(at);
  }
  return t;
}

inline std::string nodeStem(std::size_t n) { return "n" + std::to_string(n); }

// The runs that may compute at once: tokens (bytes) in a pipe that every
// process of the runs shares. A process takes a token before it forks a
// child, which computes with it and gives it back when its lines have run;
// a process that waits for a token holds none, so the runs cannot wait for
// each other. The token of a child that ends by a signal or without its
// report is given back by the process that reaps it.
class Tokens {
public:
  explicit Tokens(unsigned n) {
    if (pipe(fds_) != 0) throw std::runtime_error("no pipe for the tokens of the runs");
    fcntl(fds_[0], F_SETFL, fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
    for (unsigned k = 0; k < std::max(1u, n); ++k) give();
  }
  ~Tokens() {
    close(fds_[0]);
    close(fds_[1]);
  }
  Tokens(Tokens const&) = delete;
  Tokens& operator=(Tokens const&) = delete;

  bool tryTake() {
    char c = 0;
    return read(fds_[0], &c, 1) == 1;
  }
  void waitForOne() {
    pollfd p{fds_[0], POLLIN, 0};
    poll(&p, 1, 20);
  }
  void give() {
    char const c = 't';
    [[maybe_unused]] ssize_t const n = write(fds_[1], &c, 1);
  }

private:
  int fds_[2] = {-1, -1};
};

// The children of one process and the files their wait statuses go to.
class Children {
public:
  explicit Children(Tokens& tokens) : tokens_(tokens) {}

  // Takes a token and forks `child` (which must not return) in the new
  // folder `folder`; the child's wait status goes to the file "wait" there
  // when it is reaped.
  template <class Child>
  void start(std::filesystem::path const& folder, Child&& child) {
    std::filesystem::create_directories(folder);
    while (!tokens_.tryTake()) {
      reap(WNOHANG);
      tokens_.waitForOne();
    }
    flushAll();
    pid_t const pid = fork();
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(4);
      child();
    }
    if (pid > 0) running_.emplace(pid, folder / "wait");
    else tokens_.give();
  }
  void waitAll() {
    while (!running_.empty())
      if (!reap(0)) break;
  }

private:
  bool reap(int options) {
    int status = 0;
    pid_t const pid = waitpid(-1, &status, options);
    if (pid <= 0) return false;
    auto const it = running_.find(pid);
    if (it == running_.end()) return true;
    std::ofstream(it->second) << status << "\n";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) tokens_.give();
    running_.erase(it);
    return true;
  }

  Tokens& tokens_;
  std::map<pid_t, std::filesystem::path> running_;
};

struct Runs {
  BatchApplication& app;
  std::vector<Node> const& nodes;
  unsigned secondsPerLine;
  Tokens& tokens;
};

// In a child: one node's line (on one thread), then, each in a child of its
// own, the nodes that hang from it; then the application object goes.
[[noreturn]] inline void runNode(Runs const& r, std::size_t n, bool first) {
  alarm(r.secondsPerLine);
  {
    ParallelLoop::ThreadCount const oneThread(1);
    runLines(r.app, {r.nodes[n].line}, std::filesystem::current_path(), nodeStem(n), first);
  }
  alarm(0);
  r.tokens.give();
  // A child forked from a process with more threads than this one would
  // miss them.
  if (threads() != 1) _exit(5);
  {
    Children children(r.tokens);
    std::filesystem::path const here = std::filesystem::current_path();
    for (std::size_t c : r.nodes[n].children) children.start(here / nodeStem(c), [&] { runNode(r, c, false); });
    children.waitAll();
  }
  r.app.end();
  finishReport(std::filesystem::current_path(), nodeStem(n));
  flushAll();
  _exit(0);
}

inline Outcome readOutcome(std::filesystem::path const& dir, std::string const& stem) {
  std::string const wait = runfiles::readFile(dir / "wait");
  if (wait.empty()) return {};
  return readOutcome(dir, stem, std::stoi(wait));
}

}  // namespace detail

// Runs every script after its common lines, the common lines that scripts
// share once, at most `parallel` runs computing at a time. Each run has a
// folder of its own, in the folder of the run of the line before it (the
// root's in `dir`), where it writes its files: a line that reads a file that
// a line before it wrote names it "../" and the file name. The outcomes in
// the order of the scripts.
inline std::vector<Outcome> run(BatchApplication& app, std::vector<Script> const& scripts,
                                std::filesystem::path const& dir, unsigned secondsPerLine,
                                unsigned parallel = ParallelLoop::processors()) {
  detail::Tree const t = detail::tree(scripts);
  std::vector<detail::Node> const& nodes = t.nodes;
  detail::Tokens tokens(parallel);
  detail::Runs const r{app, nodes, secondsPerLine, tokens};
  {
    detail::Children children(tokens);
    for (std::size_t c : nodes[0].children)
      children.start(dir / detail::nodeStem(c), [&] { detail::runNode(r, c, true); });
    children.waitAll();
  }

  // Each run's folder is in that of the node above it. What each node's
  // line wrote when its run failed; then each script's outcome, that of its
  // last line, with the first failed line on the way down to it.
  std::vector<std::filesystem::path> folder(nodes.size(), dir);
  std::vector<Outcome> line(nodes.size());
  for (std::size_t n = 1; n < nodes.size(); ++n) {
    folder[n] = folder[nodes[n].parent] / detail::nodeStem(n);
    line[n] = detail::readOutcome(folder[n], detail::nodeStem(n));
  }
  std::vector<Outcome> outcomes(scripts.size());
  for (std::size_t k = 0; k < scripts.size(); ++k) {
    std::size_t const n = t.ends[k];
    outcomes[k] = line[n];
    for (std::size_t m = nodes[n].parent; m != 0; m = nodes[m].parent)
      if (line[m].end != Outcome::End::Ended || line[m].status != 0)
        outcomes[k].commonFailure = "'" + nodes[m].line + "':\n" + line[m].err;
  }
  return outcomes;
}

}  // namespace forked
