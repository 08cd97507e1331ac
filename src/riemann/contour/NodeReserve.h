#pragma once
// A reserve of std::list nodes: nodes that lists give up are kept instead
// of freed, and the next values appended take them. A contour makes and
// drops thousands of small nodes (points, polylines, listed cubes), and in
// the allocator those requests, mixed with the large buffers of the scan
// and the joining, go through its slow paths; a reserve kept by the thread
// that works on the lists takes them over. The reserve holds at most
// `limit` nodes: what goes beyond is freed.
//
// Only nodes move: a value appended into a reserved node is assigned whole,
// so a list is the same as with fresh nodes. A node may be made on one
// thread and given up on another (std::list nodes of one allocator mix
// freely); a reserve itself belongs to one thread.
#include <cstddef>
#include <iterator>
#include <list>

template <class T>
class NodeReserve {
public:
  explicit NodeReserve(std::size_t limit) : limit_(limit) {}

  // Appends the value to the list, in a reserved node when there is one.
  void pushBack(std::list<T>& list, T const& value) {
    if (nodes_.empty()) {
      list.push_back(value);
      return;
    }
    list.splice(list.end(), nodes_, nodes_.begin());
    list.back() = value;
  }
  // Removes the element at `at` from the list, its node kept.
  void erase(std::list<T>& list, typename std::list<T>::iterator at) {
    if (nodes_.size() < limit_)
      nodes_.splice(nodes_.begin(), list, at);
    else
      list.erase(at);
  }
  // Empties the list, its nodes kept when the reserve has room for all.
  void clear(std::list<T>& list) {
    if (nodes_.size() + list.size() <= limit_)
      nodes_.splice(nodes_.begin(), list);
    else
      list.clear();
  }

private:
  std::list<T> nodes_;
  std::size_t limit_;
};
