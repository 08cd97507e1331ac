#include "orbits/FieldValueMemo.h"

#include <cstring>

template <std::size_t N>
typename FieldValueMemo<N>::DVecN FieldValueMemo<N>::value(DVecN const& y) const {
  // Bit for bit: 0.0 and -0.0 compare equal but are different arguments.
  for (Entry const& e : entries_)
    if (e.known && std::memcmp(e.point.data(), y.data(), N * sizeof(double)) == 0) return e.value;
  DVecN f;
  jet_.evaluate(f, y);
  if (remembers_) {
    newest_ ^= 1u;
    entries_[newest_] = Entry{true, y, f};
  }
  return f;
}

template class FieldValueMemo<2>;
