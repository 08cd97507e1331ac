#pragma once
// Second-order jets in the two saturations (sw, so): a value with its
// gradient and Hessian, carried exactly through sums, products and
// quotients. The three-phase flux is built from the mobilities with these
// rules, so its first and second derivatives are exact and no expression is
// differentiated by hand twice.
#include <array>

struct ThreePhaseJet {
  double v = 0.0;
  std::array<double, 2> g{};                 // dv/dU_j
  std::array<std::array<double, 2>, 2> h{};  // d2v/dU_j dU_k

  static ThreePhaseJet constant(double c) {
    ThreePhaseJet r;
    r.v = c;
    return r;
  }
};

inline ThreePhaseJet operator+(ThreePhaseJet a, ThreePhaseJet const& b) {
  a.v += b.v;
  for (int j = 0; j < 2; ++j) {
    a.g[j] += b.g[j];
    for (int k = 0; k < 2; ++k) a.h[j][k] += b.h[j][k];
  }
  return a;
}

inline ThreePhaseJet operator*(double s, ThreePhaseJet a);

inline ThreePhaseJet operator-(ThreePhaseJet const& a, ThreePhaseJet const& b) { return a + (-1.0) * b; }

inline ThreePhaseJet operator*(double s, ThreePhaseJet a) {
  a.v *= s;
  for (int j = 0; j < 2; ++j) {
    a.g[j] *= s;
    for (int k = 0; k < 2; ++k) a.h[j][k] *= s;
  }
  return a;
}

// (ab)'' = a'' b + a' b'^T + b' a'^T + a b''.
inline ThreePhaseJet operator*(ThreePhaseJet const& a, ThreePhaseJet const& b) {
  ThreePhaseJet r;
  r.v = a.v * b.v;
  for (int j = 0; j < 2; ++j) {
    r.g[j] = a.g[j] * b.v + a.v * b.g[j];
    for (int k = 0; k < 2; ++k)
      r.h[j][k] = a.h[j][k] * b.v + a.g[j] * b.g[k] + b.g[j] * a.g[k] + a.v * b.h[j][k];
  }
  return r;
}

// q = a/b from a = q b: q' = (a' - q b')/b, q'' = (a'' - q b'' - q' b'^T - b' q'^T)/b.
inline ThreePhaseJet operator/(ThreePhaseJet const& a, ThreePhaseJet const& b) {
  ThreePhaseJet r;
  r.v = a.v / b.v;
  for (int j = 0; j < 2; ++j) r.g[j] = (a.g[j] - r.v * b.g[j]) / b.v;
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 2; ++k)
      r.h[j][k] = (a.h[j][k] - r.v * b.h[j][k] - r.g[j] * b.g[k] - b.g[j] * r.g[k]) / b.v;
  return r;
}

// The water and oil fluxes of three-phase flow from the phase mobilities:
//   Fw = fw (vel + (grw - gro) lo + (grw - grg) lg),
//   Fo = fo (vel + (gro - grw) lw + (gro - grg) lg),
// with fw = lw/l, fo = lo/l, l = lw + lo + lg.
inline void threePhaseFlux(ThreePhaseJet const& lw, ThreePhaseJet const& lo, ThreePhaseJet const& lg, double vel,
                           double grw, double gro, double grg, ThreePhaseJet& Fw, ThreePhaseJet& Fo) {
  ThreePhaseJet const l = lw + lo + lg;
  ThreePhaseJet const fw = lw / l;
  ThreePhaseJet const fo = lo / l;
  Fw = fw * (ThreePhaseJet::constant(vel) + (grw - gro) * lo + (grw - grg) * lg);
  Fo = fo * (ThreePhaseJet::constant(vel) + (gro - grw) * lw + (gro - grg) * lg);
}
