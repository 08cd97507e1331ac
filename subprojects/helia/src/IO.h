#pragma once
// Redirection of the standard streams into files, and back.
//
// Each redirection is remembered on a stack per stream and undone by the
// matching restore. The redirections cooperate with a relay buffer installed
// on a stream (such as the copy of standard output kept by `Tee`): when the
// stream writes through a relay, the relay's primary buffer is redirected and
// the relay stays in place, so that it keeps receiving everything written.
// Restoring never installs a buffer whose owner has gone: a restore whose
// stream no longer writes into the redirection target leaves it alone.
#include <iosfwd>
#include <streambuf>

namespace IO {

// A stream buffer that forwards to a primary buffer which can be replaced.
class RelayBuf : public std::streambuf {
public:
  virtual std::streambuf* primary() const = 0;
  virtual void primary(std::streambuf* buf) = 0;
};

// Records the standard streams' original buffers. Called when the library is
// loaded; calling it again does nothing.
void init();

// Standard input reads from `source` (normally an open file stream).
void redirect_input(std::istream& source);
// Undoes the last redirect_input.
void restore_input();
// True while standard input is redirected.
bool inputIsRedirected();
// True when standard input has been redirected to a seekable file.
bool inputIsSeekable();

// `stream` (standard output or error) writes into `target`'s buffer.
void redirect_ostream(std::ostream& stream, std::ostream& target);
// Undoes the last redirect_ostream of `stream`.
void restore_ostream(std::ostream& stream);
bool isRedirected(std::ostream& stream);

}  // namespace IO
