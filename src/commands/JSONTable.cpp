/*
 * Keeps one list of labelled JSON values for the whole process and prints it for debugging.
 * Storing, the size queries and printing all go through table(), so they share one object that is
 * created at the first call. With the debug channel on, each store prints the complete list again.
 */
#include "commands/JSONTable.h"

#include <iostream>
#include <memory>

#include "Debug.h"
#include "StringUtilities.h"

JSONTable::Entries& JSONTable::table() {
  static auto const entries = std::make_unique<Entries>();
  return *entries;
}

void JSONTable::store(std::string label, nlohmann::json value) {
  table().emplace_back(std::move(label), std::move(value));
  if (Debug::debugging("JSONTable")) print(std::cerr);
}

bool JSONTable::empty() { return table().empty(); }

std::size_t JSONTable::size() { return table().size(); }

JSONTable::Entries::const_iterator JSONTable::cend() { return table().cend(); }

// Stepping back from the end of an empty vector would be undefined, hence the test. The iterator
// holds only until the next store, which may reallocate.
JSONTable::Entries::const_iterator JSONTable::lastIter() {
  Entries const& t = table();
  return t.empty() ? t.cbegin() : t.cend() - 1;
}

void JSONTable::print(std::ostream& os) {
  os << "JSONTable:";
  if (table().empty()) {
    os << "  empty\n";
    return;
  }
  os << '\n';
  bool const tracing = Debug::debugging("JSONTable");
  if (tracing) os << "vvvvv table():\n-----\n";
  std::string const args = Debug::args("JSONTable");
  for (Entry const& e : table()) {
    // A listing must not fail on a text that is not valid UTF-8: such bytes
    // are shown replaced.
    std::string const text =
        e.second.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    os << '\'' << e.first << "'\t" << truncate(text, args) << "\n-----\n";
  }
  if (tracing) os << "^^^^^ end table()\n";
}
