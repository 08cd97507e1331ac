#pragma once
// Jets in the two saturations (sw, so): a value with, up to the jet's order,
// its gradient and Hessian, carried exactly through sums, products and
// quotients. The three-phase flux is built from the mobilities with these
// rules, so its first and second derivatives are exact and no expression is
// differentiated by hand twice.
//
// The order says what is carried: 0 the value alone, 1 also the gradient,
// 2 also the Hessian. Each rule computes the value from values only and the
// gradient from values and gradients only, so a jet of lower order gives
// bit for bit the same value (and gradient) as one of higher order; it only
// leaves out the work on what was not asked for.
//
// The number type T is double, or a vector of doubles (a GCC vector type,
// ThreePhasePair) that carries the jets of several states at once, lane by
// lane: every operation on a vector does on each lane what it does on a
// double, so each lane has the bits of the jet of its state alone.
#include <array>

template <int Order, class T = double>
struct ThreePhaseJetOf {
  static_assert(Order >= 0 && Order <= 2);
  static constexpr int order = Order;
  T v{};
  std::array<T, (Order >= 1 ? 2 : 0)> g{};                                // dv/dU_j
  std::array<std::array<T, 2>, (Order >= 2 ? 2 : 0)> h{};                 // d2v/dU_j dU_k

  static ThreePhaseJetOf constant(double c) {
    ThreePhaseJetOf r;
    if constexpr (sizeof(T) == sizeof(double))
      r.v = c;
    else
      for (unsigned i = 0; i < sizeof(T) / sizeof(double); ++i) r.v[i] = c;
    return r;
  }
};

// Two doubles in one register: the jets of two states at once (the
// quotients of both lanes in one division instruction).
using ThreePhasePair = double __attribute__((vector_size(2 * sizeof(double))));

// The jet of full order, which the flux derivatives of every order come from.
using ThreePhaseJet = ThreePhaseJetOf<2>;

template <int O, class T>
inline ThreePhaseJetOf<O, T> operator+(ThreePhaseJetOf<O, T> a, ThreePhaseJetOf<O, T> const& b) {
  a.v += b.v;
  if constexpr (O >= 1)
    for (int j = 0; j < 2; ++j) {
      a.g[j] += b.g[j];
      if constexpr (O >= 2)
        for (int k = 0; k < 2; ++k) a.h[j][k] += b.h[j][k];
    }
  return a;
}

template <int O, class T>
inline ThreePhaseJetOf<O, T> operator*(double s, ThreePhaseJetOf<O, T> a) {
  a.v *= s;
  if constexpr (O >= 1)
    for (int j = 0; j < 2; ++j) {
      a.g[j] *= s;
      if constexpr (O >= 2)
        for (int k = 0; k < 2; ++k) a.h[j][k] *= s;
    }
  return a;
}

template <int O, class T>
inline ThreePhaseJetOf<O, T> operator-(ThreePhaseJetOf<O, T> const& a, ThreePhaseJetOf<O, T> const& b) {
  return a + (-1.0) * b;
}

// (ab)'' = a'' b + a' b'^T + b' a'^T + a b''.
template <int O, class T>
inline ThreePhaseJetOf<O, T> operator*(ThreePhaseJetOf<O, T> const& a, ThreePhaseJetOf<O, T> const& b) {
  ThreePhaseJetOf<O, T> r;
  r.v = a.v * b.v;
  if constexpr (O >= 1)
    for (int j = 0; j < 2; ++j) {
      r.g[j] = a.g[j] * b.v + a.v * b.g[j];
      if constexpr (O >= 2)
        for (int k = 0; k < 2; ++k)
          r.h[j][k] = a.h[j][k] * b.v + a.g[j] * b.g[k] + b.g[j] * a.g[k] + a.v * b.h[j][k];
    }
  return r;
}

// q = a/b from a = q b: q' = (a' - q b')/b, q'' = (a'' - q b'' - q' b'^T - b' q'^T)/b.
template <int O, class T>
inline ThreePhaseJetOf<O, T> operator/(ThreePhaseJetOf<O, T> const& a, ThreePhaseJetOf<O, T> const& b) {
  ThreePhaseJetOf<O, T> r;
  r.v = a.v / b.v;
  if constexpr (O >= 1)
    for (int j = 0; j < 2; ++j) r.g[j] = (a.g[j] - r.v * b.g[j]) / b.v;
  if constexpr (O >= 2)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k)
        r.h[j][k] = (a.h[j][k] - r.v * b.h[j][k] - r.g[j] * b.g[k] - b.g[j] * r.g[k]) / b.v;
  return r;
}

// The water and oil fluxes of three-phase flow from the phase mobilities:
//   Fw = fw (vel + (grw - gro) lo + (grw - grg) lg),
//   Fo = fo (vel + (gro - grw) lw + (gro - grg) lg),
// with fw = lw/l, fo = lo/l, l = lw + lo + lg.
template <int O, class T>
[[gnu::always_inline]] inline void threePhaseFlux(ThreePhaseJetOf<O, T> const& lw, ThreePhaseJetOf<O, T> const& lo,
                           ThreePhaseJetOf<O, T> const& lg, double vel, double grw, double gro, double grg,
                           ThreePhaseJetOf<O, T>& Fw, ThreePhaseJetOf<O, T>& Fo) {
  using J = ThreePhaseJetOf<O, T>;
  J const l = lw + lo + lg;
  J const fw = lw / l;
  J const fo = lo / l;
  Fw = fw * (J::constant(vel) + (grw - gro) * lo + (grw - grg) * lg);
  Fo = fo * (J::constant(vel) + (gro - grw) * lw + (gro - grg) * lg);
}
