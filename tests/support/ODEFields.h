#pragma once
// The classic planar ODE fields with known solutions (linear, limit cycle,
// Van der Pol, a throwing field) and the stepping of an orbit through the
// solver facade.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "numerics/basics/Domain.h"
#include "numerics/ode/Field.h"
#include "numerics/ode/ODESolver.h"
#include "TestVectors.h"

namespace odetest {

// f(y) = A y. A jet made with order 0 gives no derivatives: asked for them
// it throws std::logic_error "not implemented", as a rarefaction field does.
class LinearJet : public Jet<2, 2> {
public:
  explicit LinearJet(M2 const& a, unsigned order = 1) : Jet<2, 2>(order), a_(a) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& x, unsigned order) const override {
    y = a_ * x;
    if (order > max_order) throw std::logic_error("not implemented");
    if (order >= 1) Dy = a_;
  }

private:
  M2 a_;
};

// The planar system with the attracting limit cycle r = 1:
//   x' = -y + x (1 - r^2),  y' = x + y (1 - r^2),
// in polar coordinates r' = r (1 - r^2), theta' = 1, so that
//   r(t) = 1 / sqrt(1 + (1 / r0^2 - 1) exp(-2 t)),  theta(t) = theta0 + t.
class LimitCycleJet : public Jet<2, 2> {
public:
  explicit LimitCycleJet(unsigned order = 1) : Jet<2, 2>(order) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& Df, Hessians&, DVecN const& p, unsigned order) const override {
    double const x = p[0], y = p[1], s = 1 - x * x - y * y;
    f[0] = -y + x * s;
    f[1] = x + y * s;
    if (order > max_order) throw std::logic_error("not implemented");
    if (order >= 1) {
      Df(0, 0) = s - 2 * x * x;
      Df(0, 1) = -1 - 2 * x * y;
      Df(1, 0) = 1 - 2 * x * y;
      Df(1, 1) = s - 2 * y * y;
    }
  }
  static V2 exact(V2 const& p0, double t) {
    double const r0 = std::hypot(p0[0], p0[1]);
    double const th = std::atan2(p0[1], p0[0]) + t;
    double const r = 1 / std::sqrt(1 + (1 / (r0 * r0) - 1) * std::exp(-2 * t));
    return v2(r * std::cos(th), r * std::sin(th));
  }
};

// The Van der Pol oscillator y1' = y2, y2' = mu (1 - y1^2) y2 - y1: stiff
// for a large mu, with relaxation oscillations of period about
// (3 - 2 ln 2) mu.
class VanDerPolJet : public Jet<2, 2> {
public:
  explicit VanDerPolJet(double mu) : Jet<2, 2>(1), mu_(mu) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& Df, Hessians&, DVecN const& y, unsigned order) const override {
    f[0] = y[1];
    f[1] = mu_ * (1 - y[0] * y[0]) * y[1] - y[0];
    if (order >= 1) {
      Df(0, 0) = 0;
      Df(0, 1) = 1;
      Df(1, 0) = -2 * mu_ * y[0] * y[1] - 1;
      Df(1, 1) = mu_ * (1 - y[0] * y[0]);
    }
  }

private:
  double mu_;
};

// A field whose every evaluation throws.
class ThrowingJet : public Jet<2, 2> {
public:
  ThrowingJet() : Jet<2, 2>(1) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM&, Jacobian&, Hessians&, DVecN const&, unsigned) const override {
    throw std::runtime_error("field failure");
  }
};

// The whole plane for practical purposes.
inline Domain<2> wideDomain() { return Domain<2>(v2(-1e6, -1e6), v2(1e6, 1e6), Shape::Rectangular); }

// The result of an orbit stepped with a constant time step.
struct OrbitRun {
  V2 end;
  int status = ODESOLVER_STEP_DONE;  // the first failed status, if any
  unsigned long steps = 0;           // internal steps of all calls
  double energyDrift = 0;            // largest | |y|^2 - |y0|^2 |
};

// Steps an orbit from (0, y0) to time T in n equal steps (T < 0 runs
// backwards), as an orbit object does: initialize, a first step with start
// set, then continuations.
inline OrbitRun runOrbit(ODESolver<2>& solver, V2 const& y0, double T, int n) {
  OrbitRun run;
  solver.initialize();
  V2 y = y0;
  double t = 0;
  double const e0 = VecMat::sqr_norm(y0);
  for (int k = 1; k <= n; ++k) {
    double const t1 = T * k / n;
    V2 y1;
    unsigned long steps = 0;
    int const status = solver.integrate_step(t, y, t1, k == 1, y1, steps);
    run.steps += steps;
    if (status != ODESOLVER_STEP_DONE) {
      run.status = status;
      break;
    }
    t = t1;
    y = y1;
    run.energyDrift = std::max(run.energyDrift, std::fabs(VecMat::sqr_norm(y) - e0));
  }
  run.end = y;
  return run;
}

}  // namespace odetest
