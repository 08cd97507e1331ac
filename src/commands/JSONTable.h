#pragma once
// The process-wide JSON table: an append-only list of labelled JSON values.
//
// Every stored result appends its JSON under the command line that re-creates
// it, and in remote-procedure-call mode every settings change appends the
// setting's JSON under the setting's name. The RPC service answers a request
// with the entries that its command added, so entries are only ever appended:
// none is replaced, reordered or removed, and labels may repeat.
//
// The table is used on the GUI thread only and is not locked. A reader on
// another thread may look at it only while the GUI thread cannot store; it
// should remember positions by index, since appending may move the entries.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class JSONTable {
public:
  using Entry = std::pair<std::string, nlohmann::json>;
  using Entries = std::vector<Entry>;

  // The entries in the order of storing; created empty on first use.
  static Entries& table();
  // Appends (label, value). With the debug channel "JSONTable" on, the whole
  // table is then printed to standard error.
  static void store(std::string label, nlohmann::json value);
  static bool empty();
  static std::size_t size();
  static Entries::const_iterator cend();
  // The last entry; the beginning (which is the end) of an empty table.
  static Entries::const_iterator lastIter();
  // "JSONTable:" followed by "  empty" or one block per entry: the label in
  // single quotes, a tab, the value dumped with an indentation of one blank
  // (shortened as the arguments of the debug channel "JSONTable" say) and a
  // line "-----".
  static void print(std::ostream& os);
};
