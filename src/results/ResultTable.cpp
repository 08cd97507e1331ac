/*
 * Selects, erases and replays stored results. An entry is found by point, key or pattern and
 * passed to one helper per operation, which accepts the list's end as "not found". Replaying takes
 * the old picture away and runs the entry's key as a command line, so the key must be a line that
 * makes the result again. The stepping methods set the table's selected entry first and then have
 * its picture selected. Operations on the whole table work from a copy of the list, because the
 * live one is emptied.
 */
#include "results/ResultTable.h"

#include <exception>
#include <iostream>
#include <iterator>
#include <typeinfo>
#include <vector>

#include "helia/Debug.h"
#include "graphutil/BufferingPause.h"
#include "graphutil/RenderTrace.h"
#include "results/CommandLineHook.h"
#include "results/ReplayedLines.h"
#include "helia/ExceptionText.h"

namespace {

using Scenes = std::vector<GeomRepresentable::SceneRef>;

// Runs one key text; a failure is reported once and does not stop the caller.
void runKey(std::string const& key) {
  try {
    CommandLineHook::parseLine(key, true, true);
  } catch (std::exception const& ex) {
    // The key is added to the message, so that a failure among many replayed lines can be traced
    // to its entry.
    CommandLineHook::error(describe(ex) + " (replaying '" + key + "')");
  }
}

Scenes scenesOf(GeomRepresentable const& g) {
  Scenes scenes;
  for (auto const& e : g.elemList()) scenes.push_back(e.scene);
  GeomRepresentable::thin(scenes);
  return scenes;
}

}  // namespace

plenar::SourceSceneRefList& ResultTable::sourceSceneRefList() {
  static auto const list = std::make_unique<plenar::SourceSceneRefList>();
  return *list;
}

// Replaces the shared list with the scenes of all entries. It has to run before the pictures are
// removed, while the entries still name their scenes.
void ResultTable::fillSourceSceneRefList() {
  Scenes scenes;
  for (auto const& entry : Entries::tableList())
    for (auto const& e : entry.second->elemList()) scenes.push_back(e.scene);
  GeomRepresentable::thin(scenes);
  sourceSceneRefList() = plenar::SourceSceneRefList(scenes);
  if (RenderTrace::on()) {
    std::cerr << "ResultTable::fillSourceSceneRefList():\n";
    sourceSceneRefList().debug_print(std::cerr);
  }
}

void ResultTable::selectEntry(Entries::Iterator it) {
  if (it != Entries::tableList().end()) it->second->select();
}

void ResultTable::deselectEntry(Entries::Iterator it) {
  if (it != Entries::tableList().end()) it->second->deselect();
  // The table's selection is cleared even when no entry was found.
  Entries::deselect();
}

void ResultTable::select(DVec2 const& point) { selectEntry(Entries::findClosestEntry(point)); }
void ResultTable::select(std::string const& key) { selectEntry(Entries::findEntry(key)); }
void ResultTable::select(Pattern const& expression) {
  selectEntry(Entries::findEntry(expression));
}

void ResultTable::deselect(DVec2 const& point) { deselectEntry(Entries::findClosestEntry(point)); }
void ResultTable::deselect(std::string const& key) { deselectEntry(Entries::findEntry(key)); }
void ResultTable::deselect(Pattern const& expression) {
  deselectEntry(Entries::findEntry(expression));
}

void ResultTable::eraseEntry(Entries::Iterator it) {
  auto& list = Entries::tableList();
  if (it == list.end()) return;
  // Keeps the object alive after the list drops its reference.
  std::shared_ptr<GeomRepresentable> const held = it->second;
  // Asked before the erase, which makes the iterator invalid for comparing.
  bool const wasSelected = it == Entries::selectedEntry();
  held->remove();
  list.erase(it);
  if (wasSelected) Entries::deselect();
}

void ResultTable::erase(DVec2 const& point) { eraseEntry(Entries::findClosestEntry(point)); }
void ResultTable::erase(std::string const& key) { eraseEntry(Entries::findEntry(key)); }

void ResultTable::erase(Pattern const& expression, bool all) {
  for (;;) {
    // Searched afresh in each round, since the erase has invalidated the previous iterator; the
    // loop ends when nothing matches.
    auto const it = Entries::findEntry(expression);
    if (it == Entries::tableList().end()) return;
    eraseEntry(it);
    if (!all) return;
  }
}

void ResultTable::replayEntry(Entries::Iterator it, char const* label) {
  if (it == Entries::tableList().end()) return;
  std::shared_ptr<GeomRepresentable> const held = it->second;
  // Key and object are held here because the command that runs below may itself change the table,
  // and with it the entry.
  std::string const key = it->first;
  // Collected before remove(), while the result still lists its pictures.
  plenar::SourceSceneRefList const scenes(scenesOf(*held));
  held->remove();
  BufferingPause const pause(scenes, label);
  // Declared after the pause and so destroyed before it: the closing line is written while the
  // pause still holds.
  ReplayedLines::Mark const mark;
  runKey(key);
}

void ResultTable::replay(DVec2 const& point) {
  replayEntry(Entries::findClosestEntry(point), "ResultTable::replay(DVec2&)");
}
void ResultTable::replay(std::string const& key) {
  replayEntry(Entries::findEntry(key), "ResultTable::replay(const std::string&)");
}
void ResultTable::replay(Pattern const& expression) {
  replayEntry(Entries::findEntry(expression), "ResultTable::replay(const std::regex&)");
}

int ResultTable::selectedIndex() {
  // -1 stands for no selection, and select(int) reads any negative index the same way.
  if (!Entries::hasSelection()) return -1;
  return static_cast<int>(std::distance(Entries::tableList().begin(), Entries::selectedEntry()));
}

void ResultTable::select(int index) {
  auto& list = Entries::tableList();
  if (index < 0) {
    Entries::deselect();
    return;
  }
  // An index past the end leaves the selected entry as it was, and the line below selects that one
  // again if there is one.
  if (static_cast<std::size_t>(index) < list.size())
    Entries::selectedEntry() = std::next(list.begin(), index);
  if (Entries::hasSelection()) selectEntry(Entries::selectedEntry());
}

void ResultTable::selectFirst() {
  auto& list = Entries::tableList();
  if (list.empty()) {
    Entries::deselect();
    return;
  }
  Entries::selectedEntry() = list.begin();
  selectEntry(list.begin());
}

void ResultTable::selectNext() {
  auto& list = Entries::tableList();
  if (!Entries::hasSelection()) return;
  auto next = std::next(Entries::selectedEntry());
  // The selection stays on the last entry and does not wrap round; selectPrev() stops at the first
  // likewise.
  if (next == list.end()) return;
  Entries::selectedEntry() = next;
  selectEntry(next);
}

void ResultTable::selectPrev() {
  auto& list = Entries::tableList();
  if (!Entries::hasSelection() || Entries::selectedEntry() == list.begin()) return;
  auto prev = std::prev(Entries::selectedEntry());
  Entries::selectedEntry() = prev;
  selectEntry(prev);
}

void ResultTable::selectLast() {
  auto& list = Entries::tableList();
  if (list.empty()) {
    deselect();
    return;
  }
  auto last = std::prev(list.end());
  Entries::selectedEntry() = last;
  selectEntry(last);
}

void ResultTable::deselect() {
  // The picture is deselected first, while the table still knows which entry it belongs to.
  if (Entries::hasSelection()) Entries::selectedEntry()->second->deselect();
  Entries::deselect();
}

void ResultTable::eraseAll() {
  auto& list = Entries::tableList();
  if (list.empty()) return;
  fillSourceSceneRefList();
  // The copies are held while their pictures go, then the list is emptied.
  auto const entries = list;
  for (auto const& e : entries) e.second->remove();
  list.clear();
  Entries::deselect();
}

void ResultTable::replayAll() {
  auto& list = Entries::tableList();
  if (list.empty()) return;
  // Kept as a position, because clearing the list invalidates the iterator.
  int const index = selectedIndex();
  // The keys are run from this copy, so the loop does not depend on the live list, which the
  // commands may fill meanwhile.
  auto const entries = list;
  fillSourceSceneRefList();
  for (auto const& e : entries) e.second->remove();
  list.clear();
  Entries::deselect();
  {
    BufferingPause const pause(sourceSceneRefList(), "ResultTable::replayAll()");
    // The echoed keys are marked, so that a run of the journal, which
    // replays the table itself, passes over them.
    {
      ReplayedLines::Mark const mark;
      for (auto const& e : entries) runKey(e.first);
    }
    // Runs after the closing mark but still within the pause. With index 2, a list refilled to
    // three or more entries has its third selected; with two entries the index is out of range and
    // selects nothing new.
    select(index);
  }
}
