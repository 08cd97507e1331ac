#pragma once
// Small dense vectors and matrices whose sizes are fixed at compile time.
//
// A state of the two conservation laws is a FixedVector<double, 2>, a flux
// Jacobian a FixedMatrix<double, 2, 2>, a grid point index a
// FixedVector<unsigned long, 2>. Every object lives inline (no heap), every
// operation is a short loop the compiler unrolls. The vector arithmetic is
// always inlined: a call costs more than the few operations it would wrap,
// and in a large (unity) translation unit -O2 stops inlining once the unit
// has grown by its limit, leaving the hot two-element differences out of
// line; the matrix arithmetic is declared inline.
// Elements are value-initialised by every constructor, so default
// construction gives zero.
//
// Text form: the elements separated by one blank, in the stream's current
// format, no brackets and no newline; matrices write their rows separated by
// one newline. JSON form of a vector: {"data_": [elements]}.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <istream>
#include <ostream>
#include <span>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace VecMat {

template <class T, std::size_t N>
class FixedVector {
public:
  using value_type = T;

  FixedVector() : data_{} {}
  // Every element a copy of x.
  explicit FixedVector(T const& x) : data_{} { data_.fill(x); }
  // The first N values of s; a shorter span is a programming error.
  explicit FixedVector(std::span<T const> s) : data_{} {
    assert(s.size() >= N);
    std::copy_n(s.begin(), N, data_.begin());
  }

  // Fill assignment: every element becomes x.
  FixedVector& operator=(T const& x) {
    data_.fill(x);
    return *this;
  }

  T& operator[](std::size_t i) {
    assert(i < N);
    return data_[i];
  }
  T const& operator[](std::size_t i) const {
    assert(i < N);
    return data_[i];
  }

  static constexpr std::size_t size() { return N; }
  T* data() { return data_.data(); }
  T const* data() const { return data_.data(); }
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }

  [[gnu::always_inline]] FixedVector& operator+=(FixedVector const& v) {
    for (std::size_t i = 0; i < N; ++i) data_[i] += v.data_[i];
    return *this;
  }
  [[gnu::always_inline]] FixedVector& operator-=(FixedVector const& v) {
    for (std::size_t i = 0; i < N; ++i) data_[i] -= v.data_[i];
    return *this;
  }
  [[gnu::always_inline]] FixedVector& operator*=(T const& s) {
    for (std::size_t i = 0; i < N; ++i) data_[i] *= s;
    return *this;
  }
  [[gnu::always_inline]] FixedVector& operator/=(T const& s) {
    for (std::size_t i = 0; i < N; ++i) data_[i] /= s;
    return *this;
  }

  // Public so that the JSON form can name it; the elements in order.
  std::array<T, N> data_;
};

template <class T, std::size_t R, std::size_t C>
class FixedMatrix {
public:
  using value_type = T;

  FixedMatrix() : data_{} {}
  explicit FixedMatrix(T const& x) : data_{} { data_.fill(x); }
  // The first R*C values of s in row-major order.
  explicit FixedMatrix(std::span<T const> s) : data_{} {
    assert(s.size() >= R * C);
    std::copy_n(s.begin(), R * C, data_.begin());
  }

  FixedMatrix& operator=(T const& x) {
    data_.fill(x);
    return *this;
  }

  // Element (i, j), stored at i*C + j; only the flat position is tested.
  T& operator()(std::size_t i, std::size_t j) {
    assert(i * C + j < R * C);
    return data_[i * C + j];
  }
  T const& operator()(std::size_t i, std::size_t j) const {
    assert(i * C + j < R * C);
    return data_[i * C + j];
  }

  static constexpr std::size_t rows() { return R; }
  static constexpr std::size_t columns() { return C; }
  T* data() { return data_.data(); }
  T const* data() const { return data_.data(); }

  FixedMatrix& operator*=(T const& s) {
    for (auto& x : data_) x *= s;
    return *this;
  }
  FixedMatrix& operator+=(FixedMatrix const& m) {
    for (std::size_t k = 0; k < R * C; ++k) data_[k] += m.data_[k];
    return *this;
  }

  std::array<T, R * C> data_;
};

// The vector of the given elements in order: makeVector(0.5, 1.0) is the
// FixedVector<double, 2> (0.5, 1).
template <class T, class... Rest>
FixedVector<T, 1 + sizeof...(Rest)> makeVector(T const& first, Rest const&... rest) {
  FixedVector<T, 1 + sizeof...(Rest)> v;
  v.data_ = {first, static_cast<T>(rest)...};
  return v;
}

// ---------------------------------------------------------------------------
// Vector arithmetic
// ---------------------------------------------------------------------------
template <class T, std::size_t N>
[[gnu::always_inline]] inline FixedVector<T, N> operator+(FixedVector<T, N> const& a, FixedVector<T, N> const& b) {
  FixedVector<T, N> r(a);
  r += b;
  return r;
}

template <class T, std::size_t N>
[[gnu::always_inline]] inline FixedVector<T, N> operator-(FixedVector<T, N> const& a, FixedVector<T, N> const& b) {
  FixedVector<T, N> r(a);
  r -= b;
  return r;
}

template <class T, std::size_t N>
[[gnu::always_inline]] inline FixedVector<T, N> operator*(std::type_identity_t<T> const& s, FixedVector<T, N> const& v) {
  FixedVector<T, N> r(v);
  r *= s;
  return r;
}

// Dot product, summed with rising index.
template <class T, std::size_t N>
[[gnu::always_inline]] inline T operator*(FixedVector<T, N> const& a, FixedVector<T, N> const& b) {
  T r = a[0] * b[0];
  for (std::size_t i = 1; i < N; ++i) r += a[i] * b[i];
  return r;
}

template <class T, std::size_t N>
[[gnu::always_inline]] inline T sqr_norm(FixedVector<T, N> const& v) {
  T r = v[0] * v[0];
  for (std::size_t i = 1; i < N; ++i) r += v[i] * v[i];
  return r;
}

template <class T, std::size_t N>
[[gnu::always_inline]] inline T norm(FixedVector<T, N> const& v) {
  using std::sqrt;
  return sqrt(sqr_norm(v));
}

// Exact elementwise equality (a NaN element makes it false).
template <class T, std::size_t N>
[[gnu::always_inline]] inline bool operator==(FixedVector<T, N> const& a, FixedVector<T, N> const& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

// out = p + t*d: with d = b - a and p = a, the point of the segment from a to
// b at parameter t.
template <class T, std::size_t N>
[[gnu::always_inline]] inline void linePoint(FixedVector<T, N> const& d, FixedVector<T, N> const& p,
                                             FixedVector<T, N>& out, std::type_identity_t<T> const& t) {
  for (std::size_t i = 0; i < N; ++i) out[i] = p[i] + t * d[i];
}

// ---------------------------------------------------------------------------
// Matrix arithmetic
// ---------------------------------------------------------------------------
template <class T, std::size_t R, std::size_t C>
inline FixedMatrix<T, R, C> operator*(std::type_identity_t<T> const& s, FixedMatrix<T, R, C> const& m) {
  FixedMatrix<T, R, C> r(m);
  r *= s;
  return r;
}

template <class T, std::size_t R, std::size_t C>
inline FixedMatrix<T, R, C> operator+(FixedMatrix<T, R, C> const& a, FixedMatrix<T, R, C> const& b) {
  FixedMatrix<T, R, C> r;
  r += a;
  r += b;
  return r;
}

template <class T, std::size_t R, std::size_t C>
inline FixedVector<T, R> operator*(FixedMatrix<T, R, C> const& m, FixedVector<T, C> const& v) {
  FixedVector<T, R> r;
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j) r[i] = m(i, j) * v[j] + r[i];
  return r;
}

template <class T, std::size_t R, std::size_t C>
inline FixedVector<T, C> operator*(FixedVector<T, R> const& v, FixedMatrix<T, R, C> const& m) {
  FixedVector<T, C> r;
  for (std::size_t i = 0; i < C; ++i)
    for (std::size_t j = 0; j < R; ++j) r[i] += v[j] * m(j, i);
  return r;
}

template <class T, std::size_t R, std::size_t K, std::size_t C>
inline FixedMatrix<T, R, C> operator*(FixedMatrix<T, R, K> const& a, FixedMatrix<T, K, C> const& b) {
  FixedMatrix<T, R, C> r;
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j)
      for (std::size_t k = 0; k < K; ++k) r(i, j) = a(i, k) * b(k, j) + r(i, j);
  return r;
}

// ---------------------------------------------------------------------------
// Text form
// ---------------------------------------------------------------------------
template <class T, std::size_t N>
std::ostream& operator<<(std::ostream& os, FixedVector<T, N> const& v) {
  os << v[0];
  for (std::size_t i = 1; i < N; ++i) os << ' ' << v[i];
  return os;
}

// N formatted extractions; a failure leaves the stream failed, the failing
// element with what the standard extraction stores and the later ones as
// they were.
template <class T, std::size_t N>
std::istream& operator>>(std::istream& is, FixedVector<T, N>& v) {
  for (std::size_t i = 0; i < N; ++i) is >> v[i];
  return is;
}

template <class T, std::size_t R, std::size_t C>
std::ostream& operator<<(std::ostream& os, FixedMatrix<T, R, C> const& m) {
  for (std::size_t i = 0; i < R; ++i) {
    if (i > 0) os << '\n';
    os << m(i, 0);
    for (std::size_t j = 1; j < C; ++j) os << ' ' << m(i, j);
  }
  return os;
}

// ---------------------------------------------------------------------------
// JSON form (defined for the instances in FixedVector.cpp)
// ---------------------------------------------------------------------------
template <class T, std::size_t N>
void to_json(nlohmann::json& j, FixedVector<T, N> const& v);

// Reads "data_" (bounds-tested) as an array of at least two numbers; the
// JSON library's exceptions pass to the caller, elements already read stay.
void from_json(nlohmann::json const& j, FixedVector<double, 2>& v);

// The text forms of the instances in common use are compiled once.
extern template std::ostream& operator<<(std::ostream&, FixedVector<double, 1> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<double, 2> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<double, 3> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<double, 4> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<double, 5> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 2> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 3> const&);
extern template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 4> const&);
extern template std::istream& operator>>(std::istream&, FixedVector<double, 2>&);
extern template std::istream& operator>>(std::istream&, FixedVector<double, 3>&);
extern template std::istream& operator>>(std::istream&, FixedVector<double, 4>&);
extern template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 2>&);
extern template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 3>&);
extern template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 4>&);
extern template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 2, 2> const&);
extern template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 2, 4> const&);
extern template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 3, 8> const&);
extern template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 4, 16> const&);

extern template void to_json(nlohmann::json&, FixedVector<double, 1> const&);
extern template void to_json(nlohmann::json&, FixedVector<double, 2> const&);
extern template void to_json(nlohmann::json&, FixedVector<double, 3> const&);
extern template void to_json(nlohmann::json&, FixedVector<double, 4> const&);
extern template void to_json(nlohmann::json&, FixedVector<double, 5> const&);
extern template void to_json(nlohmann::json&, FixedVector<unsigned long, 2> const&);
extern template void to_json(nlohmann::json&, FixedVector<unsigned long, 3> const&);
extern template void to_json(nlohmann::json&, FixedVector<unsigned long, 4> const&);

}  // namespace VecMat

// The names under which the grid code knows point indices and node values.
template <std::size_t N>
using UVec = VecMat::FixedVector<std::size_t, N>;
template <std::size_t M>
using DVec = VecMat::FixedVector<double, M>;
