/*
 * Builds shock points from two states, splits shock and inflection points back into plain states,
 * and carries them through text and JSON. A shock point keeps its left state in the first N
 * coordinates and its right state in the next N, a layout that the constructor and side() must
 * share. The single-point stream operators form a pair, so a change to the field order in one has
 * to be made in the other. The operators for nested lists pass the work to writePointLists and
 * readPointLists.
 */
#include "numerics/conslaw/ClassPoint.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "numerics/conslaw/PointLists.h"

template <std::size_t N>
void ClassPoint<N>::print_header(std::ostream& os) {
  os << "# coords: DVec<" << N << ">\tshock speed: double"
     << "\tviscSignsType: ViscSignsType\tviscSigns: string"
     << " speeds: Spectrum<" << 2 * N << ">" << '\n';
}

template <std::size_t N>
ClassShockPoint<N>::ClassShockPoint(VecMat::FixedVector<double, N> const& ref, ClassPoint<N> const& point,
                                    Sense sense) {
  // Forward puts ref on the left and the point on the right; any other sense swaps them. With ref
  // (0, 0) and point (1, 2), Forward stores (0, 0, 1, 2) and otherwise (1, 2, 0, 0).
  bool const forward = sense == Sense::Forward;
  for (std::size_t i = 0; i < N; ++i) {
    this->coords_[i] = forward ? ref[i] : point.coords_[i];
    this->coords_[N + i] = forward ? point.coords_[i] : ref[i];
    this->spectrum_[i] = point.spectrum_[i];
  }
  this->shockSpeed_ = point.shockSpeed_;
  this->viscSignsType_ = point.viscSignsType_;
  this->signs_ = point.signs_;
}

namespace {

// The half of a shock point that starts at `offset` (0 left, N right).
template <std::size_t N>
ClassPoint<N> side(ClassPoint<2 * N> const& p, std::size_t offset) {
  ClassPoint<N> s;
  for (std::size_t i = 0; i < N; ++i) {
    s.coords_[i] = p.coords_[offset + i];
    s.spectrum_[i] = p.spectrum_[offset + i];
  }
  // Speed and type belong to the shock as a whole, so both halves receive the same values.
  s.shockSpeed_ = p.shockSpeed_;
  s.viscSignsType_ = p.viscSignsType_;
  // Characters 0 and 1 go to the left state, 2 and 3 to the right. For the right half, substr
  // throws std::out_of_range if the string has fewer than two characters, and yields an empty one
  // at exactly two.
  s.signs_ = p.signs_.substr(offset == 0 ? 0 : 2, 2);
  return s;
}

}  // namespace

template <std::size_t N>
ClassPoint<N> ClassShockPoint<N>::leftState() const {
  // N is named explicitly because it cannot be deduced from a parameter of type ClassPoint<2 * N>.
  return side<N>(*this, 0);
}

template <std::size_t N>
ClassPoint<N> ClassShockPoint<N>::rightState() const {
  return side<N>(*this, N);
}

template <std::size_t N>
ClassPoint<N> ClassInflPoint<N>::state() const {
  // Only the first N coordinates and eigenvalues are taken over, and the sign string of the new
  // state keeps its default.
  ClassPoint<N> s;
  for (std::size_t i = 0; i < N; ++i) {
    s.coords_[i] = this->coords_[i];
    s.spectrum_[i] = this->spectrum_[i];
  }
  s.shockSpeed_ = this->shockSpeed_;
  s.viscSignsType_ = this->viscSignsType_;
  return s;
}

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ClassPoint<N> const& p) {
  // Tabs separate the fields up to the signs, and each eigenvalue follows a blank. The reader
  // relies on this difference to recognise an empty sign string.
  os << p.coords_ << '\t' << p.shockSpeed_ << '\t' << p.viscSignsType_ << '\t' << p.signs_;
  // Only the real member is written, and the reader restores only that one.
  for (Eigenvalue const& ev : p.spectrum_) os << ' ' << ev.real;
  return os;
}

template <std::size_t N>
std::istream& operator>>(std::istream& is, ClassPoint<N>& p) {
  is >> p.coords_ >> p.shockSpeed_ >> p.viscSignsType_;
  // An empty sign string (that of an inflection point) is written as the
  // tab alone, right before the blank of the first eigenvalue.
  if (is && is.peek() == '\t') {
    // The tab is consumed by hand so that the next character can be inspected. Reading the string
    // directly would skip the blank as well, take the first eigenvalue for the signs and shift all
    // later values by one.
    is.get();
    int const next = is.peek();
    if (next == ' ' || next == '\n')
      p.signs_.clear();
    else
      is >> p.signs_;
  } else {
    is >> p.signs_;
  }
  // The size of spectrum_ decides how many numbers are read; the end of the line is not looked
  // for.
  for (Eigenvalue& ev : p.spectrum_) is >> ev.real;
  return is;
}

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassPoint<N>>> const& lists) {
  writePointLists(os, lists);
  return os;
}
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassPoint<N>>>& lists) {
  readPointLists(is, lists);
  return is;
}
// Needs its own overload, since a list of shock points does not convert to a list of their base
// points.
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassShockPoint<N>>> const& lists) {
  writePointLists(os, lists);
  return os;
}
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassShockPoint<N>>>& lists) {
  readPointLists(is, lists);
  return is;
}
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassInflPoint<N>>> const& lists) {
  writePointLists(os, lists);
  return os;
}
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassInflPoint<N>>>& lists) {
  readPointLists(is, lists);
  return is;
}

namespace {

// The eigenvalues are left out here, unlike in the text form.
template <std::size_t N>
void classPointJSON(nlohmann::json& j, ClassPoint<N> const& p) {
  j["coords"] = p.coords_;
  j["shockSpeed"] = p.shockSpeed_;
  j["viscSignsType"] = p.viscSignsType_;
  j["signs"] = p.signs_;
}

}  // namespace

void to_json(nlohmann::json& j, ClassPoint<2> const& p) { classPointJSON(j, p); }
// Written as its four-dimensional base, so "coords" holds the left state followed by the right
// one.
void to_json(nlohmann::json& j, ClassShockPoint<2> const& p) { classPointJSON<4>(j, p); }
void to_json(nlohmann::json& j, ClassInflPoint<2> const& p) { classPointJSON<3>(j, p); }

// Dimensions 3 and 4 are needed besides 2 because inflection and shock points of a two-component
// state are stored as points of those sizes.
template class ClassPoint<2>;
template class ClassPoint<3>;
template class ClassPoint<4>;
template class ClassShockPoint<2>;
template class ClassInflPoint<2>;
template std::ostream& operator<<(std::ostream&, ClassPoint<2> const&);
template std::ostream& operator<<(std::ostream&, ClassPoint<3> const&);
template std::ostream& operator<<(std::ostream&, ClassPoint<4> const&);
template std::istream& operator>>(std::istream&, ClassPoint<2>&);
template std::istream& operator>>(std::istream&, ClassPoint<3>&);
template std::istream& operator>>(std::istream&, ClassPoint<4>&);
template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassPoint<2>>> const&);
template std::istream& operator>>(std::istream&, std::list<std::list<ClassPoint<2>>>&);
template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassShockPoint<2>>> const&);
template std::istream& operator>>(std::istream&, std::list<std::list<ClassShockPoint<2>>>&);
template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassInflPoint<2>>> const&);
template std::istream& operator>>(std::istream&, std::list<std::list<ClassInflPoint<2>>>&);
