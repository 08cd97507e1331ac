#include "IO.h"

#include <iostream>
#include <map>
#include <vector>

namespace IO {
namespace {

struct Redirection {
  std::streambuf* saved;   // what the stream wrote into before
  std::streambuf* target;  // what it writes into now
};

struct State {
  bool initialised = false;
  std::streambuf* cin = nullptr;
  std::streambuf* cout = nullptr;
  std::streambuf* cerr = nullptr;
  std::vector<Redirection> input;
  std::map<std::ostream*, std::vector<Redirection>> output;
};

State& state() {
  static State s;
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
  s.input.push_back({std::cin.rdbuf(), source.rdbuf()});
  std::cin.rdbuf(source.rdbuf());
  std::cin.clear();
}

void restore_input() {
  State& s = state();
  if (s.input.empty()) return;
  Redirection const r = s.input.back();
  s.input.pop_back();
  if (std::cin.rdbuf() == r.target) std::cin.rdbuf(r.saved);
  std::cin.clear();
}

bool inputIsRedirected() { return !state().input.empty(); }

bool inputIsSeekable() {
  State const& s = state();
  if (s.input.empty() || std::cin.rdbuf() != s.input.back().target) return false;
  return std::cin.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1);
}

void redirect_ostream(std::ostream& stream, std::ostream& target) {
  init();
  std::streambuf* const to = target.rdbuf();
  std::streambuf* const from = effective(stream);
  // Redirecting into the buffer already written into (a file stream reopened
  // on another name keeps its buffer) changes nothing and needs no undo.
  if (from == to) return;
  stream.flush();
  state().output[&stream].push_back({from, to});
  setEffective(stream, to);
}

void restore_ostream(std::ostream& stream) {
  auto& stack = state().output[&stream];
  if (stack.empty()) return;
  Redirection const r = stack.back();
  stack.pop_back();
  if (effective(stream) != r.target) return;
  stream.flush();
  setEffective(stream, r.saved);
}

bool isRedirected(std::ostream& stream) {
  auto const& output = state().output;
  auto it = output.find(&stream);
  return it != output.end() && !it->second.empty();
}

}  // namespace IO
