#include "commands/CommandLoop.h"

#include <deque>
#include <iostream>
#include <set>
#include <vector>

#include "helia/Debug.h"
#include "helia/StringUtilities.h"
#include "commands/Parser.h"
#include "helia/ErrorLines.h"
#include "commands/CommandsChannels.h"

namespace {

// The read lines ("Read: x", "Read Ignoring Pauses: x") that the loops
// running now have run. A read line runs a loop of its own over the same
// input, which rewinds the input at its end; the loop around it then meets
// the read line again, and would run it for ever. So a read line runs once
// while the outermost loop runs, and is skipped when it comes round again.
struct ReadLines {
  int depth = 0;
  unsigned long outermost = 0;
  std::set<std::string> ran;
};

ReadLines& readLines() {
  static ReadLines r;
  return r;
}

class LoopDepth {
public:
  LoopDepth() {
    if (readLines().depth++ == 0) ++readLines().outermost;
  }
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
// and the lines of a table replay. The lines are held until the listing is
// seen whole; a stretch that turns out to be no such listing (a user's line
// that looks like its first line) is handed back, to be reported and run.
class PassOver {
public:
  // True when the line is held as part of a listing. A line that shows the
  // held stretch to be no listing is appended to it, and the whole stretch
  // moves to `rerun`.
  bool operator()(std::string const& line, std::deque<std::string>& rerun) {
    switch (state_) {
    case State::None:
      if (line == ReplayedLines::begin()) {
        replayDepth_ = 1;
        return hold(line, State::Replay);
      }
      if (isListingHead(line)) {
        // The empty table is listed on its head line alone.
        if (line.size() >= 7 && line.compare(line.size() - 7, 7, "  empty") == 0) return true;
        return hold(line, State::AfterHead);
      }
      return false;
    case State::Replay:
      if (line == ReplayedLines::begin()) ++replayDepth_;
      if (line == ReplayedLines::end() && --replayDepth_ == 0) return done();
      return hold(line, State::Replay);
    case State::AfterHead:
      if (isEntry(line)) return hold(line, State::Entry);
      if (line == "vvvvv tableList():") return hold(line, State::TraceHead);
      break;
    case State::Entry:
      if (line == "-----") return hold(line, State::AfterSeparator);
      break;
    case State::AfterSeparator:
      if (isEntry(line)) return hold(line, State::Entry);
      // The listing ended with its last separator: the line is the first
      // one after it.
      held_.clear();
      state_ = State::None;
      return (*this)(line, rerun);
    case State::TraceHead:
      if (line == "-----") return hold(line, State::TraceSeparator);
      break;
    case State::TraceSeparator:
      if (isEntry(line)) return hold(line, State::TraceEntry);
      if (line == "^^^^^ end tableList()") return done();
      break;
    case State::TraceEntry:
      // The entry's trace lines, up to its separator.
      return hold(line, line == "-----" ? State::TraceSeparator : State::TraceEntry);
    }
    held_.push_back(line);
    release(rerun);
    return true;
  }

  // At the end of the input: a stretch still held is no listing and moves
  // to `rerun`. True when there was one.
  bool finish(std::deque<std::string>& rerun) {
    if (state_ == State::None || state_ == State::AfterSeparator) {
      held_.clear();
      state_ = State::None;
      return false;
    }
    release(rerun);
    return true;
  }

private:
  enum class State { None, Replay, AfterHead, Entry, AfterSeparator, TraceHead, TraceSeparator, TraceEntry };

  bool hold(std::string const& line, State next) {
    held_.push_back(line);
    state_ = next;
    return true;
  }
  bool done() {
    held_.clear();
    state_ = State::None;
    return true;
  }
  void release(std::deque<std::string>& rerun) {
    std::cout.flush();
    ErrorLines::warning("CommandLoop::start_loop(): the lines from '", held_.front(),
                        "' do not end as a listing the program writes; they are run\n");
    rerun.insert(rerun.end(), held_.begin(), held_.end());
    held_.clear();
    state_ = State::None;
  }
  static bool isEntry(std::string const& line) { return line.rfind('\'', 0) == 0; }
  static bool isListingHead(std::string const& line) {
    if (line.rfind("Table<", 0) != 0) return false;
    std::string::size_type const close = line.find(">:", 6);
    if (close == std::string::npos) return false;
    std::string const rest = line.substr(close + 2);
    return rest.empty() || rest == "  empty";
  }

  State state_ = State::None;
  int replayDepth_ = 0;
  std::vector<std::string> held_;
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

bool CommandLoop::running() { return readLines().depth > 0; }

unsigned long CommandLoop::outermost() { return readLines().outermost; }

void CommandLoop::start_loop(bool echo, bool inform) {
  LoopDepth const depth;
  PassOver passOver;
  // Lines held as a listing that turned out to be none: they run next,
  // before the input is read on.
  std::deque<std::string> rerun;
  // The end of the input has been met (and handled): the loop ends once the
  // lines in `rerun` have run.
  bool ended = false;
  std::string line;
  for (;;) {
    bool lastLine = false;
    bool const again = !rerun.empty();
    if (again) {
      line = std::move(rerun.front());
      rerun.pop_front();
    } else {
      if (ended) return;
      std::getline(input, line);
      // A last line that ends without a line break is read with the end of
      // input; it still runs, and the end is handled after it.
      lastLine = input.eof() && !input.bad() && !line.empty();
      if (!lastLine && Parser::foundEOF(input)) {
        if (!passOver.finish(rerun)) return;
        ended = true;
        continue;
      }
    }
    if (Debug::debugging(CommandsChannels::commandLoop))
      std::cerr << "CommandLoop::start_loop(): line = '" << line << "'\n";
    std::string const lower = toLower(stripSurroundingWhiteSpace(line));
    auto next = [&] {
      // Ends the loop after the last line; true when it goes on.
      if (!lastLine) return true;
      Parser::foundEOF(input);
      if (!passOver.finish(rerun)) return false;
      ended = true;
      return true;
    };
    if (!again && passOver(line, rerun)) {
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
    // The next line, from the lines to run again while there are any, else
    // from the input.
    auto nextIsContinuation = [&] {
      if (!rerun.empty()) return rerun.front().rfind('-', 0) == 0;
      return !ended && !lastLine && input.peek() == '-';
    };
    if (nextIsContinuation()) {
      while (nextIsContinuation()) {
        std::string more;
        bool const fromRerun = !rerun.empty();
        if (fromRerun) {
          more = std::move(rerun.front());
          rerun.pop_front();
        } else {
          std::getline(input, more);
        }
        more[0] = ' ';
        runLine(base + more, echo, inform);
        if (!fromRerun && input.eof()) break;
      }
    } else if (!continuation) {
      runLine(line, echo, inform);
    }
    if (!next()) return;
    if (!ended && rerun.empty() && input.eof()) {
      // A continuation was the last line of the input.
      Parser::foundEOF(input);
      if (!passOver.finish(rerun)) return;
      ended = true;
    }
  }
}
