#include "plot/OutputLines.h"

#include <iostream>
#include <memory>

#include "helia/IO.h"

namespace {

class CountingRelay : public IO::Relay {
public:
  std::uint64_t lines() const { return lines_; }

protected:
  std::streamsize pass(char const* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i)
      if (s[i] == '\n') ++lines_;
    return n;
  }

private:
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
  CountingRelay relay;
  IO::RelayGuard guard{std::cout, relay, IO::RelayGuard::Place::bottom};
};

}  // namespace

std::uint64_t OutputLines::count() {
  static Installed installed;
  return installed.relay.lines();
}
