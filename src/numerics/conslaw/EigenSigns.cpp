/*
 * Turns the eigenvalues on the two sides of a shock into a string of four signs and that string
 * into a shock type. Eigenvalues come from an EigenvaluesExpression, may have their near-zero real
 * parts set to exact zero by massage, and then give two characters a side, left state first. The
 * type is looked up in a table indexed by the four signs, with separate entries for a shock at the
 * reference state. Whether a '0' appears depends on massage having run, since the signs are taken
 * by exact comparison.
 */
#include "numerics/conslaw/EigenSigns.h"

#include <array>
#include <cmath>
#include <iterator>
#include <iostream>
#include <string_view>
#include <utility>

#include "numerics/conslaw/EigenvaluesExpression.h"
#include "helia/ErrorLines.h"

template <std::size_t N>
void jacobianEigenvalues(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U,
                         std::array<Eigenvalue, N>& evs) {
  // The expression is local to the call and is set up before get; the Identity type is used here
  // whatever viscosity matrix type the law has stored.
  EigenvaluesExpression<N> const expr(law);
  expr.setUp(ViscosityMatrixType::Identity);
  expr.get(U, evs);
}

template <std::size_t N>
void viscEigenvalues(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U0,
                     VecMat::FixedVector<double, N> const& U1, std::array<Eigenvalue, N>& evs0,
                     std::array<Eigenvalue, N>& evs1, double& s) {
  EigenvaluesExpression<N> const expr(law);
  // Reads the law's current type on each call, so a changed setting takes effect with the next
  // call.
  expr.setUp(law.viscosityMatrixType());
  expr.get(U0, evs0, U1, evs1, s);
}

// Adds massage on both sides to the overload above, so signs taken from these results can show a
// sonic '0' despite rounding.
template <std::size_t N>
void viscEigenvalues(ConsLaw<N> const& law, Scales<N> const& scales, VecMat::FixedVector<double, N> const& U0,
                     VecMat::FixedVector<double, N> const& U1, std::array<Eigenvalue, N>& evs0,
                     std::array<Eigenvalue, N>& evs1, double& s) {
  viscEigenvalues(law, U0, U1, evs0, evs1, s);
  massage(scales, evs0);
  massage(scales, evs1);
}

template <std::size_t N>
void massage(Scales<N> const& scales, std::array<Eigenvalue, N>& evs) {
  // The tolerance is relative to the speed scale and includes its bound: with scale 2 and relative
  // tolerance 1e-6, a real part of -1.5e-6 becomes 0 while 3e-6 stays. Imaginary parts are not
  // touched, so a complex pair remains complex.
  double const tol = scales.speedScale_ * scales.zeroSpeedReltol_;
  for (Eigenvalue& ev : evs)
    if (std::fabs(ev.real) <= tol) ev.real = 0.0;
}

// Negative zero compares equal to zero and gives '0'. A NaN fails both tests and gives '-'.
char singleSign(double x) {
  if (x == 0.0) return '0';
  if (x > 0.0) return '+';
  return '-';
}

namespace {
// The two characters of one side into `out`.
template <std::size_t N>
char* putSide(std::array<Eigenvalue, N> const& evs, char* out) {
  *out++ = singleSign(evs[0].real);
  // A NaN imaginary part counts as complex.
  *out++ = !(evs[0].imag == 0.0) ? '.' : singleSign(evs[1].real);
  // Returning the advanced pointer lets a second call write the other side right behind this one.
  // For a complex pair the first character is the sign of the shared real part and the second is
  // '.', so -1 ± 2i gives "-.".
  return out;
}
}  // namespace

template <std::size_t N>
std::string signsOnSide(std::array<Eigenvalue, N> const& evs) {
  char side[2];
  putSide(evs, side);
  return std::string(side, 2);
}

template <std::size_t N>
void writeEigenSigns(std::array<Eigenvalue, N> const& evsA, std::array<Eigenvalue, N> const& evsB, Sense const& sense,
                     char (&out)[4]) {
  bool const forward = sense == Sense::Forward;
  // The inner call runs first and fills the left half. With Forward A is the left state; otherwise
  // B is, so A = (+, +) and B = (-, +) give "-+++".
  putSide(forward ? evsB : evsA, putSide(forward ? evsA : evsB, out));
}

template <std::size_t N>
std::string eigenSigns(std::array<Eigenvalue, N> const& evsA, std::array<Eigenvalue, N> const& evsB,
                       Sense const& sense) {
  char signs[4];
  writeEigenSigns(evsA, evsB, sense, signs);
  // The buffer has no terminating null, so the length must be passed.
  return std::string(signs, 4);
}

template <std::size_t N>
std::string eigenSigns(std::array<Eigenvalue, N> const& evsL, std::array<Eigenvalue, N> const& evsR) {
  char signs[4];
  putSide(evsR, putSide(evsL, signs));
  return std::string(signs, 4);
}

template <std::size_t N>
std::string eigenSigns(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U0,
                       VecMat::FixedVector<double, N> const& U1, Sense const& sense) {
  std::array<Eigenvalue, N> evs0, evs1;
  double s = 0.0;
  // This overload leaves out massage, so an eigenvalue that is zero up to rounding shows as '+' or
  // '-'.
  viscEigenvalues(law, U0, U1, evs0, evs1, s);
  return eigenSigns(evs0, evs1, sense);
}

namespace {

// The sign strings of the shock types, by type value.
struct SignsRow {
  std::string_view signs;
  // Cast directly to ViscSignsType, so these numbers must agree with the values of that
  // enumeration.
  int type;
};

// Several strings may share a type, as "++-." and "+.--" both give 14. Every row must consist of
// four characters out of '+', '-', '0' and '.', because the index built below uses its code
// without checking for -1.
constexpr SignsRow SHOCK_TYPES[] = {
    {"++-+", 8},  {"-+--", 9},  {"+.-+", 10}, {"-+-.", 11}, {"-+-+", 12}, {"++--", 13}, {"+.--", 14},
    {"++-.", 14}, {"+.-.", 14}, {"----", 15}, {"++++", 16}, {"-.--", 17}, {"---.", 17}, {"-.-.", 17},
    {"+.++", 18}, {"+++.", 18}, {"+.+.", 18}, {"-+++", 19}, {"---+", 20}, {"-++.", 21}, {"-.-+", 22},
    {"--++", 23}, {"-.++", 24}, {"--+.", 24}, {"-.+.", 24}, {"0+++", 25}, {"0++.", 25}, {"0+-+", 26},
    {"0.-+", 26}, {"0+--", 27}, {"0+-.", 27}, {"-0++", 28}, {"-0+.", 28}, {"-0-+", 29}, {"-0--", 30},
    {"-0-.", 30}, {"++0+", 31}, {"+.0+", 31}, {"-+0+", 32}, {"--0+", 33}, {"-.0+", 33}, {"++-0", 34},
    {"+.-0", 34}, {"-+-0", 35}, {"-+0.", 35}, {"---0", 36}, {"-.-0", 36}, {"0+0+", 37}, {"0+-0", 38},
    {"-00+", 39}, {"-0-0", 40}, {"000+", 41}, {"0+00", 42}, {"00-0", 43}, {"-000", 44}, {"++00", 45},
    {"+.00", 45}, {"-+00", 46}, {"--00", 47}, {"-.00", 47}, {"00++", 48}, {"00+.", 48}, {"00-+", 49},
    {"00--", 50}, {"00-.", 50}, {"0000", 51},
};

// A weak shock at the reference state: sonic in its own family.
constexpr SignsRow REF_STATE_TYPES[] = {
    {"0+0+", 1},
    {"+.+.", 3},
    {"-0-0", 2},
    {"-.-.", 4},
};

}  // namespace

namespace {

// The two bits of each sign character, 4 (no sign) for any other: one
// table look-up per character, for a call per point of a locus.
struct SignDigits {
  std::array<unsigned char, 256> of;
  constexpr SignDigits() : of{} {
    // The value 4 sets a third bit that no sign uses, so one OR over four digits reveals any
    // unknown character.
    for (auto& d : of) d = 4;
    of[static_cast<unsigned char>('+')] = 0;
    of[static_cast<unsigned char>('-')] = 1;
    of[static_cast<unsigned char>('0')] = 2;
    of[static_cast<unsigned char>('.')] = 3;
  }
};
constexpr SignDigits signDigits{};

// The types by the code of their four signs (two bits a sign, '+', '-', '0',
// '.'), the first row of each table first; -1 where no row has the signs.
// The reference-state rows come first in the reference-state table.
struct SignsIndex {
  // Four signs of two bits each make 256 codes, from 0 for "++++" to 255 for "....".
  std::array<int, 256> shock, refState;
  static int code(std::string_view signs) {
    if (signs.size() != 4) return -1;
    unsigned const d0 = signDigits.of[static_cast<unsigned char>(signs[0])],
                   d1 = signDigits.of[static_cast<unsigned char>(signs[1])],
                   d2 = signDigits.of[static_cast<unsigned char>(signs[2])],
                   d3 = signDigits.of[static_cast<unsigned char>(signs[3])];
    if ((d0 | d1 | d2 | d3) & 4) return -1;
    // For example "-+-0" has the digits 1, 0, 1, 2 and the code 64 + 0 + 4 + 2 = 70, where the
    // shock table holds type 35.
    return static_cast<int>(64 * d0 + 16 * d1 + 4 * d2 + d3);
  }
  SignsIndex() {
    shock.fill(-1);
    for (SignsRow const& row : SHOCK_TYPES)
      if (int const c = code(row.signs); shock[static_cast<std::size_t>(c)] < 0)
        shock[static_cast<std::size_t>(c)] = row.type;
    // Starting from a copy leaves the ordinary types in place for strings without a
    // reference-state row. The rows then overwrite their entries, from last to first so that the
    // first would win on a duplicate: "0+0+" is 37 in shock but 1 in refState.
    refState = shock;
    for (auto r = std::size(REF_STATE_TYPES); r-- > 0;)
      refState[static_cast<std::size_t>(code(REF_STATE_TYPES[r].signs))] = REF_STATE_TYPES[r].type;
  }
};

}  // namespace

ViscSignsType viscSignsToViscSignsType(std::string_view signs, bool isRefState) {
  // The common case, four known signs, by table; the rest as below.
  static SignsIndex const index;
  if (int const c = SignsIndex::code(signs); c >= 0) {
    int const type = (isRefState ? index.refState : index.shock)[static_cast<std::size_t>(c)];
    if (type >= 0) return static_cast<ViscSignsType>(type);
  }
  // The default signs of a ClassPoint end here, since '?' has no digit, and they give Not_Set
  // without a warning. Four known signs that no row lists, such as "+-++", go on to the warning
  // below.
  if (signs == "????") return ViscSignsType::Not_Set;
  if (isRefState)
    for (SignsRow const& row : REF_STATE_TYPES)
      if (signs == row.signs) return static_cast<ViscSignsType>(row.type);
  for (SignsRow const& row : SHOCK_TYPES)
    if (signs == row.signs) return static_cast<ViscSignsType>(row.type);
  ErrorLines::warning("viscSignsToViscSignsType(): unrecognized signs: '", signs, "'\n");
  return ViscSignsType::Unrecognized;
}

// The templates are defined in this source, so another dimension needs its own instances here.
template void jacobianEigenvalues<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                     std::array<Eigenvalue, 2>&);
template void viscEigenvalues<2>(ConsLaw<2> const&, Scales<2> const&, VecMat::FixedVector<double, 2> const&,
                                 VecMat::FixedVector<double, 2> const&, std::array<Eigenvalue, 2>&,
                                 std::array<Eigenvalue, 2>&, double&);
template void viscEigenvalues<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                 VecMat::FixedVector<double, 2> const&, std::array<Eigenvalue, 2>&,
                                 std::array<Eigenvalue, 2>&, double&);
template void massage<2>(Scales<2> const&, std::array<Eigenvalue, 2>&);
template std::string signsOnSide<2>(std::array<Eigenvalue, 2> const&);
template std::string eigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&,
                                   Sense const&);
template std::string eigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&);
template void writeEigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&, Sense const&,
                                 char (&)[4]);
template std::string eigenSigns<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                   VecMat::FixedVector<double, 2> const&, Sense const&);
