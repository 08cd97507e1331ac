/*
 * Each make forwards one table command: printing and key access go straight to
 * Table<GeomRepresentable>, while erasing, replaying and moving the cursor go through ResultTable.
 * With its debug channel on, an erase is bracketed by prints on standard error and a replay is
 * preceded by one. Varying the reference state edits the selected key in place and then takes the
 * ordinary replay path.
 */
#include "results/TableResults.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "results/ResultTable.h"
#include "helia/ErrorLines.h"
#include "results/ResultsChannels.h"

void DisplayResultTable::make() { Table<GeomRepresentable>::print(std::cout); }

void EraseResultTable::make() {
  bool const debug = Debug::debugging(ResultsChannels::eraseResultTable);
  if (debug) {
    std::cerr << "EraseResultTable::make(): before:\n";
    Table<GeomRepresentable>::print(std::cerr);
  }
  ResultTable::eraseAll();
  if (debug) {
    std::cerr << "EraseResultTable::make(): after:\n";
    Table<GeomRepresentable>::print(std::cerr);
  }
}

template <std::size_t N>
void ReplayResultTable<N>::make() {
  if (Debug::debugging(ResultsChannels::replayResultTable)) {
    std::cerr << "ReplayResultTable<N>::make()\n";
    Table<GeomRepresentable>::print(std::cerr);
  }
  ResultTable::replayAll();
}

template <std::size_t N>
void VaryRefStateResultTable<N>::make() {
  auto& list = Table<GeomRepresentable>::tableList();
  char const* const who = "VaryRefStateResultTable::make(): ";
  if (list.empty()) {
    ErrorLines::warning(who, "nothing is on the ResultTable\n");
    return;
  }
  // The cursor at the list's end points to no entry, so this must be ruled out before the
  // dereference below.
  if (!Table<GeomRepresentable>::hasSelection()) {
    ErrorLines::warning(who, "nothing is selected on the ResultTable\n");
    return;
  }
  // A reference, so the assignment below rewrites the key stored in the table itself.
  std::string& key = Table<GeomRepresentable>::selectedEntry()->first;
  std::string::size_type const colon = key.find(':');
  if (colon == std::string::npos) {
    ErrorLines::warning(who,
                        "the command for the selected entry on the ResultTable does not have a "
                        "refState\n");
    return;
  }
  std::ostringstream os;
  os << refState_;
  // Keeps the text through the first colon and replaces all that follows: with a new state printed
  // as S, "abc: old" becomes "abc: S".
  key = key.substr(0, colon + 1) + " " + os.str();
  // The qualified name bypasses virtual dispatch; a plain make() would call this override again
  // without end.
  ReplayResultTable<N>::make();
}

void SelectInResultTable::make() {
  if (which_ == "First")
    ResultTable::selectFirst();
  else if (which_ == "Next")
    ResultTable::selectNext();
  else if (which_ == "Previous")
    ResultTable::selectPrev();
  else if (which_ == "Last")
    ResultTable::selectLast();
}

void DeselectResultTable::make() { ResultTable::deselect(); }

void SelectClosestInResultTable::make() { ResultTable::select(point_); }

template class ReplayResultTable<2>;
template class VaryRefStateResultTable<2>;
