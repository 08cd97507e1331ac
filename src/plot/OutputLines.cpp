#include "plot/OutputLines.h"

#include <iostream>
#include <memory>

#include "IO.h"

namespace {

class CountingRelay : public IO::RelayBuf {
public:
  explicit CountingRelay(std::streambuf* next) : next_(next) {}

  // A relay below this one keeps its own primary buffer: redirections reach
  // it, so that it keeps receiving what is written.
  std::streambuf* primary() const override {
    if (auto const* relay = dynamic_cast<IO::RelayBuf const*>(next_)) return relay->primary();
    return next_;
  }
  void primary(std::streambuf* buf) override {
    if (auto* relay = dynamic_cast<IO::RelayBuf*>(next_))
      relay->primary(buf);
    else
      next_ = buf;
  }
  std::uint64_t lines() const { return lines_; }
  std::streambuf* next() const { return next_; }

protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') ++lines_;
    return next_ ? next_->sputc(traits_type::to_char_type(c)) : traits_type::eof();
  }
  std::streamsize xsputn(char const* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i)
      if (s[i] == '\n') ++lines_;
    return next_ ? next_->sputn(s, n) : 0;
  }
  int sync() override { return next_ ? next_->pubsync() : 0; }

private:
  std::streambuf* next_;
  std::uint64_t lines_ = 0;
};

// The counter on standard output for the whole run. It goes at the bottom of
// the relays on standard output, right above the buffer they finally write
// into: a relay above it (the copy of standard output that a run's I/O
// control makes) then writes into the counter, and when that relay goes,
// standard output gets back the counter, not a buffer that the counter would
// still write into after it was freed. At exit standard output gets back the
// buffer below the counter, if it still writes through it.
struct Installed {
  Installed() : relay(nullptr) {
    std::cout.flush();
    if (auto* above = dynamic_cast<IO::RelayBuf*>(std::cout.rdbuf())) {
      relay.primary(above->primary());
      above->primary(&relay);
    } else {
      relay.primary(std::cout.rdbuf());
      std::cout.rdbuf(&relay);
    }
  }
  ~Installed() {
    if (std::cout.rdbuf() == &relay) {
      std::cout.flush();
      std::cout.rdbuf(relay.next());
    }
  }
  CountingRelay relay;
};

}  // namespace

std::uint64_t OutputLines::count() {
  static Installed installed;
  return installed.relay.lines();
}
