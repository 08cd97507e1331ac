#pragma once
// The command line that runs now, for the results that are stored under the
// line that made them when their own text does not say how they were made.
#include <string>

namespace RunningLine {

// The command line (name and arguments) that runs now; empty between lines.
std::string const& text();

}  // namespace RunningLine
