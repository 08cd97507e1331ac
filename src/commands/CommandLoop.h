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
//
// Two kinds of text that the program itself writes into its journal are
// passed over: the listing of the stored-result table ("Display Table": its
// "Table<...>:" head line, the entry lines, their "-----" separators and,
// with the debug channel "Table" on, the traces between them), and the lines
// of a table replay, enclosed by the ReplayedLines comments. Running the
// command that wrote them writes them again. Such a stretch is held until it
// is seen whole: one that does not end as the program's listing ends (a
// user's line that only looks like its first line, a stretch cut off by the
// end of the input) is reported with a "WARNING: " line and its lines run.

#include <istream>
#include <string>

// The comment lines of a table replay, which the loop passes over.
#include "results/ReplayedLines.h"

struct CommandLoop {
  std::istream& input;
  std::string const& label;
  bool const& ignorePauses;
  // The last line that did not begin with "-".
  std::string previous;

  void start_loop(bool echo, bool inform);

  // True while a loop runs.
  static bool running();
  // The number of the outermost loop that runs now (or ran last): it grows
  // by one with each outermost loop of the process.
  static unsigned long outermost();
};
