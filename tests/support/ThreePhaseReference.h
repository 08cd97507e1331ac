#pragma once
// The three-phase flux of the model's defaults written out for the tests,
// apart from the code under test: quadratic relative permeabilities, no
// residual saturations, no gravity, unit total velocity, accumulation
// G(U) = U. With mobilities l_i = s_i^2 / mu_i and sg = 1 - sw - so,
// F = (l_w, l_o) / (l_w + l_o + l_g). Its Jacobian by central differences,
// the characteristic speeds and directions from it, and the relative
// Rankine-Hugoniot residual of a shock.
#include <array>
#include <cmath>

namespace threephase_ref {

using State = std::array<double, 2>;

constexpr double muw = 0.3333333333333333;
constexpr double muo = 0.3333433333333333;
constexpr double mug = 0.3333233333333333;

inline State flux(State const& U) {
  double const sg = 1.0 - U[0] - U[1];
  double const lw = U[0] * U[0] / muw, lo = U[1] * U[1] / muo, lg = sg * sg / mug;
  double const total = lw + lo + lg;
  return {lw / total, lo / total};
}

// J[i][k] = dF_i / dU_k.
inline std::array<State, 2> jacobian(State const& U) {
  double const h = 1e-6;
  std::array<State, 2> J{};
  for (int k = 0; k < 2; ++k) {
    State a = U, b = U;
    a[k] += h;
    b[k] -= h;
    State const Fa = flux(a), Fb = flux(b);
    for (int i = 0; i < 2; ++i) J[i][k] = (Fa[i] - Fb[i]) / (2 * h);
  }
  return J;
}

struct Characteristics {
  std::array<double, 2> speed;      // slow, fast
  std::array<State, 2> direction;   // unit right eigenvectors
};

inline Characteristics characteristics(State const& U) {
  auto const J = jacobian(U);
  double const half = 0.5 * (J[0][0] + J[1][1]);
  double const det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
  double const root = std::sqrt(std::fmax(half * half - det, 0.0));
  Characteristics c;
  c.speed = {half - root, half + root};
  for (int f = 0; f < 2; ++f) {
    double const l = c.speed[f];
    // A row of J - l I is orthogonal to the eigenvector; take the larger.
    State r = std::fabs(J[0][0] - l) + std::fabs(J[0][1]) >= std::fabs(J[1][0]) + std::fabs(J[1][1] - l)
                  ? State{-J[0][1], J[0][0] - l}
                  : State{-(J[1][1] - l), J[1][0]};
    double const n = std::hypot(r[0], r[1]);
    c.direction[f] = {r[0] / n, r[1] / n};
  }
  return c;
}

// |F(U1) - F(U0) - s (U1 - U0)|, and |F(U1) - F(U0)| to scale it.
struct Jump {
  double residual, size;
};

inline Jump jump(State const& U0, State const& U1, double s) {
  State const F0 = flux(U0), F1 = flux(U1);
  double const r0 = F1[0] - F0[0] - s * (U1[0] - U0[0]);
  double const r1 = F1[1] - F0[1] - s * (U1[1] - U0[1]);
  return {std::hypot(r0, r1), std::hypot(F1[0] - F0[0], F1[1] - F0[1])};
}

}  // namespace threephase_ref
