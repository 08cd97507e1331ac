#pragma once
// A point of a contour, with the grid cube and the cube face on which the
// contouring engine found it.
//
// Text: coords, tab, soln, tab, dir, tab, cube (vectors in their text form,
// no newline). JSON: {"coords_": coords}.
#include <cstddef>
#include <iosfwd>
#include <list>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/FixedVector.h"

template <std::size_t N>
struct ConsPoint {
  VecMat::FixedVector<double, N> coords_;
  // Which of the solutions found in the cube this point is.
  unsigned soln = 0;
  // The face of the cube, as the contouring engine encodes it.
  int dir = 0;
  VecMat::FixedVector<unsigned long, N> cube;

  // "# coords: DVecN\tsoln: int\tdir: int\tcube: IVecN" and a newline
  // (N written as a number right after "DVec" and "IVec").
  static void print_header(std::ostream& os);

  // Member by member, coordinates compared exactly.
  bool operator==(ConsPoint const&) const = default;
};

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ConsPoint<N> const& p);
// Reads the items of the text form; the caller checks the stream.
template <std::size_t N>
std::istream& operator>>(std::istream& is, ConsPoint<N>& p);

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ConsPoint<N>>> const& lists);
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ConsPoint<N>>>& lists);

template <std::size_t N>
void to_json(nlohmann::json& j, ConsPoint<N> const& p);
// Reads "coords_" only; the other members keep their values.
void from_json(nlohmann::json const& j, ConsPoint<2>& p);

#define ZUL_CONSPOINT_EXTERN(N)                                                                          \
  extern template struct ConsPoint<N>;                                                                 \
  extern template std::ostream& operator<<(std::ostream&, ConsPoint<N> const&);                        \
  extern template std::istream& operator>>(std::istream&, ConsPoint<N>&);                              \
  extern template std::ostream& operator<<(std::ostream&, std::list<std::list<ConsPoint<N>>> const&);  \
  extern template std::istream& operator>>(std::istream&, std::list<std::list<ConsPoint<N>>>&);        \
  extern template void to_json(nlohmann::json&, ConsPoint<N> const&);
ZUL_CONSPOINT_EXTERN(2)
ZUL_CONSPOINT_EXTERN(3)
ZUL_CONSPOINT_EXTERN(4)
#undef ZUL_CONSPOINT_EXTERN
