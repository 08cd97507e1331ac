#pragma once
// The command line that runs now, for the results that are stored under the
// line that made them when their own text does not say how they were made.
// The parser sets it for the duration of each command (a Scope per line).
#include <string>

namespace RunningLine {

// The command line (name and arguments) that runs now; empty between lines.
std::string const& text();

// The key of a result stored by the line that runs now: that line, which
// makes the result again when it is run; `otherwise` when no line runs (the
// result is stored by code outside the command loop).
std::string keyOr(std::string const& otherwise);

// Makes a line the running line while it lives, whatever happens; the line
// that ran before (the outer line of a command that runs lines of its own)
// is the running line again when it goes.
class Scope {
public:
  explicit Scope(std::string const& line);
  ~Scope();
  Scope(Scope const&) = delete;
  Scope& operator=(Scope const&) = delete;

private:
  std::string previous_;
};

}  // namespace RunningLine
