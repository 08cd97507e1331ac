#pragma once
// The command line as the code below the command layer reaches it.
//
// Results, searches and listeners run command lines of their own (a replay
// of the result table, debugging pictures, the curves of a curtain, the
// lines of a click or of a saving listener, a command file run at a click)
// and report the errors of their callbacks as a command line does. They lie
// below the parser: the command layer installs its line and loop runners
// here when the parser is bound (Parser::setup), and the lines then run
// exactly as the parser and the command loop run them.
//
// Before that, running a line or a command file throws std::logic_error
// "Parser::setup was not called", as the parser does before it is bound; an
// error line needs no parser and is written all the same.
//
// GUI thread only, like the parser.
#include <functional>
#include <istream>
#include <string>

namespace CommandLineHook {

// Runs a text of command lines (Parser::parse_line: ";" separates them);
// true when some line ran a command. `echo` writes each line to standard
// output, `inform` also shows it on the info line and flushes the output.
using LineRunner = std::function<bool(std::string const& text, bool echo, bool inform)>;
// Runs the command loop over a command file: no label line, a pause line
// ends it (echo and inform as for a line).
using LoopRunner = std::function<void(std::istream& input, bool echo, bool inform)>;

// Replaces both runners (the command layer calls it when the parser is bound).
void install(LineRunner lines, LoopRunner loop);

bool parseLine(std::string const& text, bool echo, bool inform);
void runLoop(std::istream& input, bool echo, bool inform);

// Writes one "ERROR: " line (the marker, the text and a line end) on
// standard error, after what standard output holds, and counts it as a
// failed line of the run.
void error(std::string const& text);

}  // namespace CommandLineHook
