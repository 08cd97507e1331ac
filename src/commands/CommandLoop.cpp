#include "commands/CommandLoop.h"

#include <iostream>
#include <set>

#include "Debug.h"
#include "StringUtilities.h"
#include "commands/Parser.h"
#include "ErrorLines.h"
#include "commands/CommandsChannels.h"

namespace {

// The read lines ("Read: x", "Read Ignoring Pauses: x") that the loops
// running now have run. A read line runs a loop of its own over the same
// input, which rewinds the input at its end; the loop around it then meets
// the read line again, and would run it for ever. So a read line runs once
// while the outermost loop runs, and is skipped when it comes round again.
struct ReadLines {
  int depth = 0;
  std::set<std::string> ran;
};

ReadLines& readLines() {
  static ReadLines r;
  return r;
}

class LoopDepth {
public:
  LoopDepth() { ++readLines().depth; }
  ~LoopDepth() {
    if (--readLines().depth == 0) readLines().ran.clear();
  }
  LoopDepth(LoopDepth const&) = delete;
  LoopDepth& operator=(LoopDepth const&) = delete;
};

// True when some command of the line is a read command.
bool runsRead(std::string const& line) {
  if (Parser::foundCommentLine(line, false)) return false;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type const end = line.find(';', start);
    std::string const piece = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string const name = toLower(stripSurroundingWhiteSpace(piece.substr(0, piece.find(':'))));
    if (name == "read" || name == "read ignoring pauses") return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// Passes over what the program wrote into its journal and writes again when
// the command that wrote it runs again: a listing of the stored-result table
// and the lines of a table replay.
class PassOver {
public:
  // True when the line is passed over.
  bool operator()(std::string const& line) {
    if (replayDepth_ > 0) {
      if (line == ReplayedLines::begin()) ++replayDepth_;
      if (line == ReplayedLines::end()) --replayDepth_;
      return true;
    }
    if (line == ReplayedLines::begin()) {
      replayDepth_ = 1;
      return true;
    }
    if (listing_ != Listing::None) {
      // An entry line, a separator or a trace line of the listing; after a
      // separator, any other line is the first one after the listing.
      bool const afterSeparator = listing_ == Listing::AfterSeparator;
      if (line == "-----") {
        listing_ = Listing::AfterSeparator;
        return true;
      }
      if (line == "^^^^^ end tableList()") {
        listing_ = Listing::None;
        return true;
      }
      if (line.rfind('\'', 0) == 0 || line == "vvvvv tableList():" || !afterSeparator) {
        listing_ = Listing::Entry;
        return true;
      }
      listing_ = Listing::None;
      return false;
    }
    if (isListingHead(line)) {
      // The empty table is listed on its head line alone.
      if (line.size() < 7 || line.compare(line.size() - 7, 7, "  empty") != 0) listing_ = Listing::Entry;
      return true;
    }
    return false;
  }

private:
  static bool isListingHead(std::string const& line) {
    if (line.rfind("Table<", 0) != 0) return false;
    std::string::size_type const close = line.find(">:", 6);
    if (close == std::string::npos) return false;
    std::string const rest = line.substr(close + 2);
    return rest.empty() || rest == "  empty";
  }

  enum class Listing { None, Entry, AfterSeparator };
  Listing listing_ = Listing::None;
  int replayDepth_ = 0;
};

void runLine(std::string const& line, bool echo, bool inform) {
  if (runsRead(line)) {
    std::string const key = stripSurroundingWhiteSpace(line);
    if (!readLines().ran.insert(key).second) {
      std::cout.flush();
      ErrorLines::failingWarning("CommandLoop::start_loop(): the line '", key,
                                 "' has already run in this read; it is skipped\n");
      return;
    }
  }
  Parser::parse_line(line, echo, inform);
}

}  // namespace

std::string const& ReplayedLines::begin() {
  static std::string const text = "# Replayed table entries:";
  return text;
}

std::string const& ReplayedLines::end() {
  static std::string const text = "# End of replayed table entries";
  return text;
}

ReplayedLines::Mark::Mark() { std::cout << begin() << '\n'; }

ReplayedLines::Mark::~Mark() { std::cout << end() << '\n'; }

void CommandLoop::start_loop(bool echo, bool inform) {
  LoopDepth const depth;
  PassOver passOver;
  std::string line;
  for (;;) {
    std::getline(input, line);
    // A last line that ends without a line break is read with the end of
    // input; it still runs, and the end is handled after it.
    bool const lastLine = input.eof() && !input.bad() && !line.empty();
    if (!lastLine && Parser::foundEOF(input)) return;
    if (Debug::debugging(CommandsChannels::commandLoop))
      std::cerr << "CommandLoop::start_loop(): line = '" << line << "'\n";
    std::string const lower = toLower(stripSurroundingWhiteSpace(line));
    auto next = [&] {
      // Ends the loop after the last line; true when it goes on.
      if (!lastLine) return true;
      Parser::foundEOF(input);
      return false;
    };
    if (passOver(line)) {
      if (!next()) return;
      continue;
    }
    if (lower.empty()) {
      if (!next()) return;
      continue;
    }
    if (Debug::debugging(CommandsChannels::commandLoop))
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
      runLine(previous + line, echo, inform);
    } else {
      previous = line;
      base = line;
    }
    if (!lastLine && input.peek() == '-') {
      while (input.peek() == '-') {
        std::string more;
        std::getline(input, more);
        more[0] = ' ';
        runLine(base + more, echo, inform);
        if (input.eof()) break;
      }
    } else if (!continuation) {
      runLine(line, echo, inform);
    }
    if (!next()) return;
    if (input.eof()) {
      // A continuation was the last line of the input.
      Parser::foundEOF(input);
      return;
    }
  }
}
