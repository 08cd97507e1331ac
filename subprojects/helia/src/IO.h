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

// The relay every relay of the program derives from: it passes each
// character on to the buffer below it (`next`) once, and hands the same text
// to pass(), where a derived relay does its own work (copy it, count its
// lines, collect them). A write succeeds when both succeed.
//
// A relay below this one keeps its own primary buffer: the primary buffer of
// a stack of relays is the buffer at its bottom, so that a redirection
// reaches the bottom and every relay of the stack goes on seeing the text.
class Relay : public RelayBuf {
public:
  explicit Relay(std::streambuf* next = nullptr) : next_(next) {}

  std::streambuf* primary() const override;
  void primary(std::streambuf* buf) override;

  // The buffer right below the relay.
  std::streambuf* next() const { return next_; }
  void next(std::streambuf* buf) { next_ = buf; }

protected:
  // The relay's own work on text that went below; returns how many of the
  // n characters it took.
  virtual std::streamsize pass(char const*, std::streamsize n) { return n; }
  // The relay's own flush; 0 on success.
  virtual int flush() { return 0; }

  int_type overflow(int_type c) override;
  std::streamsize xsputn(char const* s, std::streamsize n) override;
  int sync() override;

private:
  std::streambuf* next_;
};

// A relay on an output stream for the guard's lifetime. Installing flushes
// the stream and puts the relay over the buffer the stream writes into (on
// top), or right above the buffer at the bottom of the relays already on the
// stream (at the bottom: the relays above then write through it, and none of
// them is left writing into a relay that has gone). Leaving gives the stream
// back the buffer below the relay, and only if the stream still writes
// through the relay: a stream given another buffer since keeps it.
class RelayGuard {
public:
  enum class Place { top, bottom };
  RelayGuard(std::ostream& stream, Relay& relay, Place place = Place::top);
  ~RelayGuard();
  RelayGuard(RelayGuard const&) = delete;
  RelayGuard& operator=(RelayGuard const&) = delete;

private:
  std::ostream& stream_;
  Relay& relay_;
};

// A stream reads from or writes into another buffer for the guard's
// lifetime: the one place where a stream's buffer is replaced (captures in
// tests included). Installing an output stream flushes it and puts the
// target where its text finally goes: below the relays on the stream, which
// go on seeing the text. Leaving flushes it and gives back the buffer the
// target replaced; with `Leave::ifStillInstalled` only if the stream still
// writes into the target (a buffer installed since stays, and nothing is given
// back whose owner may have gone), with `Leave::always` in any case (a guard
// whose target dies with it: no stream may go on writing into that target).
// An input stream gets its buffer replaced as it is, and its state cleared
// at both ends.
class StreamRedirect {
public:
  enum class Leave { ifStillInstalled, always };
  StreamRedirect(std::ostream& stream, std::streambuf* target, Leave leave = Leave::ifStillInstalled);
  StreamRedirect(std::istream& stream, std::streambuf* target, Leave leave = Leave::ifStillInstalled);
  ~StreamRedirect();
  StreamRedirect(StreamRedirect const&) = delete;
  StreamRedirect& operator=(StreamRedirect const&) = delete;

  // The buffer installed, and the one it replaced.
  std::streambuf* target() const { return target_; }
  std::streambuf* saved() const { return saved_; }

private:
  std::ostream* out_ = nullptr;
  std::istream* in_ = nullptr;
  std::streambuf* target_;
  std::streambuf* saved_;
  Leave leave_;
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
