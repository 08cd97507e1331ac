#pragma once
// The three-phase law without gravity and connate saturations, written
// again for the tests so that shocks and profiles can be judged without the
// code under test: the flux F(U) = (lw/l, lo/l) of quadratic relative
// permeabilities (kr = s^2, zero for a negative saturation) over the phase
// viscosities, l = lw + lo + lg, with the accumulation G(U) = U and the
// identity viscosity; its Jacobian by central differences, its
// characteristic speeds, the shock speed of two states, the Lax
// inequalities, and the viscous profile of a shock found by integrating
// B U' = F(U) - F(U-) - s (U - U-) with a plain fourth-order Runge-Kutta loop.
#include <algorithm>
#include <array>
#include <cmath>

namespace independent_three_phase {

struct State {
  State() = default;
  State(double a, double b) : v{a, b} {}
  double& operator[](int i) { return v[i]; }
  double operator[](int i) const { return v[i]; }
  double v[2] = {0, 0};
};

inline State operator-(State a, State const& b) { return {a[0] - b[0], a[1] - b[1]}; }
inline State operator+(State a, State const& b) { return {a[0] + b[0], a[1] + b[1]}; }
inline State operator*(double k, State a) { return {k * a[0], k * a[1]}; }
inline double dot(State const& a, State const& b) { return a[0] * b[0] + a[1] * b[1]; }
inline double length(State const& a) { return std::sqrt(dot(a, a)); }

struct Law {
  double muw = 1.0 / 3.0;
  double muo = 1.0 / 3.0;
  double mug = 1.0 / 3.0;

  State flux(State const& U) const {
    auto const kr = [](double s) { return s > 0 ? s * s : 0.0; };
    double const lw = kr(U[0]) / muw, lo = kr(U[1]) / muo, lg = kr(1 - U[0] - U[1]) / mug;
    double const l = lw + lo + lg;
    return {lw / l, lo / l};
  }
  // J(i, j) = dF_i/dU_j, rows first.
  std::array<State, 2> jacobian(State const& U) const {
    double const h = 1e-6;
    std::array<State, 2> J{};
    for (int j = 0; j < 2; ++j) {
      State a = U, b = U;
      a[j] += h;
      b[j] -= h;
      State const d = (1 / (2 * h)) * (flux(a) - flux(b));
      J[0][j] = d[0];
      J[1][j] = d[1];
    }
    return J;
  }
  // The two characteristic speeds, slow first (real for this law).
  State speeds(State const& U) const {
    auto const J = jacobian(U);
    double const tr = J[0][0] + J[1][1], det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    double const root = std::sqrt(std::max(0.0, tr * tr / 4 - det));
    return {tr / 2 - root, tr / 2 + root};
  }
  // A right eigenvector of speed lambda at U, of unit length.
  State eigenvector(State const& U, double lambda) const {
    auto const J = jacobian(U);
    // (J - lambda I) r = 0 from the row of larger entries.
    State const r0{J[0][1], lambda - J[0][0]}, r1{lambda - J[1][1], J[1][0]};
    State const r = length(r0) > length(r1) ? r0 : r1;
    return (1 / length(r)) * r;
  }
  // The speed that best satisfies the jump condition between L and R.
  double shockSpeed(State const& L, State const& R) const {
    State const dU = R - L;
    return dot(flux(R) - flux(L), dU) / dot(dU, dU);
  }
  double jumpResidual(State const& L, State const& R) const {
    double const s = shockSpeed(L, R);
    return length(flux(R) - flux(L) - s * (R - L)) / std::max(length(flux(R) - flux(L)), 1e-300);
  }
  // Lax's inequalities for a shock of the family (0 slow, 1 fast) from L to
  // R, each with at least `margin` to spare.
  bool isLax(State const& L, State const& R, int family, double margin) const {
    double const s = shockSpeed(L, R);
    State const l = speeds(L), r = speeds(R);
    if (family == 0) return r[0] + margin < s && s + margin < l[0] && s + margin < r[1];
    return r[1] + margin < s && s + margin < l[1] && l[0] + margin < s;
  }

  // Whether the viscous profile of the shock from L to R (a Lax shock: one
  // state a saddle of the profile field, the other a node) exists: the one
  // branch of the saddle's manifold that may reach the node, followed in the
  // time sense in which the node attracts, reaches it. Both sides of the
  // saddle are tried. `miss` receives the nearest approach to the node.
  bool hasProfile(State const& L, State const& R, double* miss = nullptr) const {
    double const s = shockSpeed(L, R);
    State const FL = flux(L);
    auto const field = [&](State const& U) { return flux(U) - FL - s * (U - L); };
    auto const eigen = [&](State const& U) {
      State const c = speeds(U);
      return State{c[0] - s, c[1] - s};
    };
    State const eL = eigen(L), eR = eigen(R);
    bool const leftSaddle = eL[0] * eL[1] < 0;
    State const& saddle = leftSaddle ? L : R;
    State const& node = leftSaddle ? R : L;
    State const eNode = leftSaddle ? eR : eL, eSaddle = leftSaddle ? eL : eR;
    // Time runs toward the node: forward when it attracts.
    double const sense = eNode[0] < 0 ? 1.0 : -1.0;
    // The saddle's eigen-direction that leaves it in that time sense.
    double const lambda = sense * eSaddle[0] > 0 ? eSaddle[0] : eSaddle[1];
    State const r = eigenvector(saddle, lambda + s);
    double const size = length(R - L);
    double best = size;
    for (double side : {1.0, -1.0}) {
      State U = saddle + (1e-6 * size * side) * r;
      for (long step = 0; step < 400000; ++step) {
        double const d = length(U - node);
        best = std::min(best, d);
        if (d < 1e-3 * size) {
          if (miss) *miss = d;
          return true;
        }
        if (U[0] < -1e-9 || U[1] < -1e-9 || U[0] + U[1] > 1 + 1e-9) break;
        State const e = eigen(U);
        double const rate = std::max({std::abs(e[0]), std::abs(e[1]), 1e-12});
        State const f = field(U);
        // At rest elsewhere: another equilibrium.
        if (length(f) < 1e-9 * rate * size) break;
        double const h = sense * 0.2 / rate;
        State const k1 = field(U);
        State const k2 = field(U + (h / 2) * k1);
        State const k3 = field(U + (h / 2) * k2);
        State const k4 = field(U + h * k3);
        U = U + (h / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
      }
    }
    if (miss) *miss = best;
    return false;
  }
};

}  // namespace independent_three_phase
