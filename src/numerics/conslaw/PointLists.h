#pragma once
// The text form of a curve made of components, each a list of typed points:
//
//     # n_comps: <number of components>
//     <the point type's header line>
//     # n_points: <number of points>      (per component)
//     <one point per line>
//
// The reader clears the list first. A component whose "# n_points: " line
// cannot be read ends the reading with the components read so far; a point
// that cannot be read clears the whole list. Either way the stream is left
// failed.
#include <istream>
#include <limits>
#include <list>
#include <ostream>

#include "helia/expect.h"

// Passes over the rest of the current line and then over one header line,
// a line that starts with "#". When the next line is no header line the
// stream is failed and nothing of that line is consumed.
std::istream& skipHeaderLine(std::istream& is);

template <class P>
void writePointLists(std::ostream& os, std::list<std::list<P>> const& lists) {
  os << "# n_comps: " << lists.size() << '\n';
  P::print_header(os);
  for (auto const& comp : lists) {
    os << "# n_points: " << comp.size() << '\n';
    for (auto const& p : comp) os << p << '\n';
  }
}

template <class P>
void readPointLists(std::istream& is, std::list<std::list<P>>& lists) {
  lists.clear();
  std::size_t n_comps = 0;
  is >> expect("# n_comps: ") >> n_comps;
  skipHeaderLine(is);
  if (is.fail()) return;
  for (std::size_t c = 0; c < n_comps; ++c) {
    std::size_t n_points = 0;
    is >> expect("# n_points: ") >> n_points >> expect("\n");
    if (is.fail()) return;
    std::list<P> comp;
    for (std::size_t i = 0; i < n_points; ++i) {
      P p;
      is >> p >> expect("\n");
      if (is.fail()) {
        lists.clear();
        return;
      }
      comp.push_back(p);
    }
    lists.push_back(std::move(comp));
  }
}
