#pragma once
// The loop over a stream of command lines (an input file, typed text, a
// command file).
//
// It reads line by line and hands the lines to Parser::parse_line: blank
// lines and "read" lines are skipped, "pause" ends the loop unless pauses
// are ignored, "quit" runs "Quit" and ends it, the run's label line and the
// "# Version " header lines are skipped, and a line that begins with "-" is
// a continuation: its "-" becomes a blank and it is appended to the last
// line that did not begin with "-" (that line then does not run by itself).
// A last line without a line break is run as well.
//
// A line that runs a read command with arguments ("Read: x") starts a loop
// of its own over the same input, which rewinds it at its end; the loop
// around it would then meet the line again and run for ever. Such a line
// therefore runs at most once while the outermost loop runs: when it comes
// round again it is skipped with a "WARNING: " line (counted as a failed
// line).

#include <istream>
#include <string>

struct CommandLoop {
  std::istream& input;
  std::string const& label;
  bool const& ignorePauses;
  // The last line that did not begin with "-".
  std::string previous;

  void start_loop(bool echo, bool inform);
};
