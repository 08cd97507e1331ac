#pragma once
// The process-wide list of command lines that "Erase" runs, in order, every
// time it has cleared the plot windows, so that chosen pictures come back
// after each erase; and the four commands that edit it.
//
// A post-erase line may itself edit the list while "Erase" runs it: the run
// goes through the lines that were in the list when it started, skips those
// removed meanwhile and does not run lines added meanwhile, so it is finite
// and never runs a removed line. A post-erase line that erases again does
// not run the list a second time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/Command.h"

// The longest pattern "PostErase Remove Matches" compiles.
std::size_t MAX_PATTERN_LENGTH();

class PostEraseCommandList {
public:
  static std::vector<std::string> const& commandList();
  static void add(std::string line);
  static void clear();
  // Removes every line in which the expression (ECMAScript) finds a match.
  // An invalid expression throws std::regex_error and changes nothing. A
  // pattern longer than MAX_PATTERN_LENGTH() is refused with a "WARNING: "
  // line and changes nothing: the standard library compiles a pattern by
  // recursing once per character, and a long one would exhaust the stack.
  // The search runs without backtracking (a Pattern), so its depth does not
  // grow with the length of a line and its time grows only in proportion;
  // back-references, which need backtracking, are refused as too complex
  // (std::regex_error).
  static void removeMatches(std::string pattern);
  // Writes the list on standard error.
  static void show();
  // Runs the lines through the parser without echo, with the info line.
  static void run();

private:
  struct Lines {
    std::vector<std::string> text;
    std::vector<std::uint64_t> id;
    std::uint64_t nextId = 0;
  };
  static Lines& lines();
};

// Adds its argument text (unless it is exactly "Erase").
class PostEraseAddCommand : public Command {
public:
  void execute(std::string const& args) override;
};

class PostEraseRemoveMatchesCommand : public Command {
public:
  void execute(std::string const& args) override;
};

class PostEraseShowCommand : public Command {
public:
  void execute(std::string const& args) override;
};

class PostEraseClearCommand : public Command {
public:
  void execute(std::string const& args) override;
};
