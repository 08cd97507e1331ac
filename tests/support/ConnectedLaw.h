#pragma once
// A law with a transitional connection known in closed form: G = U, B = I,
// F = (u^2/2, -u v + (u - 1)(u^2 + p u + q)). From U- = (1, 0) the branch
// s = (1 + u)/2 of the Hugoniot locus is the graph v = 2 (u - 1)(u^2 + p u +
// q)/(1 + 3u), transitional ("-+-+") for -3 < u < -1/3. The profile field
// has u' = (u - 1)(u - u+)/2 on its own and v' = -(u + s) v + (u - 1)(u^2 +
// p u + q), linear in v along u(t). The branch of U- that leaves along u and
// the branch that arrives at U+ are the solutions bounded at t -> -inf and
// t -> +inf; they are one orbit exactly when the integral of the forcing
// against exp(int (u + s) dt) vanishes, and in the variable of u that is a
// sum of Beta integrals whose only zero is u+ = 3q - p.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ProfileFixtures.h"

namespace profiletest {

class ConnectedLaw : public TestLawInit, public ConsLaw<2> {
public:
  ConnectedLaw(double p, double q) : ConsLaw<2>(static_cast<TestLawInit const&>(*this)), p_(p), q_(q) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0];
    double const v = U[1];
    G = U;
    F = v2(0.5 * u * u, -u * v + (u - 1) * (u * u + p_ * u + q_));
    if (order >= 1) {
      DG = m2(1, 0, 0, 1);
      DF = m2(u, 0, -v + 3 * u * u + 2 * (p_ - 1) * u + q_ - p_, -u);
    }
    if (order >= 2) {
      D2G = Hessians();
      D2F[0] = m2(1, 0, 0, 0);
      D2F[1] = m2(6 * u + 2 * (p_ - 1), -1, -1, 0);
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const&, unsigned order) const override {
    B = m2(1, 0, 0, 1);
    if (order >= 1) DB = Hessians();
  }

  // The opposite state of speed (1 + u)/2 on the transitional branch.
  V2 branch(double u) const { return v2(u, 2 * (u - 1) * (u * u + p_ * u + q_) / (1 + 3 * u)); }
  V2 flux(V2 const& U) const {
    DVec G, F;
    DMat DG, DF;
    Hessians D2G, D2F;
    evaluate(G, DG, D2G, F, DF, D2F, U, 0);
    return F;
  }
  // The two characteristic speeds at U (eigenvalues of DF, G being U).
  std::array<double, 2> speeds(V2 const& U) const {
    DVec G, F;
    DMat DG, DF;
    Hessians D2G, D2F;
    evaluate(G, DG, D2G, F, DF, D2F, U, 1);
    double const tr = DF(0, 0) + DF(1, 1);
    double const det = DF(0, 0) * DF(1, 1) - DF(0, 1) * DF(1, 0);
    double const root = std::sqrt(std::max(0.0, 0.25 * tr * tr - det));
    return {0.5 * tr - root, 0.5 * tr + root};
  }

  double p_, q_;
};

// The four characters of a shock: the slow and fast speeds at the left and
// at the right state against the shock speed.
inline std::string signsOf(ConnectedLaw const& law, V2 const& left, V2 const& right, double s) {
  std::string text;
  for (V2 const& U : {left, right})
    for (double const lambda : law.speeds(U)) text += lambda > s ? '+' : (lambda < s ? '-' : '0');
  return text;
}

// How near the unstable branch of `left` comes to `right`: the profile field
// F(U) - F(left) - s (U - left), integrated by the classical fourth-order
// Runge-Kutta rule with a fixed step from left + 1e-7 r (r the unstable
// eigenvector, from difference quotients), until it has left the box.
inline double nearestApproach(ConnectedLaw const& law, V2 const& left, V2 const& right, double s) {
  V2 const Fl = law.flux(left);
  auto const field = [&](V2 const& U) { return V2(law.flux(U) - Fl - s * (U - left)); };
  double const h = 1e-6;
  V2 const c0 = (1 / (2 * h)) * (field(left + v2(h, 0)) - field(left - v2(h, 0)));
  V2 const c1 = (1 / (2 * h)) * (field(left + v2(0, h)) - field(left - v2(0, h)));
  double const tr = c0[0] + c1[1];
  double const det = c0[0] * c1[1] - c1[0] * c0[1];
  double const lambda = 0.5 * tr + std::sqrt(0.25 * tr * tr - det);
  // (J - lambda) r = 0 with J = [c0 c1]: r = (c1[0], lambda - c0[0]), or the
  // other row when that one vanishes.
  V2 r = std::abs(c1[0]) + std::abs(lambda - c0[0]) > 1e-12 ? v2(c1[0], lambda - c0[0]) : v2(lambda - c1[1], c0[1]);
  r = (1 / VecMat::norm(r)) * r;
  // Leave toward the right state.
  if (r * (right - left) < 0) r = -1.0 * r;
  V2 U = left + 1e-7 * r;
  double nearest = VecMat::norm(U - right);
  double const dt = 2e-3;
  for (int step = 0; step < 200000 && VecMat::norm(U) < 50; ++step) {
    V2 const k1 = field(U);
    V2 const k2 = field(U + 0.5 * dt * k1);
    V2 const k3 = field(U + 0.5 * dt * k2);
    V2 const k4 = field(U + dt * k3);
    U = U + (dt / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    nearest = std::min(nearest, VecMat::norm(U - right));
  }
  return nearest;
}

}  // namespace profiletest
