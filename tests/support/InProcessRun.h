#pragma once
// The application object of a process whose tests run command lines in
// process: the three-phase model, every command enrolled and the parser set
// up on it, as the program does before its first line.
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"
#include "results/Table.h"

namespace inprocess {

struct RunObjects {
  RunObjects() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

// The run with its commands; what setting up writes is captured.
struct CommandRun : RunObjects {
  CommandRun() {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    zul.commandFactory.enroll<QuitCommand>("Quit", GUILoop::stop);
    zul.setupCommands();
    Parser::setup(zul.commandStore, zul.inputMode, io.ignoreInputPanels.value_);
  }
};

// The process's run (ProcessRun.h), built by the first test that asks: a
// suite whose tests run lines before they touch the run builds it in its
// set-up.
inline RunObjects& sharedRun() { return processWide<CommandRun>(); }

// The one run of a program that is not a test program (a benchmark).
inline std::unique_ptr<RunObjects> start() { return std::make_unique<CommandRun>(); }

// Runs command lines as the command loop does, without echo; gives what
// they wrote on standard error.
inline std::string run(std::string const& lines) {
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  Parser::parse_line(lines, false, true);
  return err.str();
}

// The keys the result table gained while f ran.
inline std::vector<std::string> addedKeys(std::function<void()> const& f) {
  std::size_t const before = Table<GeomRepresentable>::tableList().size();
  f();
  std::vector<std::string> keys;
  auto it = Table<GeomRepresentable>::tableList().begin();
  std::advance(it, before);
  for (; it != Table<GeomRepresentable>::tableList().end(); ++it) keys.push_back(it->first);
  return keys;
}

}  // namespace inprocess
