#pragma once
// A copy of everything written to one stream into a second one.
//
// `Tee(first, second)` installs a copying relay (IO.h) on `first`: each
// character goes to first's former buffer and then to second's. A
// redirection of `first` into a file replaces the primary buffer (that of a
// relay below, if first's former buffer was one) and the copy goes on.
// `~Tee` gives `first` the buffer it writes into at that moment (its former
// buffer, or the file it was redirected into), if it still writes through
// the copy.
#include "IO.h"

#include <ostream>

class teebuf : public IO::Relay {
public:
  teebuf(std::streambuf* first, std::streambuf* second) : IO::Relay(first), second_(second) {}

  // The buffer the tee writes into first.
  std::streambuf* first() const { return next(); }

protected:
  std::streamsize pass(char const* s, std::streamsize n) override { return second_->sputn(s, n); }
  int flush() override { return second_->pubsync(); }

private:
  std::streambuf* second_;
};

class Tee {
public:
  Tee(std::ostream& first, std::ostream& second);
  Tee(Tee const&) = delete;
  Tee& operator=(Tee const&) = delete;

private:
  teebuf buf_;
  IO::RelayGuard installed_;
};
