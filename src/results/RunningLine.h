#pragma once
// The command line that runs now, for the results that are stored under the
// line that made them when their own text does not say how they were made.
#include <string>

namespace RunningLine {

// The command line (name and arguments) that runs now; empty between lines.
std::string const& text();

// The key of a result stored by the line that runs now: that line, which
// makes the result again when it is run; `otherwise` when no line runs (the
// result is stored by code outside the command loop).
std::string keyOr(std::string const& otherwise);

}  // namespace RunningLine
