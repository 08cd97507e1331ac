/*
 * Writes and reads contour points, singly or as nested lists, as text and as JSON. The text
 * operators mirror each other item by item, while the list forms hand over to the shared
 * point-list routines. JSON carries the coordinates alone.
 */
#include "numerics/conslaw/ConsPoint.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "numerics/conslaw/PointLists.h"

template <std::size_t N>
void ConsPoint<N>::print_header(std::ostream& os) {
  os << "# coords: DVec" << N << "\tsoln: int\tdir: int\tcube: IVec" << N << '\n';
}

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ConsPoint<N> const& p) {
  return os << p.coords_ << '\t' << p.soln << '\t' << p.dir << '\t' << p.cube;
}

template <std::size_t N>
std::istream& operator>>(std::istream& is, ConsPoint<N>& p) {
  // Must keep the order of the writer above. Extraction skips white space, so blanks serve as well
  // as tabs between the items.
  return is >> p.coords_ >> p.soln >> p.dir >> p.cube;
}

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ConsPoint<N>>> const& lists) {
  writePointLists(os, lists);
  return os;
}

template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ConsPoint<N>>>& lists) {
  readPointLists(is, lists);
  return is;
}

template <std::size_t N>
void to_json(nlohmann::json& j, ConsPoint<N> const& p) {
  j["coords_"] = p.coords_;
}

// A missing key makes at throw, so p is not changed in that case.
void from_json(nlohmann::json const& j, ConsPoint<2>& p) { j.at("coords_").get_to(p.coords_); }

// Each use must match the header's extern declarations for the same N; otherwise users of that
// dimension fail to link.
#define ZUL_CONSPOINT_INSTANCE(N)                                                                \
  template struct ConsPoint<N>;                                                                \
  template std::ostream& operator<<(std::ostream&, ConsPoint<N> const&);                       \
  template std::istream& operator>>(std::istream&, ConsPoint<N>&);                             \
  template std::ostream& operator<<(std::ostream&, std::list<std::list<ConsPoint<N>>> const&); \
  template std::istream& operator>>(std::istream&, std::list<std::list<ConsPoint<N>>>&);       \
  template void to_json(nlohmann::json&, ConsPoint<N> const&);
ZUL_CONSPOINT_INSTANCE(2)
ZUL_CONSPOINT_INSTANCE(3)
ZUL_CONSPOINT_INSTANCE(4)
