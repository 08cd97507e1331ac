#include "JSONNumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

namespace dtoa = nlohmann::detail::dtoa_impl;

// ceil(2^64 / 10^n) for n = 1 .. 9. For a 32-bit p the upper 64 bits of
// p ceil(2^64 / 10^n) are p / 10^n exactly: the product exceeds p / 10^n by
// less than p / 2^64 < 2^-32, while the fraction of p / 10^n is at most
// 1 - 10^-n < 1 - 2^-30, so the integer part is that of p / 10^n.
struct Reciprocals {
  std::uint64_t of[10];
  constexpr Reciprocals() : of{} {
    std::uint64_t p = 1;
    for (int n = 1; n < 10; ++n) {
      p *= 10;
      of[n] = ~std::uint64_t{0} / p + 1;
    }
  }
};
constexpr Reciprocals tens;

// p / 10^n for n = 0 .. 9.
inline std::uint32_t quotient(std::uint32_t p, int n) {
  if (n == 0) return p;
  return static_cast<std::uint32_t>((static_cast<unsigned __int128>(p) * tens.of[n]) >> 64);
}

// "00" "01" ... "99": two digits of each number below 100.
struct TwoDigits {
  char of[200];
  constexpr TwoDigits() : of{} {
    for (int k = 0; k < 100; ++k) {
      of[2 * k] = static_cast<char>('0' + k / 10);
      of[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
  }
};
constexpr TwoDigits pairs;

// 10^n modulo 2^64 for n = 0 .. 63.
struct PowersOfTen {
  std::uint64_t of[64];
  constexpr PowersOfTen() : of{} {
    std::uint64_t p = 1;
    for (int n = 0; n < 64; ++n) {
      of[n] = p;
      p *= 10;
    }
  }
};
constexpr PowersOfTen powersOfTen;

// The n decimal digits of p (10^(n-1) <= p < 10^n, or p = 0 and n = 1) at
// out, two at a time from the last.
inline void writeDigits(char* out, std::uint32_t p, int n) {
  char* at = out + n;
  while (p >= 100) {
    const std::uint32_t q = p / 100;
    at -= 2;
    std::memcpy(at, pairs.of + 2 * (p - 100 * q), 2);
    p = q;
  }
  if (p >= 10) {
    at -= 2;
    std::memcpy(at, pairs.of + 2 * p, 2);
  } else {
    *--at = static_cast<char>('0' + p);
  }
}

// The library's digit generation (Grisu2, digits of M+ until the rest lies
// within M+ - M-, then rounded towards w), with the quotients of its first
// loop taken from the reciprocals above.
void digits(char* buffer, int& length, int& decimalExponent, dtoa::diyfp M_minus, dtoa::diyfp w,
            dtoa::diyfp M_plus) {
  std::uint64_t delta = dtoa::diyfp::sub(M_plus, M_minus).f;
  std::uint64_t dist = dtoa::diyfp::sub(M_plus, w).f;
  const dtoa::diyfp one(std::uint64_t{1} << -M_plus.e, M_plus.e);
  auto p1 = static_cast<std::uint32_t>(M_plus.f >> -one.e);
  std::uint64_t p2 = M_plus.f & (one.f - 1);
  std::uint32_t pow10{};
  int n = dtoa::find_largest_pow10(p1, pow10);
  if (p2 > delta) {
    // Every rest of the first loop is at least p2, so none lies within
    // delta: the loop would write all digits of p1 and go on to the
    // fraction. They are written at once.
    writeDigits(buffer + length, p1, n);
    length += n;
    n = 0;
  }
  while (n > 0) {
    // pow10 = 10^(n - 1)
    const std::uint32_t d = quotient(p1, n - 1);
    const std::uint32_t r = p1 - d * pow10;
    buffer[length++] = static_cast<char>('0' + d);
    p1 = r;
    n--;
    const std::uint64_t rest = (std::uint64_t{p1} << -one.e) + p2;
    if (rest <= delta) {
      decimalExponent += n;
      const std::uint64_t ten_n = std::uint64_t{pow10} << -one.e;
      dtoa::grisu2_round(buffer, length, dist, delta, rest, ten_n);
      return;
    }
    pow10 /= 10;
  }
  // The fraction, a digit at a time until the rest lies within delta. The
  // library scales dist by ten at each digit; it is scaled once here by
  // 10^m, the same product modulo 2^64.
  char* at = buffer + length;
  char* const first = at;
  const int shift = -one.e;
  const std::uint64_t mask = one.f - 1;
  do {
    p2 *= 10;
    *at++ = static_cast<char>('0' + (p2 >> shift));
    p2 &= mask;
    delta *= 10;
  } while (p2 > delta);
  const int m = static_cast<int>(at - first);
  length += m;
  // 10^m has the factor 2^m: 0 modulo 2^64 from m = 64 on.
  dist *= m < 64 ? powersOfTen.of[m] : 0;
  decimalExponent -= m;
  dtoa::grisu2_round(buffer, length, dist, delta, p2, one.f);
}

// x shifted left until its top bit is set (the library shifts a bit at a
// time).
inline dtoa::diyfp normalize(dtoa::diyfp x) {
  const int shift = __builtin_clzll(x.f);
  return {x.f << shift, x.e - shift};
}

// The upper 64 bits of x y, rounded half up: the library's product, which
// adds 2^63 to the 128-bit product through its 32-bit pieces.
inline dtoa::diyfp multiply(dtoa::diyfp x, dtoa::diyfp y) {
  const unsigned __int128 p = static_cast<unsigned __int128>(x.f) * y.f + (static_cast<unsigned __int128>(1) << 63);
  return {static_cast<std::uint64_t>(p >> 64), x.e + y.e + 64};
}

// The library's Grisu2 with the pieces above: value (finite, positive) =
// digits * 10^decimalExponent. v and its neighbours' midpoints m-, m+ as
// exact binary numbers, scaled by a cached power of ten into the range of
// the digit generation.
void grisu2(char* buffer, int& length, int& decimalExponent, double value) {
  constexpr int precision = std::numeric_limits<double>::digits;  // 53
  constexpr int bias = std::numeric_limits<double>::max_exponent - 1 + (precision - 1);
  constexpr std::uint64_t hidden = std::uint64_t{1} << (precision - 1);
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint64_t E = bits >> (precision - 1), F = bits & (hidden - 1);
  const dtoa::diyfp v = E == 0 ? dtoa::diyfp(F, 1 - bias) : dtoa::diyfp(F + hidden, static_cast<int>(E) - bias);
  // The lower neighbour is nearer when v is a power of two (but the least
  // normal one).
  const bool lowerCloser = F == 0 && E > 1;
  const dtoa::diyfp plus = normalize(dtoa::diyfp(2 * v.f + 1, v.e - 1));
  const dtoa::diyfp minusRaw = lowerCloser ? dtoa::diyfp(4 * v.f - 1, v.e - 2) : dtoa::diyfp(2 * v.f - 1, v.e - 1);
  const dtoa::diyfp minus(minusRaw.f << (minusRaw.e - plus.e), plus.e);
  const dtoa::cached_power cached = dtoa::get_cached_power_for_binary_exponent(plus.e);
  const dtoa::diyfp c_minus_k(cached.f, cached.e);
  const dtoa::diyfp w = multiply(normalize(v), c_minus_k);
  const dtoa::diyfp w_minus = multiply(minus, c_minus_k);
  const dtoa::diyfp w_plus = multiply(plus, c_minus_k);
  const dtoa::diyfp M_minus(w_minus.f + 1, w_minus.e);
  const dtoa::diyfp M_plus(w_plus.f - 1, w_plus.e);
  decimalExponent = -cached.k;
  digits(buffer, length, decimalExponent, M_minus, w, M_plus);
}

}  // namespace

char* jsonNumber(char* at, double x) {
  if (std::signbit(x)) {
    x = -x;
    *at++ = '-';
  }
  if (x == 0.0) {
    *at++ = '0';
    *at++ = '.';
    *at++ = '0';
    return at;
  }
  // The digits (at most 17) are made in a buffer of their own and laid out
  // in `text` with copies of fixed length, which the compiler turns into a
  // few moves; the library moves them in place with calls of variable
  // length. Bytes past a number's end are scratch.
  char digits[32] = {};
  int length = 0, decimalExponent = 0;
  grisu2(digits, length, decimalExponent, x);
  const int k = length;
  const int n = length + decimalExponent;  // the decimal point after n digits
  char text[48];
  char* end;
  if (-4 < n && n <= 0) {
    // 0.[000]digits
    std::memcpy(text, "0.000", 5);
    std::memcpy(text + 2 - n, digits, 24);
    end = text + 2 - n + k;
  } else if (0 < n && n < k && n <= 15) {
    // dig.its
    std::memcpy(text, digits, 16);
    text[n] = '.';
    std::memcpy(text + n + 1, digits + n, 16);
    end = text + k + 1;
  } else {
    // Integers and the exponent form, as the library lays them out.
    std::memcpy(text, digits, 32);
    end = dtoa::format_buffer(text, length, decimalExponent, -4, std::numeric_limits<double>::digits10);
  }
  // The longest text, "1.2345678901234567e+308", has 23 characters.
  std::memcpy(at, text, 24);
  return at + (end - text);
}
