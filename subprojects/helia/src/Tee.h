#pragma once
// A copy of everything written to one stream into a second one.
//
// `Tee(first, second)` installs a copying buffer on `first`: each character
// goes to first's former buffer and then to second's. The copying buffer is a
// relay (IO.h), so a redirection of `first` into a file replaces its primary
// buffer and the copy goes on. `~Tee` gives `first` the buffer it writes into
// at that moment (its former buffer, or the file it was redirected into).
#include "IO.h"

#include <ostream>

class teebuf : public IO::RelayBuf {
public:
  teebuf(std::streambuf* first, std::streambuf* second) : first_(first), second_(second) {}

  std::streambuf* primary() const override { return first_; }
  void primary(std::streambuf* buf) override { first_ = buf; }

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
