/*
 * Keeps, for each T, one process-wide list of keys with shared objects and one cursor into it. New
 * entries go to the back and the single-entry searches by key or expression scan from the front,
 * so the first match in the list wins. The list's end stands both for "no match" and for "nothing
 * selected", so callers compare with it before they dereference.
 */
#include "results/Table.h"

#include <iostream>
#include <typeinfo>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "results/ResultsChannels.h"

namespace {

template <class T>
std::string tableName() {
  return std::string("Table<") + typeid(T).name() + ">";
}

}  // namespace

template <class T>
typename Table<T>::List& Table<T>::tableList() {
  static auto const list = std::make_unique<List>();
  return *list;
}

template <class T>
typename Table<T>::Iterator& Table<T>::selectedEntry() {
  // Calling tableList() here completes the list before the cursor, so at exit the cursor is
  // destroyed first.
  static auto const cursor = std::make_unique<Iterator>(tableList().end());
  return *cursor;
}

template <class T>
bool Table<T>::hasSelection() {
  return selectedEntry() != tableList().end();
}

// Nothing here moves the cursor when its entry is erased, so it has to be cleared before that
// entry goes.
template <class T>
void Table<T>::deselect() {
  selectedEntry() = tableList().end();
}

template <class T>
void Table<T>::store(std::string key, std::shared_ptr<T> copy) {
  // Keys are not checked for duplicates: storing "a" twice leaves two entries, and findEntry("a")
  // returns the earlier one.
  tableList().emplace_back(std::move(key), std::move(copy));
}

template <class T>
typename Table<T>::Iterator Table<T>::findEntry(std::string const& key) {
  List& list = tableList();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->first == key) return it;
  ErrorLines::warning(tableName<T>(), ": no match for key '", key, "'\n");
  return list.end();
}

template <class T>
typename Table<T>::ConstIterator Table<T>::findcEntry(std::string const& key) {
  return findEntry(key);
}

template <class T>
typename Table<T>::Iterator Table<T>::findEntry(Pattern const& expression) {
  List& list = tableList();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (expression.foundIn(it->first)) return it;
  ErrorLines::warning(tableName<T>(), ": no match for regex\n");
  return list.end();
}

template <class T>
typename Table<T>::ConstIterator Table<T>::findcEntry(Pattern const& expression) {
  return findEntry(expression);
}

template <class T>
typename Table<T>::Iterator Table<T>::findClosestEntry(VecMat::FixedVector<double, 2> const&) {
  ErrorLines::warning("Table::findClosestEntry() is not implemented\n");
  return tableList().begin();
}

template <class T>
typename Table<T>::List Table<T>::find_all_last(Pattern const& expression) {
  // Adding at the front reverses the order: matches A, B, C come back as C, B, A. No match gives
  // an empty list without a warning.
  List found;
  for (Entry const& e : tableList())
    if (expression.foundIn(e.first)) found.push_front(e);
  return found;
}

template <class T>
void Table<T>::print(std::ostream& os) {
  os << "Table<" << typeid(T).name() << ">:";
  List& list = tableList();
  if (list.empty()) {
    os << "  empty\n";
    return;
  }
  os << '\n';
  bool const debug = Debug::debugging(ResultsChannels::table);
  if (debug) os << "vvvvv tableList():\n" << "-----\n";
  for (auto it = list.begin(); it != list.end(); ++it) {
    os << "'" << it->first << "' " << static_cast<void const*>(it->second.get());
    // Compares positions, not keys, so of two entries with the same key only the selected one is
    // marked; an end cursor marks none.
    if (it == selectedEntry()) os << " selected";
    os << '\n';
    if (debug) it->second->debug_print(os);
    os << "-----\n";
  }
  if (debug) os << "^^^^^ end tableList()\n";
}

// The members are defined in this source file, so a table of another type needs its own
// instantiation here.
template class Table<GeomRepresentable>;
