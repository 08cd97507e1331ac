/*
 * Holds one process-wide string that nested scopes set and put back like a stack, so readers see
 * the innermost live scope's line.
 */
#include "results/RunningLine.h"

namespace {

std::string& runningLine() {
  static std::string line;
  return line;
}

}  // namespace

std::string const& RunningLine::text() { return runningLine(); }

std::string RunningLine::keyOr(std::string const& otherwise) { return text().empty() ? otherwise : text(); }

RunningLine::Scope::Scope(std::string const& line) : previous_(runningLine()) { runningLine() = line; }

RunningLine::Scope::~Scope() { runningLine() = previous_; }
