#pragma once
// The Riemann problem of the three-phase law (ThreePhaseReference.h) solved
// by a finite-volume scheme written on its own, without the program: which
// self-similar solution the conservation law U_t + F(U)_x = 0 selects in the
// limit of vanishing viscosity.
//
// Rusanov's flux with one speed bound a for the whole run (the
// Lax-Friedrichs scheme), first order, explicit Euler in time, on N cells
// of width h over [xLeft, xRight] up to t = 1 (so that x = xi):
//
//   U_i^(n+1) = U_i^n - (dt / h) (H_(i+1/2) - H_(i-1/2)),
//   H_(i+1/2) = (F(U_i) + F(U_(i+1))) / 2 - (a / 2) (U_(i+1) - U_i),
//
// a the largest spectral radius of DF over the triangle of states, which
// the scheme keeps the states in at Courant numbers c = a dt / h <= 1/2. A
// bound taken from the two neighbours only would miss the speeds inside
// their Riemann fan (a strong jump between two slow states holds a fast
// fan) and lets the states leave the triangle. The modified equation is
//
//   U_t + F_x = (a h / 2) (I - c DF^2 / a^2) U_xx:
//
// a viscosity matrix within c of a multiple of the identity, the model's
// viscosity matrix of the default type; c = 0.25 by default.
//
// The initial jump lies at x = 0; outside the domain the end states
// continue, so the domain must reach past every wave at t = 1.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ThreePhaseReference.h"

namespace reference {

struct FiniteVolumeCell {
  Vec U;
  double xi;  // the cell's centre at t = 1
};

// The spectral radius of DF at U: the larger |eigenvalue|, or the
// Frobenius norm of DF (a bound of it) where rounding makes the two
// eigenvalues complex, at the umbilic point.
inline double spectralRadius(ThreePhase const& law, Vec const& U) {
  std::array<double, 2> const l = law.eigenvalues(U);
  if (std::isnan(l[0])) return frobenius(law.dflux(U));
  return std::max(std::fabs(l[0]), std::fabs(l[1]));
}

// The largest spectral radius over the states of the triangle, sampled on
// a grid of step 1/n.
inline double largestSpeed(ThreePhase const& law, int n = 200) {
  double a = 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; i + j <= n; ++j) a = std::max(a, spectralRadius(law, {double(i) / n, double(j) / n}));
  return a;
}

inline std::vector<FiniteVolumeCell> rusanovProfile(ThreePhase const& law, Vec const& UL, Vec const& UR,
                                                    std::size_t cells, double xLeft, double xRight,
                                                    double courant = 0.25) {
  double const h = (xRight - xLeft) / double(cells), a = largestSpeed(law);
  std::vector<FiniteVolumeCell> u(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    u[i].xi = xLeft + (double(i) + 0.5) * h;
    u[i].U = u[i].xi < 0 ? UL : UR;
  }
  std::vector<Vec> flux(cells + 2), H(cells + 1);
  auto state = [&](std::size_t k) -> Vec const& { return k == 0 ? UL : k == cells + 1 ? UR : u[k - 1].U; };
  double const step = courant * h / a;
  for (double t = 0; t < 1;) {
    double const dt = std::min(step, 1 - t);
    for (std::size_t k = 0; k < cells + 2; ++k) flux[k] = law.flux(state(k));
    for (std::size_t k = 0; k <= cells; ++k) H[k] = 0.5 * (flux[k] + flux[k + 1]) - 0.5 * a * (state(k + 1) - state(k));
    for (std::size_t i = 0; i < cells; ++i) u[i].U = u[i].U - (dt / h) * (H[i + 1] - H[i]);
    t += dt;
  }
  return u;
}

}  // namespace reference
