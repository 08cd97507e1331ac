#pragma once
// The error and warning lines of a run, and the failures they count.
//
// Every line on standard error that begins "ERROR: " or "WARNING: " is
// written here, in one piece, so that the lines of several threads do not
// mix and the markers are spelled in one place. The parts handed in follow
// the marker; they are written as standard error would write them (its
// format flags and precision) and carry their own line ends (a message may
// span several lines).
//
// Every "ERROR: " line marks a failure, and a batch run that wrote one ends
// with status 1. The command layer counts the lines it reports itself (a
// command that threw, a file that cannot be opened, a line it refuses with a
// warning); code below it that writes an error line of its own and goes on
// (a singular pivot, a failed integration step, an exception caught in a
// solver's callback or on a worker thread) counts it in the same place
// through error(). The few error lines that are no failure of the run (the
// last word of a program that ends anyway, a debug trace) are written by
// uncountedError(). A plain warning is no failure. The count is shared by all
// threads.
#include <atomic>
#include <cstddef>
#include <sstream>
#include <string>

namespace ErrorLines {

// The number of failures reported since the program started.
std::atomic<std::size_t>& count();

// A text that carries its marker itself ("ERROR: ..." or "WARNING: ...",
// or a warning that follows the name of its writer), written in one piece
// and counted as one failure.
void report(std::string const& text);
// The same, counted as no failure.
void write(std::string const& text);

// A stream formatted as standard error is, for composing a text.
std::ostringstream composer();

// The parts written one after another, as standard error would write them.
template <class... Parts>
std::string text(Parts const&... parts) {
  std::ostringstream os = composer();
  (os << ... << parts);
  return os.str();
}

// The failures reported while it lives, on any thread, and their texts: a
// scope that runs one request (a remote call, say) learns whether it failed
// and what it reported. Collections nest; each sees every failure of its
// lifetime. Not copied or moved.
class Collection {
public:
  Collection();
  ~Collection();
  Collection(Collection const&) = delete;
  Collection& operator=(Collection const&) = delete;

  // The failures counted since the collection began.
  std::size_t failures() const;
  // Their texts, in the order reported.
  std::string texts() const;

private:
  friend void report(std::string const& text);
  std::size_t before_;
  std::string texts_;
  Collection* outer_;
};

inline constexpr char const* ERROR_MARKER = "ERROR: ";
inline constexpr char const* WARNING_MARKER = "WARNING: ";

// "ERROR: " and the parts; counts one failure.
template <class... Parts>
void error(Parts const&... parts) {
  report(text(ERROR_MARKER, parts...));
}

// "ERROR: " and the parts, counted as no failure.
template <class... Parts>
void uncountedError(Parts const&... parts) {
  write(text(ERROR_MARKER, parts...));
}

// "WARNING: " and the parts; no failure.
template <class... Parts>
void warning(Parts const&... parts) {
  write(text(WARNING_MARKER, parts...));
}

// "WARNING: " and the parts, for a line the command layer refuses: counts
// one failure.
template <class... Parts>
void failingWarning(Parts const&... parts) {
  report(text(WARNING_MARKER, parts...));
}

}  // namespace ErrorLines
