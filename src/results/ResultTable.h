#pragma once
// Operations on the stored-result table: select and deselect (the pictures
// blink or stop), erase (the pictures are taken out of their scenes) and
// replay (the pictures are taken away and the key texts run through the
// parser again, so that each result is recomputed with the present
// settings), by key text, expression, point or position.

#include <string>

#include "helia/Pattern.h"
#include "plenar/SourceSceneRefList.h"
#include "numerics/basics/FixedVector.h"
#include "results/Table.h"

class ResultTable {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;
  using Entries = Table<GeomRepresentable>;

  static void select(DVec2 const& point);
  static void select(std::string const& key);
  static void select(Pattern const& expression);
  static void deselect(DVec2 const& point);
  static void deselect(std::string const& key);
  static void deselect(Pattern const& expression);
  static void erase(DVec2 const& point);
  static void erase(std::string const& key);
  // With all, erases every matching entry (and ends with one "no match"
  // warning); otherwise the first.
  static void erase(Pattern const& expression, bool all);
  static void replay(DVec2 const& point);
  static void replay(std::string const& key);
  static void replay(Pattern const& expression);

  static Entries::Iterator& selectedEntry() { return Entries::selectedEntry(); }
  // The cursor's position from 0, or -1 when nothing is selected.
  static int selectedIndex();
  static void select(int index);
  static void selectFirst();
  static void selectNext();
  static void selectPrev();
  static void selectLast();
  // Stops the blinking of the cursor's entry and clears the cursor.
  static void deselect();

  static void eraseAll();
  static void replayAll();

  // Refills the table's scene list with every distinct scene that holds a
  // picture of a stored entry.
  static void fillSourceSceneRefList();
  static plenar::SourceSceneRefList& sourceSceneRefList();

private:
  static void selectEntry(Entries::Iterator it);
  static void deselectEntry(Entries::Iterator it);
  static void eraseEntry(Entries::Iterator it);
  static void replayEntry(Entries::Iterator it, char const* label);
};
