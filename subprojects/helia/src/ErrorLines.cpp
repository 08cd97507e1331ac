#include "ErrorLines.h"

#include <iostream>

std::atomic<std::size_t>& ErrorLines::count() {
  static std::atomic<std::size_t> n{0};
  return n;
}

void ErrorLines::report(std::string const& text) {
  ++count();
  std::cerr << text;
}
