/*
 * Keeps a process-wide map from slot addresses to names and formats reported writes as trace lines
 * on standard error.
 */
#include "results/StateSlots.h"

#include <iostream>
#include <map>
#include <memory>

#include "results/RunningLine.h"

namespace {

std::map<void const*, std::string>& slotNames() {
  static auto const names = std::make_unique<std::map<void const*, std::string>>();
  return *names;
}

}  // namespace

// Naming an address again replaces its earlier name.
void StateSlots::name(void const* slot, std::string const& slotName) { slotNames()[slot] = slotName; }

// Without this, a later variable at the same address would be traced under the old name.
void StateSlots::forget(void const* slot) { slotNames().erase(slot); }

std::string StateSlots::nameOf(void const* slot) {
  auto const it = slotNames().find(slot);
  return it == slotNames().end() ? std::string() : it->second;
}

void StateSlots::traceLine(std::string const& slotName, char const* writer, std::string const& value) {
  std::ostringstream os;
  os << "StateSlots: " << slotName << " = " << value << " by " << writer;
  if (!RunningLine::text().empty()) os << " in \"" << RunningLine::text() << '"';
  os << '\n';
  std::cerr << os.str();
}
