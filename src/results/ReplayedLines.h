#pragma once
// The comment lines that enclose the command lines a table replay ("Replay
// Table", "Vary RefState in Table at point") runs and echoes. The command
// loop passes over them and what they enclose: when an output file is run
// again, the table command before them replays the table itself, and echoes
// the same lines again.
#include <string>

struct ReplayedLines {
  static std::string const& begin();
  static std::string const& end();
  // Writes begin() on standard output when made and end() when it goes.
  class Mark {
  public:
    Mark();
    ~Mark();
    Mark(Mark const&) = delete;
    Mark& operator=(Mark const&) = delete;
  };
};
