#pragma once
// Copies a list into a vector: the vector takes the list's length and its
// elements in order.
#include <list>
#include <vector>

template <class T>
void convert(std::list<T> const& from, std::vector<T>& to) {
  to.resize(from.size());
  std::size_t i = 0;
  for (T const& x : from) to[i++] = x;
}
