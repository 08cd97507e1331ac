#include "IO.h"

#include <iostream>
#include <map>
#include <memory>
#include <vector>

namespace IO {
namespace {

// The redirections of the streams, the last one at the back.
using Redirections = std::vector<std::unique_ptr<StreamRedirect>>;

struct State {
  bool initialised = false;
  std::streambuf* cin = nullptr;
  std::streambuf* cout = nullptr;
  std::streambuf* cerr = nullptr;
  Redirections input;
  std::map<std::ostream*, Redirections> output;
};

// Never destroyed: a redirection still open at the end of the program stays
// as it is (its target may be gone by then).
State& state() {
  static State& s = *new State;
  return s;
}

// The buffer that a stream's text finally goes to, looking through a relay.
std::streambuf* effective(std::ostream& os) {
  if (auto* relay = dynamic_cast<RelayBuf*>(os.rdbuf())) return relay->primary();
  return os.rdbuf();
}

void setEffective(std::ostream& os, std::streambuf* buf) {
  if (auto* relay = dynamic_cast<RelayBuf*>(os.rdbuf()))
    relay->primary(buf);
  else
    os.rdbuf(buf);
}

struct LoadTimeInit {
  LoadTimeInit() { init(); }
} loadTimeInit;

}  // namespace

std::streambuf* Relay::primary() const {
  if (auto const* relay = dynamic_cast<RelayBuf const*>(next_)) return relay->primary();
  return next_;
}

void Relay::primary(std::streambuf* buf) {
  if (auto* relay = dynamic_cast<RelayBuf*>(next_))
    relay->primary(buf);
  else
    next_ = buf;
}

Relay::int_type Relay::overflow(int_type c) {
  using traits = traits_type;
  // Writing the end-of-file marker does nothing and succeeds.
  if (traits::eq_int_type(c, traits::eof())) return traits::not_eof(c);
  char const ch = traits::to_char_type(c);
  // Both are always tried.
  bool const below = next_ && !traits::eq_int_type(next_->sputc(ch), traits::eof());
  bool const own = pass(&ch, 1) == 1;
  // The character's unsigned value: never end-of-file, even for byte 255.
  return below && own ? traits::to_int_type(ch) : traits::eof();
}

std::streamsize Relay::xsputn(char const* s, std::streamsize n) {
  std::streamsize const below = next_ ? next_->sputn(s, n) : 0;
  std::streamsize const own = pass(s, n);
  return below < own ? below : own;
}

int Relay::sync() {
  int const below = next_ ? next_->pubsync() : 0;
  int const own = flush();
  return below == 0 && own == 0 ? 0 : -1;
}

RelayGuard::RelayGuard(std::ostream& stream, Relay& relay, Place place) : stream_(stream), relay_(relay) {
  stream_.flush();
  if (place == Place::bottom) {
    if (auto* above = dynamic_cast<RelayBuf*>(stream_.rdbuf())) {
      relay_.next(above->primary());
      above->primary(&relay_);
      return;
    }
  }
  relay_.next(stream_.rdbuf());
  stream_.rdbuf(&relay_);
}

RelayGuard::~RelayGuard() {
  if (stream_.rdbuf() != &relay_) return;
  stream_.flush();
  stream_.rdbuf(relay_.next());
}

StreamRedirect::StreamRedirect(std::ostream& stream, std::streambuf* target, Leave leave)
    : out_(&stream), target_(target), saved_(nullptr), leave_(leave) {
  stream.flush();
  saved_ = effective(stream);
  setEffective(stream, target);
}

StreamRedirect::StreamRedirect(std::istream& stream, std::streambuf* target, Leave leave)
    : in_(&stream), target_(target), saved_(stream.rdbuf(target)), leave_(leave) {
  stream.clear();
}

StreamRedirect::~StreamRedirect() {
  bool const always = leave_ == Leave::always;
  if (out_) {
    if (!always && effective(*out_) != target_) return;
    out_->flush();
    setEffective(*out_, saved_);
  } else {
    if (always || in_->rdbuf() == target_) in_->rdbuf(saved_);
    in_->clear();
  }
}

void init() {
  State& s = state();
  if (s.initialised) return;
  s.initialised = true;
  s.cin = std::cin.rdbuf();
  s.cout = std::cout.rdbuf();
  s.cerr = std::cerr.rdbuf();
}

void redirect_input(std::istream& source) {
  init();
  State& s = state();
  if (std::cin.rdbuf() == source.rdbuf()) return;
  s.input.push_back(std::make_unique<StreamRedirect>(std::cin, source.rdbuf()));
}

void restore_input() {
  State& s = state();
  if (s.input.empty()) return;
  s.input.pop_back();
}

bool inputIsRedirected() { return !state().input.empty(); }

bool inputIsSeekable() {
  State const& s = state();
  if (s.input.empty() || std::cin.rdbuf() != s.input.back()->target()) return false;
  return std::cin.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1);
}

void redirect_ostream(std::ostream& stream, std::ostream& target) {
  init();
  std::streambuf* const to = target.rdbuf();
  std::streambuf* const from = effective(stream);
  // Redirecting into the buffer already written into (a file stream reopened
  // on another name keeps its buffer) changes nothing and needs no undo.
  if (from == to) return;
  state().output[&stream].push_back(std::make_unique<StreamRedirect>(stream, to));
}

void restore_ostream(std::ostream& stream) {
  auto& stack = state().output[&stream];
  if (!stack.empty()) stack.pop_back();
}

bool isRedirected(std::ostream& stream) {
  auto const& output = state().output;
  auto it = output.find(&stream);
  return it != output.end() && !it->second.empty();
}

}  // namespace IO
