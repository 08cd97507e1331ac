#include "commands/CommandLoop.h"

#include <iostream>

#include "Debug.h"
#include "StringUtilities.h"
#include "commands/Parser.h"

void CommandLoop::start_loop(bool echo, bool inform) {
  std::string line;
  for (;;) {
    std::getline(input, line);
    // A last line that ends without a line break is read with the end of
    // input; it still runs, and the end is handled after it.
    bool const lastLine = input.eof() && !input.bad() && !line.empty();
    if (!lastLine && Parser::foundEOF(input)) return;
    if (Debug::debugging("CommandLoop"))
      std::cerr << "CommandLoop::start_loop(): line = '" << line << "'\n";
    std::string const lower = toLower(stripSurroundingWhiteSpace(line));
    auto next = [&] {
      // Ends the loop after the last line; true when it goes on.
      if (!lastLine) return true;
      Parser::foundEOF(input);
      return false;
    };
    if (lower.empty()) {
      if (!next()) return;
      continue;
    }
    if (Debug::debugging("CommandLoop"))
      std::cerr << "CommandLoop::start_loop(): lowerCaseLine = '" << lower << "'\n";
    if (lower == "read" || lower == "read ignoring pauses") {
      if (!next()) return;
      continue;
    }
    if (lower == "pause") {
      std::cout << "Pause\n";
      if (!ignorePauses) {
        if (lastLine) Parser::foundEOF(input);
        return;
      }
      if (!next()) return;
      continue;
    }
    if (lower == "quit") {
      Parser::parse_line("Quit", echo, inform);
      if (lastLine) Parser::foundEOF(input);
      return;
    }
    if ((!label.empty() && line == label) || line.rfind("# Version ", 0) == 0) {
      if (!next()) return;
      continue;
    }
    std::string base;
    bool const continuation = line[0] == '-';
    if (continuation) {
      line[0] = ' ';
      base = previous;
      Parser::parse_line(previous + line, echo, inform);
    } else {
      previous = line;
      base = line;
    }
    if (!lastLine && input.peek() == '-') {
      while (input.peek() == '-') {
        std::string more;
        std::getline(input, more);
        more[0] = ' ';
        Parser::parse_line(base + more, echo, inform);
        if (input.eof()) break;
      }
    } else if (!continuation) {
      Parser::parse_line(line, echo, inform);
    }
    if (!next()) return;
    if (input.eof()) {
      // A continuation was the last line of the input.
      Parser::foundEOF(input);
      return;
    }
  }
}
