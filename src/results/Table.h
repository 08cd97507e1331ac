#pragma once
// The process-wide stored-result table.
//
// Every result stored with store(true) leaves a shared copy of itself, with
// the pictures it drew, under its key text: the command line that re-creates
// it. Keys may repeat; lookups by key text or expression find the earliest
// match. The cursor marks the selected entry (the list's end: none).
//
// Table<T> exists for T = GeomRepresentable; static functions over
// function-local statics made on first use. GUI thread only.

#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "helia/Pattern.h"
#include "numerics/basics/FixedVector.h"
#include "results/GeomRepresentable.h"

template <class T>
class Table {
public:
  using Entry = std::pair<std::string, std::shared_ptr<T>>;
  using List = std::list<Entry>;
  using Iterator = typename List::iterator;
  using ConstIterator = typename List::const_iterator;

  static List& tableList();
  static Iterator& selectedEntry();
  static bool hasSelection();
  // Clears the cursor; the pictures are not touched.
  static void deselect();
  static void store(std::string key, std::shared_ptr<T> copy);

  // The first entry whose key equals the text (else the end, with a warning).
  static Iterator findEntry(std::string const& key);
  static ConstIterator findcEntry(std::string const& key);
  // The first entry whose key holds a match (else the end, with a warning).
  // Keys are command lines of any length: the search never backtracks.
  static Iterator findEntry(Pattern const& expression);
  static ConstIterator findcEntry(Pattern const& expression);
  // Not implemented: warns and gives the first entry.
  static Iterator findClosestEntry(VecMat::FixedVector<double, 2> const& point);
  // Copies of every matching entry, newest first.
  static List find_all_last(Pattern const& expression);

  static void print(std::ostream& os);
};

extern template class Table<GeomRepresentable>;
