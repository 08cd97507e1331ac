/*
 * Keeps command lines and replays them through the parser. Each line carries a number that is not
 * given out twice, and run() works from a copy of these numbers, so lines may edit the list while
 * it is being replayed. The text and number vectors are changed together and match index by index.
 */
#include "commands/PostEraseCommandList.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "helia/Pattern.h"

#include "commands/Parser.h"
#include "helia/ErrorLines.h"

PostEraseCommandList::Lines& PostEraseCommandList::lines() {
  static Lines l;
  return l;
}

std::vector<std::string> const& PostEraseCommandList::commandList() { return lines().text; }

void PostEraseCommandList::add(std::string line) {
  Lines& l = lines();
  l.text.push_back(std::move(line));
  l.id.push_back(l.nextId++);
}

// The counter is kept: if it restarted, a line added during a run could take the number of a
// removed one and be run in its place.
void PostEraseCommandList::clear() {
  lines().text.clear();
  lines().id.clear();
}

std::size_t MAX_PATTERN_LENGTH() { return Pattern::maxLength; }

void PostEraseCommandList::removeMatches(std::string pattern) {
  if (pattern.size() > MAX_PATTERN_LENGTH()) {
    ErrorLines::failingWarning("PostEraseCommandList::removeMatches(): the pattern has ", pattern.size(),
                               " characters, more than ", MAX_PATTERN_LENGTH(), "; the list is unchanged\n");
    return;
  }
  // Compiled before the list is touched, so an exception from a bad pattern leaves the list as it
  // was.
  Pattern const expression(std::move(pattern));
  Lines& l = lines();
  Lines kept;
  kept.nextId = l.nextId;
  for (std::size_t i = 0; i < l.text.size(); ++i) {
    if (expression.foundIn(l.text[i])) continue;
    kept.text.push_back(l.text[i]);
    kept.id.push_back(l.id[i]);
  }
  l = std::move(kept);
}

void PostEraseCommandList::show() {
  std::cerr << "PostErase Command List:\n";
  for (std::string const& line : lines().text) std::cerr << "'" << line << "'\n";
}

void PostEraseCommandList::run() {
  // A post-erase line that erases again clears the scenes but does not run
  // the list once more, which would never end.
  static bool running = false;
  if (running) return;
  // The destructor resets the flag even when a line throws; otherwise later erases would run
  // nothing.
  struct Running {
    Running() { running = true; }
    ~Running() { running = false; }
  } const guard;
  std::vector<std::uint64_t> const ids = lines().id;
  for (std::uint64_t const id : ids) {
    Lines const& l = lines();
    auto const it = std::find(l.id.begin(), l.id.end(), id);
    if (it == l.id.end()) continue;  // removed by an earlier line of this run
    std::string const line = l.text[static_cast<std::size_t>(it - l.id.begin())];
    Parser::parse_line(line, false, true);
  }
}

void PostEraseAddCommand::execute(std::string const& args) {
  if (args != "Erase") PostEraseCommandList::add(args);
}

void PostEraseRemoveMatchesCommand::execute(std::string const& args) {
  PostEraseCommandList::removeMatches(args);
}

void PostEraseShowCommand::execute(std::string const&) { PostEraseCommandList::show(); }

void PostEraseClearCommand::execute(std::string const&) { PostEraseCommandList::clear(); }
