#pragma once
// Physics written for the tests, with exact derivatives by forward-mode
// dual numbers.
//
// Scalar (nEq = 1): Buckley-Leverett flux F = u^2/(u^2 + (1-u)^2/2) (non-
// negative speeds on [0, 1]), accumulation G = u + 0.1 u^2, full diffusion
// B = eps (1 + u^2), reaction R = -0.1 u (1 - u).
// System (nEq = 2, nCst = 1, unknowns a, b, c): G = (a + 0.1 c, b),
// F = (a^2/2 + a/2, a b + b), B = [[eps(1 + a^2), 0.01 b, 0], [0.01, eps(1 + b^2),
// 0.02 c]], R = (-0.1 a b, 0.05 c), H = c - a b.

#include "tqx/PhysicsTQX.h"

#include <array>
#include <cmath>
#include <limits>

struct Dual {
  double v = 0;
  std::array<double, 3> d{};
  Dual() = default;
  Dual(double value) : v(value) {}
};
inline Dual operator+(Dual a, const Dual& b) {
  a.v += b.v;
  for (int i = 0; i < 3; ++i) a.d[i] += b.d[i];
  return a;
}
inline Dual operator-(Dual a, const Dual& b) {
  a.v -= b.v;
  for (int i = 0; i < 3; ++i) a.d[i] -= b.d[i];
  return a;
}
inline Dual operator*(const Dual& a, const Dual& b) {
  Dual r(a.v * b.v);
  for (int i = 0; i < 3; ++i) r.d[i] = a.d[i] * b.v + a.v * b.d[i];
  return r;
}
inline Dual operator/(const Dual& a, const Dual& b) {
  Dual r(a.v / b.v);
  for (int i = 0; i < 3; ++i) r.d[i] = (a.d[i] * b.v - a.v * b.d[i]) / (b.v * b.v);
  return r;
}

class TestPhysics : public PhysicsTQX {
public:
  TestPhysics(unsigned long nEq, unsigned long nCst, double eps, bool constantDiffusion = false)
      : nEq(nEq), nCst(nCst), eps(eps), constantDiffusion(constantDiffusion) {}

  // States above this make the functions return NaN (to test failure paths).
  double nanAbove = std::numeric_limits<double>::infinity();

  void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double&, double&, const double&, const double&,
                             const unsigned long&) override {
    Dual U[3];
    for (unsigned long k = 0; k < nEq + nCst; ++k) U[k] = Dual(u[k]);
    evaluate(h, U, false);
  }

  void jet(PhysicsDataHolder& h, double* u, double*, double&, double&, const double&, const double&,
           const unsigned long&) override {
    Dual U[3];
    for (unsigned long k = 0; k < nEq + nCst; ++k) {
      U[k] = Dual(u[k]);
      U[k].d[k] = 1.0;
    }
    evaluate(h, U, true);
  }

private:
  template <class T>
  void store(PhysicsDataHolder::Array& value, PhysicsDataHolder::Array* derivative, unsigned long i, const T& x) {
    const unsigned long n = nEq + nCst;
    value[i] = x.v;
    if (derivative)
      for (unsigned long k = 0; k < n; ++k) (*derivative)[i * n + k] = x.d[k];
  }

  void evaluate(PhysicsDataHolder& h, Dual* u, bool derivatives) {
    const unsigned long n = nEq + nCst;
    auto* dG = derivatives ? &h.DG : nullptr;
    auto* dF = derivatives ? &h.DF : nullptr;
    auto* dR = derivatives ? &h.DR : nullptr;
    auto* dH = derivatives ? &h.DH : nullptr;
    Dual B[6];
    if (nEq == 1) {
      const Dual& s = u[0];
      const Dual one(1.0);
      store(h.G, dG, 0, s + Dual(0.1) * s * s);
      store(h.F, dF, 0, s * s / (s * s + Dual(0.5) * (one - s) * (one - s)));
      store(h.R, dR, 0, Dual(-0.1) * s * (one - s));
      B[0] = constantDiffusion ? Dual(eps) : Dual(eps) * (one + s * s);
    } else {
      const Dual &a = u[0], &b = u[1], &c = u[2];
      const Dual one(1.0);
      store(h.G, dG, 0, a + Dual(0.1) * c);
      store(h.G, dG, 1, b);
      store(h.F, dF, 0, Dual(0.5) * a * a + Dual(0.5) * a);
      store(h.F, dF, 1, a * b + b);
      store(h.R, dR, 0, Dual(-0.1) * a * b);
      store(h.R, dR, 1, Dual(0.05) * c);
      store(h.H, dH, 0, c - a * b);
      if (constantDiffusion) {
        B[0] = Dual(eps), B[1] = Dual(0.01), B[2] = Dual(0.0);
        B[3] = Dual(0.01), B[4] = Dual(eps), B[5] = Dual(0.02);
      } else {
        B[0] = Dual(eps) * (one + a * a), B[1] = Dual(0.01) * b, B[2] = Dual(0.0);
        B[3] = Dual(0.01), B[4] = Dual(eps) * (one + b * b), B[5] = Dual(0.02) * c;
      }
    }
    for (unsigned long r = 0; r < nEq; ++r)
      for (unsigned long c = 0; c < n; ++c) {
        const Dual& e = B[r * n + c];
        h.B[r * n + c] = e.v;
        if (derivatives)
          for (unsigned long k = 0; k < n; ++k) h.DB[(r * n + c) * n + k] = e.d[k];
      }
    if (u[0].v > nanAbove) h.G[0] = h.F[0] = std::numeric_limits<double>::quiet_NaN();
  }

  unsigned long nEq, nCst;
  double eps;
  bool constantDiffusion;
};
