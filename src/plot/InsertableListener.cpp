/*
 * Supports listeners with name cleaning, echoing and automatic saving. armedBy() and writeEcho()
 * share a remembered output line count, which shows whether other output came in between.
 */
#include "plot/InsertableListener.h"

#include <iostream>

#include "plot/OutputLines.h"
#include "results/CommandLineHook.h"

bool& InsertableListener::insertionIsOn() {
  static bool on = false;
  return on;
}

// For example, "a/../b" becomes "a_._b": the slashes turn into underscores and the second dot is
// dropped.
std::string InsertableListener::safeName(std::string const& name) {
  std::string safe;
  safe.reserve(name.size());
  for (char c : name) {
    if (c == '/' || c == '\\') c = '_';
    if (c == '.' && !safe.empty() && safe.back() == '.') continue;
    safe.push_back(c);
  }
  return safe;
}

void InsertableListener::armedBy(std::string const& line) {
  armingLine_ = line;
  lastLine_ = OutputLines::count();
}

void InsertableListener::writeEcho(std::string const& text) const {
  if (!armingLine_.empty() && OutputLines::count() != lastLine_) std::cout << armingLine_ << '\n';
  std::cout << text << std::flush;
  // Counted after writing, so the listener's own lines are not taken for foreign ones at the next
  // echo.
  lastLine_ = OutputLines::count();
}

namespace {
// A string of blanks only gives an empty result, which makes performInsertionIfNeeded() return
// without saving.
std::string stripped(std::string const& s) {
  auto const first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  auto const last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}
}  // namespace

void InsertableListener::performInsertionIfNeeded() {
  if (!insertionIsOn()) return;
  std::string const file = stripped(name_);
  if (file.empty()) return;
  CommandLineHook::parseLine("Save " + name_ + " to file: " + file, true, true);
}
