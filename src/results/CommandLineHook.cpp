/*
 * Keeps the two callbacks that connect lower code to the parser and forwards each call to the
 * matching one. An empty std::function marks a runner that is not installed, and each forwarding
 * call tests its own runner first.
 */
#include "results/CommandLineHook.h"

#include <iostream>
#include <stdexcept>
#include <utility>

#include "helia/ErrorLines.h"

namespace {

struct Runners {
  CommandLineHook::LineRunner lines;
  CommandLineHook::LoopRunner loop;
};

// A function-local static exists from its first use, so install may run during static
// initialisation.
Runners& runners() {
  static Runners r;
  return r;
}

[[noreturn]] void notInstalled() { throw std::logic_error("Parser::setup was not called"); }

}  // namespace

void CommandLineHook::install(LineRunner lines, LoopRunner loop) {
  runners() = Runners{std::move(lines), std::move(loop)};
}

bool CommandLineHook::parseLine(std::string const& text, bool echo, bool inform) {
  if (!runners().lines) notInstalled();
  return runners().lines(text, echo, inform);
}

void CommandLineHook::runLoop(std::istream& input, bool echo, bool inform) {
  if (!runners().loop) notInstalled();
  runners().loop(input, echo, inform);
}

void CommandLineHook::error(std::string const& text) {
  std::cout.flush();
  ErrorLines::error(text, '\n');
}
