// One orbit of 100 steps through the ODE solver facade, per back end: the
// non-stiff limit-cycle field, and the stiff Van der Pol oscillator on its
// slow branch for the methods made for stiff problems.
#include <cmath>

#include <benchmark/benchmark.h>

#include "concept/Jet.h"
#include "numerics/basics/Domain.h"
#include "numerics/ode/ODESolver.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

// x' = -y + x (1 - r^2), y' = x + y (1 - r^2): attracting limit cycle r = 1.
class LimitCycle : public Jet<2, 2> {
public:
  LimitCycle() : Jet<2, 2>(1) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& Df, Hessians&, DVecN const& p, unsigned order) const override {
    double const x = p[0], y = p[1], s = 1 - x * x - y * y;
    f[0] = -y + x * s;
    f[1] = x + y * s;
    if (order >= 1) {
      Df(0, 0) = s - 2 * x * x;
      Df(0, 1) = -1 - 2 * x * y;
      Df(1, 0) = 1 - 2 * x * y;
      Df(1, 1) = s - 2 * y * y;
    }
  }
};

// y1' = y2, y2' = mu (1 - y1^2) y2 - y1 with mu = 1000.
class VanDerPol : public Jet<2, 2> {
public:
  VanDerPol() : Jet<2, 2>(1) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& f, Jacobian& Df, Hessians&, DVecN const& y, unsigned order) const override {
    double const mu = 1000;
    f[0] = y[1];
    f[1] = mu * (1 - y[0] * y[0]) * y[1] - y[0];
    if (order >= 1) {
      Df(0, 0) = 0;
      Df(0, 1) = 1;
      Df(1, 0) = -2 * mu * y[0] * y[1] - 1;
      Df(1, 1) = mu * (1 - y[0] * y[0]);
    }
  }
};

template <class J>
void orbit(benchmark::State& state, ODEIntegrator integrator, V2 start, double T) {
  J jet;
  Field<2> field(jet);
  Domain<2> const domain(VecMat::makeVector(-1e6, -1e6), VecMat::makeVector(1e6, 1e6), Shape::Rectangular);
  double const tol = 1e-8;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  int const n = 100;
  unsigned long total = 0;
  for (auto _ : state) {
    solver.initialize();
    V2 y = start, y1;
    double t = 0;
    for (int k = 1; k <= n; ++k) {
      unsigned long steps = 0;
      double const t1 = T * k / n;
      if (solver.integrate_step(t, y, t1, k == 1, y1, steps) != ODESOLVER_STEP_DONE) state.SkipWithError("failed");
      total += steps;
      t = t1;
      y = y1;
    }
    benchmark::DoNotOptimize(y);
  }
  state.counters["internal_steps"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

void limitCycle(benchmark::State& state, ODEIntegrator integrator) {
  orbit<LimitCycle>(state, integrator, VecMat::makeVector(0.1, 0.05), 10);
}
void vanDerPol(benchmark::State& state, ODEIntegrator integrator) {
  orbit<VanDerPol>(state, integrator, VecMat::makeVector(2.0, 0.0), 800);
}

BENCHMARK_CAPTURE(limitCycle, RungeKutta, ODEIntegrator::RungeKutta);
BENCHMARK_CAPTURE(limitCycle, Rosenbrock, ODEIntegrator::Rosenbrock);
BENCHMARK_CAPTURE(limitCycle, CVODENonstiff, ODEIntegrator::CVODENonstiff);
BENCHMARK_CAPTURE(limitCycle, CVODENumericalJacobian, ODEIntegrator::CVODENumericalJacobian);
BENCHMARK_CAPTURE(limitCycle, CVODEJacobian, ODEIntegrator::CVODEJacobian);
BENCHMARK_CAPTURE(vanDerPol, Rosenbrock, ODEIntegrator::Rosenbrock);
BENCHMARK_CAPTURE(vanDerPol, CVODENumericalJacobian, ODEIntegrator::CVODENumericalJacobian);
BENCHMARK_CAPTURE(vanDerPol, CVODEJacobian, ODEIntegrator::CVODEJacobian);

}  // namespace

BENCHMARK_MAIN();
