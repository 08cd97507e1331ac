#pragma once
// The three-phase flux of the default model written out again for the
// tests, so that jump conditions and characteristic speeds are checked
// without the code under test: quadratic relative permeabilities without
// residual saturations or gravity, total velocity 1, accumulation G(U) = U,
//
//   l_w = s_w^2 / mu_w,  l_o = s_o^2 / mu_o,  l_g = s_g^2 / mu_g,
//   s_g = 1 - s_w - s_o,  F = (l_w, l_o) / (l_w + l_o + l_g),
//
// its Jacobian by hand and the two real eigenvalues of the Jacobian.
#include <array>
#include <cmath>

namespace three_phase_test {

using Pair = std::array<double, 2>;

struct ThreePhaseFlux {
  // The default viscosities of the model.
  double muw = 0.3333333333333333;
  double muo = 0.3333433333333333;
  double mug = 0.3333233333333333;

  Pair flux(Pair const& U) const {
    double const sg = 1.0 - U[0] - U[1];
    double const lw = U[0] * U[0] / muw, lo = U[1] * U[1] / muo, lg = sg * sg / mug;
    double const t = lw + lo + lg;
    return {lw / t, lo / t};
  }

  // J[i][j] = dF_i / dU_j.
  std::array<Pair, 2> jacobian(Pair const& U) const {
    double const sg = 1.0 - U[0] - U[1];
    double const l[2] = {U[0] * U[0] / muw, U[1] * U[1] / muo};
    double const lg = sg * sg / mug;
    double const t = l[0] + l[1] + lg;
    // dl_i/dU_j (diagonal) and dl_g/dU_j (both the same).
    double const dl[2] = {2.0 * U[0] / muw, 2.0 * U[1] / muo};
    double const dlg = -2.0 * sg / mug;
    std::array<Pair, 2> J{};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        double const dli = i == j ? dl[i] : 0.0;
        double const dt = dl[j] + dlg;
        J[i][j] = (dli * t - l[i] * dt) / (t * t);
      }
    return J;
  }

  // The slow (0) and fast (1) characteristic speeds; NaN where complex.
  Pair speeds(Pair const& U) const {
    auto const J = jacobian(U);
    double const half = 0.5 * (J[0][0] + J[1][1]);
    double const det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    double const d = half * half - det;
    double const r = d >= 0.0 ? std::sqrt(d) : std::nan("");
    return {half - r, half + r};
  }

  // |F(U1) - F(U0) - s (U1 - U0)| / |F(U1) - F(U0)|.
  double relativeJumpResidual(Pair const& U0, Pair const& U1, double s) const {
    Pair const F0 = flux(U0), F1 = flux(U1);
    double const r0 = F1[0] - F0[0] - s * (U1[0] - U0[0]), r1 = F1[1] - F0[1] - s * (U1[1] - U0[1]);
    return std::hypot(r0, r1) / std::hypot(F1[0] - F0[0], F1[1] - F0[1]);
  }
};

}  // namespace three_phase_test
