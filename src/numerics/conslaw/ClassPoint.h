#pragma once
// Classified points: a point with a shock speed, 2N characteristic speeds
// taken relative to that speed, and its viscous-sign type and sign string.
//
//  ClassPoint<N>       coordinates, shock speed, 2N eigenvalues, type, signs;
//  ClassShockPoint<N>  a shock as a ClassPoint<2N>: coordinates 0..N-1 the
//                      left state, N..2N-1 the right state; eigenvalues and
//                      sign characters likewise left half, right half;
//  ClassInflPoint<N>   an inflection point as a ClassPoint<N+1> whose first
//                      N coordinates are the state.
//
// Text of one point (no newline): coordinates, tab, shock speed, tab, type
// name, tab, signs, then per eigenvalue a blank and its real part (the
// imaginary parts are not written, and reading leaves them as they are).
// JSON: {"coords", "shockSpeed", "viscSignsType", "signs"}.
#include <array>
#include <cstddef>
#include <iosfwd>
#include <list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/FixedVector.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ClassPoint {
public:
  using Spectrum = std::array<Eigenvalue, 2 * N>;

  ClassPoint() = default;
  ClassPoint(VecMat::FixedVector<double, N> const& coords, double shockSpeed) : coords_(coords), shockSpeed_(shockSpeed) {}
  // With its signs: loci make one such point per contour point.
  ClassPoint(VecMat::FixedVector<double, N> const& coords, double shockSpeed, std::string_view signs)
      : coords_(coords), shockSpeed_(shockSpeed), signs_(signs) {}

  // "# coords: DVec<N>\tshock speed: double\tviscSignsType: ViscSignsType
  // \tviscSigns: string speeds: Spectrum<2N>" and a newline.
  static void print_header(std::ostream& os);

  VecMat::FixedVector<double, N> const& coords() const { return coords_; }
  double shockSpeed() const { return shockSpeed_; }
  Spectrum const& spectrum() const { return spectrum_; }
  ViscSignsType viscSignsType() const { return viscSignsType_; }
  std::string const& signs() const { return signs_; }

  VecMat::FixedVector<double, N> coords_;
  double shockSpeed_ = 0.0;
  Spectrum spectrum_{};
  ViscSignsType viscSignsType_ = ViscSignsType::Unrecognized;
  std::string signs_ = "????";
};

template <std::size_t N>
class ClassShockPoint : public ClassPoint<2 * N> {
public:
  ClassShockPoint() = default;
  // The shock between ref and a point of a curve through ref: with Forward
  // ref is the left state, otherwise the right state. The speed, the type
  // and the signs are the point's; the point's first N eigenvalues fill the
  // first N slots whatever the sense, the others stay zero.
  ClassShockPoint(VecMat::FixedVector<double, N> const& ref, ClassPoint<N> const& point, Sense sense);

  // The left state with its eigenvalues, the speed, the type and the first
  // two sign characters.
  ClassPoint<N> leftState() const;
  // The right state with its eigenvalues, the speed, the type and the last
  // two sign characters.
  ClassPoint<N> rightState() const;
};

template <std::size_t N>
class ClassInflPoint : public ClassPoint<N + 1> {
public:
  // The state (first N coordinates) with the speed, the first N eigenvalues
  // and the type; the signs stay unset.
  ClassPoint<N> state() const;
};

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ClassPoint<N> const& p);
// Reads the items of the text form; the caller checks the stream.
template <std::size_t N>
std::istream& operator>>(std::istream& is, ClassPoint<N>& p);

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassPoint<N>>> const& lists);
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassPoint<N>>>& lists);
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassShockPoint<N>>> const& lists);
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassShockPoint<N>>>& lists);
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, std::list<std::list<ClassInflPoint<N>>> const& lists);
template <std::size_t N>
std::istream& operator>>(std::istream& is, std::list<std::list<ClassInflPoint<N>>>& lists);

void to_json(nlohmann::json& j, ClassPoint<2> const& p);
void to_json(nlohmann::json& j, ClassShockPoint<2> const& p);
void to_json(nlohmann::json& j, ClassInflPoint<2> const& p);

extern template class ClassPoint<2>;
extern template class ClassPoint<3>;
extern template class ClassPoint<4>;
extern template class ClassShockPoint<2>;
extern template class ClassInflPoint<2>;
extern template std::ostream& operator<<(std::ostream&, ClassPoint<2> const&);
extern template std::ostream& operator<<(std::ostream&, ClassPoint<3> const&);
extern template std::ostream& operator<<(std::ostream&, ClassPoint<4> const&);
extern template std::istream& operator>>(std::istream&, ClassPoint<2>&);
extern template std::istream& operator>>(std::istream&, ClassPoint<3>&);
extern template std::istream& operator>>(std::istream&, ClassPoint<4>&);
extern template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassPoint<2>>> const&);
extern template std::istream& operator>>(std::istream&, std::list<std::list<ClassPoint<2>>>&);
extern template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassShockPoint<2>>> const&);
extern template std::istream& operator>>(std::istream&, std::list<std::list<ClassShockPoint<2>>>&);
extern template std::ostream& operator<<(std::ostream&, std::list<std::list<ClassInflPoint<2>>> const&);
extern template std::istream& operator>>(std::istream&, std::list<std::list<ClassInflPoint<2>>>&);
