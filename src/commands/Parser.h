#pragma once
// The command-line parser.
//
// Every action reaches the computations as a line of text. parse_line splits
// a text into lines (";" separates commands, except in a comment line), and
// parse_one_line recognises pause and quit lines, comments ("#"), debug
// lines ("%" or "$"), panel lines (ending in "...", dropped while input
// panels are ignored), and otherwise splits the line at its first ":" into a
// command name and its argument text, which it hands to the command store. A
// command without arguments receives its own name. In the text input modes
// the arguments of "at point" and "at speed" commands are replaced by the
// current state or speed.
//
// A command that throws does not end the run: the exception is reported as
// one "ERROR: " line on standard error (its run-time type name and text) and
// counted in failedLines(), and the next line runs. This holds for every
// caller alike: the command loop, replays, post-erase lines and remote
// requests.
//
// Static state only; GUI thread only.

#include <atomic>
#include <cstddef>
#include <istream>
#include <string>

#include "commands/CommandStore.h"
#include "settings/AppEnums.h"

class Parser {
public:
  // Binds the command store, the input mode and the flag that input panel
  // lines are ignored (all by reference, read afresh at every line), and
  // installs parse_line and the command loop as the command line of the code
  // below the commands (results/CommandLineHook.h).
  static void setup(CommandStore const& store, InputMode const& inputMode,
                    bool const& ignoreInputPanels);

  // True when some line of the text ran a command. The lines after a quit
  // line do not run.
  static bool parse_line(std::string text, bool echo, bool inform);
  static bool parse_one_line(std::string line, bool echo, bool inform);

  static bool foundCommentLine(std::string const& line, bool echo);
  static bool foundDebugLine(std::string const& line, bool echo);
  static bool foundPanelLine(std::string const& line);
  static bool replaceArgs(std::string& name, std::string& args);
  // True when reading must stop: end of input (the stream is cleared, and the
  // redirected standard input rewound) or a read error.
  static bool foundEOF(std::istream& is);

  // These throw std::logic_error "Parser::setup was not called" before setup.
  static CommandStore const& commandStore();
  static InputMode inputMode();
  static bool ignoreInputPanels();

  // Number of failed lines since the start of the run: lines whose command
  // threw or reported an error, and the "ERROR: " lines that code below the
  // commands wrote through ErrorLines::report (a batch run ends with status 1
  // when it is not zero). Shared by all threads.
  static std::atomic<std::size_t>& failedLines();
  // The command line (name and arguments) that is running now; empty between
  // lines.
  static std::string const& currentLine();
  // Writes one "ERROR: " line (the marker, the text and a line end) on
  // standard error, after what standard output holds, and counts it as a
  // failed line.
  static void error(std::string const& text);
  // Reports, once per run, that standard output (the journal, or the output
  // file it is redirected to) could not be written, and counts it as a
  // failed line; the stream's state is cleared so that the run goes on.
  static void checkOutput();
  // One "WARNING: " line on standard error: a value of the arguments of the
  // running line could not be read; who names the reader.
  static void reportUnreadableArguments(std::string const& who);
};
