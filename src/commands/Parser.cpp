/*
 * Turns text into command runs. parse_line cuts the text into lines, parse_one_line sorts out the
 * special lines and splits the rest into name and arguments, and runCommand executes them and
 * turns exceptions into counted error lines. The store, the input mode and the panel flag are
 * reached through pointers that setup has to fill first. A command may itself parse further lines,
 * since setup also hands parse_line to the code below the commands.
 */
#include "commands/Parser.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "helia/IO.h"
#include "helia/StringUtilities.h"
#include "results/CommandLineHook.h"
#include "results/CurrentStateSpeed.h"
#include "results/RunningLine.h"
#include "settings/InfoMessage.h"
#include "helia/ExceptionText.h"
#include "commands/CommandLoop.h"
#include "commands/CommandsChannels.h"

namespace {

// The pointers stay null until setup; the accessors test them and throw instead of dereferencing
// null.
struct Binding {
  CommandStore const* store = nullptr;
  InputMode const* inputMode = nullptr;
  bool const* ignoreInputPanels = nullptr;
};

Binding& binding() {
  static Binding b;
  return b;
}

[[noreturn]] void notSetUp() { throw std::logic_error("Parser::setup was not called"); }

std::regex const& atPointRegex() {
  static std::regex const r("at point$", std::regex::ECMAScript);
  return r;
}

std::regex const& atSpeedRegex() {
  static std::regex const r("at speed$", std::regex::ECMAScript);
  return r;
}

// Runs one command through the command store. An exception it throws is
// reported as one "ERROR: " line and counted; the caller goes on.
void runCommand(std::string const& name, std::string const& args, std::string const& line) {
  // Fetched outside the try block, so that a missing setup leaves as std::logic_error and is not
  // reported as a failure of this line.
  CommandStore const& store = Parser::commandStore();
  RunningLine::Scope const running(line);
  try {
    store.execute(name, args);
  } catch (std::exception const& ex) {
    // Standard output is flushed first so that the journal written so far appears before the error
    // line.
    std::cout.flush();
    ErrorLines::error(describe(ex) + " (line '" + line + "')\n");
  } catch (...) {
    std::cout.flush();
    ErrorLines::error("unknown exception (line '" + line + "')\n");
  }
  Parser::checkOutput();
}

// The loop over a command file that code below the commands runs (see
// CommandLineHook): no label line, and its pause lines end it.
void runCommandFile(std::istream& input, bool echo, bool inform) {
  static std::string const noLabel;
  static bool const pausesCount = false;
  CommandLoop loop{input, noLabel, pausesCount, {}};
  loop.start_loop(echo, inform);
}

}  // namespace

void Parser::setup(CommandStore const& store, InputMode const& inputMode,
                   bool const& ignoreInputPanels) {
  binding() = Binding{&store, &inputMode, &ignoreInputPanels};
  CommandLineHook::install(&Parser::parse_line, &runCommandFile);
}

CommandStore const& Parser::commandStore() {
  if (!binding().store) notSetUp();
  return *binding().store;
}

InputMode Parser::inputMode() {
  if (!binding().inputMode) notSetUp();
  return *binding().inputMode;
}

bool Parser::ignoreInputPanels() {
  if (!binding().ignoreInputPanels) notSetUp();
  return *binding().ignoreInputPanels;
}

std::atomic<std::size_t>& Parser::failedLines() { return ErrorLines::count(); }

std::string const& Parser::currentLine() { return RunningLine::text(); }

void Parser::error(std::string const& text) { CommandLineHook::error(text); }

// The failure state is cleared on every call, because a failed stream would drop all later output.
// The static flag limits the report, not the clearing, to the first time.
void Parser::checkOutput() {
  static bool reported = false;
  if (!std::cout.fail()) return;
  std::cout.clear();
  if (reported) return;
  reported = true;
  ErrorLines::error("the journal could not be written to standard output (or the output file)\n");
}

void Parser::reportUnreadableArguments(std::string const& who) {
  ErrorLines::failingWarning(who + ": a value could not be read from the line '" + RunningLine::text() + "'\n");
}

// For example, "A;B" becomes the two lines "A" and "B", while "# a;b" stays one comment line.
// Comments, pauses and the quit line do not count as a command that ran, so a text made up of
// these alone gives false.
bool Parser::parse_line(std::string text, bool echo, bool inform) {
  if (!foundCommentLine(text, false))
    for (char& c : text)
      if (c == ';') c = '\n';
  std::istringstream is(text);
  bool ran = false;
  std::string line;
  while (is.good()) {
    std::getline(is, line);
    if (parse_one_line(line, echo, inform)) ran = true;
    // Nothing of the text runs after a quit line.
    if (toLower(stripSurroundingWhiteSpace(line)) == "quit") break;
  }
  return ran;
}

bool Parser::parse_one_line(std::string line, bool echo, bool inform) {
  std::string const trimmed = stripSurroundingWhiteSpace(line);
  std::string const lower = toLower(trimmed);
  if (lower == "pause") {
    if (echo) std::cout << "Pause\n";
    return false;
  }
  if (lower == "quit") {
    runCommand("Quit", "", "Quit");
    return false;
  }
  if (foundCommentLine(line, echo)) return false;
  if (foundDebugLine(line, echo)) return false;
  if (ignoreInputPanels() && foundPanelLine(line)) return false;

  std::string name, args;
  // Only the first colon separates: "Name: a: b" gives the name "Name" and the arguments "a: b".
  std::string::size_type const colon = line.find(':');
  if (colon == std::string::npos) {
    name = stripSurroundingWhiteSpace(line);
  } else {
    name = stripSurroundingWhiteSpace(line.substr(0, colon));
    args = stripSurroundingWhiteSpace(line.substr(colon + 1));
  }
  // The mode is copied before the command runs, so a command that changes the input mode does not
  // affect the test for TextOnce below.
  InputMode const mode = inputMode();
  bool replaced = false;
  if (mode == InputMode::Text || mode == InputMode::TextOnce) replaced = replaceArgs(name, args);
  if (Debug::debugging(CommandsChannels::parser))
    std::cerr << "parse_one_line(): name = '" << name << "', args = '" << args << "'\n";
  // Built after the replacement, so the journal shows the values really used and can be replayed,
  // and before an empty argument text is filled with the name, so "Name" is not echoed as "Name:
  // Name".
  std::string const echoText = args.empty() ? name + "\n" : name + ": " + args + "\n";
  if (echo && lower != "read" && lower != "read ignoring pauses") {
    std::cout << echoText;
    // A line the user made (a press, a typed or sent line) reaches the
    // output file at once.
    if (inform) {
      InfoMessage::display_message(echoText);
      std::cout.flush();
    }
  }
  if (args.empty()) args = name;

  runCommand(name, args, echoText.substr(0, echoText.size() - 1));
  // TextOnce ends only when a value was actually put in; a command that takes neither a point nor
  // a speed leaves the mode waiting for the next one.
  if (replaced && mode == InputMode::TextOnce) runCommand("Input Mode", "Mouse", "Input Mode: Mouse");
  return true;
}

bool Parser::foundCommentLine(std::string const& line, bool echo) {
  if (line.empty() || line[0] != '#') return false;
  if (echo) std::cout << line << '\n';
  return true;
}

// A marker followed by a blank changes the debug settings whether or not it is echoed; the echo
// then prints the resulting setting rather than the typed text. Other lines with such a marker
// have no effect beyond their echo.
bool Parser::foundDebugLine(std::string const& line, bool echo) {
  if (line.empty() || (line[0] != '%' && line[0] != '$')) return false;
  if (line.size() > 1 && line[1] == ' ') {
    std::string const name = Debug::parseDebugLine(line);
    if (echo) {
      if (line[0] == '%')
        Debug::printAddLine(std::cout, name, Debug::args(name));
      else
        Debug::printRemoveLine(std::cout, name);
    }
  } else if (echo) {
    std::cout << line << '\n';
  }
  return true;
}

bool Parser::foundPanelLine(std::string const& line) {
  return line.size() >= 3 && line.compare(line.size() - 3, 3, "...") == 0;
}

// NaN marks a state or speed that is not set, and an unset value is never put in. A name that
// already ends in "at point" or "at speed" keeps its name and gets new arguments. Otherwise the
// suffix is added if such a command is enrolled, with speed tried first: if both variants of "X"
// exist and both values are set, "X" becomes "X at speed". When nothing fits, name and arguments
// stay unchanged.
bool Parser::replaceArgs(std::string& name, std::string& args) {
  StateSpeed<2> const& current = CurrentStateSpeed<2>::currentStateSpeed();
  bool const stateSet = !std::isnan(current.state_[0]) && !std::isnan(current.state_[1]);
  bool const speedSet = !std::isnan(current.speed_);
  auto stateText = [&] {
    std::ostringstream os;
    os << current.state_;
    return os.str();
  };
  auto speedText = [&] {
    std::ostringstream os;
    os << current.speed_;
    return os.str();
  };
  if (stateSet && std::regex_search(name, atPointRegex())) {
    args = stateText();
    return true;
  }
  if (speedSet && std::regex_search(name, atSpeedRegex())) {
    args = speedText();
    return true;
  }
  CommandFactory const& factory = commandStore().factory();
  if (speedSet && factory.enrolled(name + " at speed")) {
    name += " at speed";
    args = speedText();
    return true;
  }
  if (stateSet && factory.enrolled(name + " at point")) {
    name += " at point";
    args = stateText();
    return true;
  }
  return false;
}

// The end of input is tested before failure, since a read that hits the end usually sets both
// flags.
bool Parser::foundEOF(std::istream& is) {
  if (is.eof()) {
    // Clearing has to come before the rewind, because seekg does nothing on a stream that is still
    // marked as failed.
    is.clear();
    if (is.rdbuf() == std::cin.rdbuf() && IO::inputIsSeekable()) {
      InfoMessage::display_message(std::string(ErrorLines::WARNING_MARKER) +
                                   "The end of the input file has been reached. Click on Read again to restart "
                                   "reading from the beginning.\n");
      is.seekg(0);
      if (is.fail()) error("Parser::foundEOF(): seekg(0) failed");
    }
    return true;
  }
  if (is.fail() || is.bad()) {
    error("Parser::foundEOF(): error reading input file");
    return true;
  }
  return false;
}
