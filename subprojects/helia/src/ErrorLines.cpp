#include "ErrorLines.h"

#include <iostream>

std::atomic<std::size_t>& ErrorLines::count() {
  static std::atomic<std::size_t> n{0};
  return n;
}

void ErrorLines::write(std::string const& text) { std::cerr << text; }

void ErrorLines::report(std::string const& text) {
  ++count();
  write(text);
}

std::ostringstream ErrorLines::composer() {
  std::ostringstream os;
  os.copyfmt(std::cerr);
  // Standard error is tied to standard output; the text being composed is
  // not, so that composing it (on any thread) flushes nothing.
  os.tie(nullptr);
  return os;
}
