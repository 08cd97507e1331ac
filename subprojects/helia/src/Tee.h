#pragma once
// A copy of everything written to one stream into a second one.
//
// `Tee(first, second)` installs a copying buffer on `first`: each character
// goes to first's former buffer and then to second's. The copying buffer is a
// relay (IO.h), so a redirection of `first` into a file replaces its primary
// buffer (that of a relay below it, if first's former buffer was one) and the
// copy goes on. `~Tee` gives `first` the buffer it writes into at that moment
// (its former buffer, or the file it was redirected into).
#include "IO.h"

#include <ostream>

class teebuf : public IO::RelayBuf {
public:
  teebuf(std::streambuf* first, std::streambuf* second) : first_(first), second_(second) {}

  // A relay below the tee (a counter of lines, say) keeps its own primary
  // buffer: a redirection reaches it, so that it goes on seeing the text.
  std::streambuf* primary() const override;
  void primary(std::streambuf* buf) override;
  // The buffer the tee writes into first.
  std::streambuf* first() const { return first_; }

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(char const* s, std::streamsize n) override;
  int sync() override;

private:
  std::streambuf* first_;
  std::streambuf* second_;
};

class Tee {
public:
  Tee(std::ostream& first, std::ostream& second);
  ~Tee();
  Tee(Tee const&) = delete;
  Tee& operator=(Tee const&) = delete;

private:
  std::ostream& first_;
  std::ostream& second_;
  teebuf buf_;
};
