// One orbit of 100 steps through the ODE solver facade, per back end: the
// non-stiff limit-cycle field, and the stiff Van der Pol oscillator on its
// slow branch for the methods made for stiff problems.
#include <cmath>

#include <benchmark/benchmark.h>

// The fields with known solutions of the tests.
#include "ODEFields.h"

namespace {

// Integrates one trajectory from start to time T through successive integrate_step calls, each
// beginning at the point and time where the previous one ended. The two wrappers fix field, start
// and horizon, and the registrations supply the back end, so timings within a problem share
// tolerance and output times.
void orbit(benchmark::State& state, Jet<2, 2> const& jet, ODEIntegrator integrator, V2 start, double T) {
  Field<2> field(jet);
  Domain<2> const domain = odetest::wideDomain();
  double const tol = 1e-8;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  int const n = 100;
  unsigned long total = 0;
  for (auto _ : state) {
    // Inside the timed loop, so its cost counts towards every orbit.
    solver.initialize();
    V2 y = start, y1;
    double t = 0;
    for (int k = 1; k <= n; ++k) {
      unsigned long steps = 0;
      // Computed from k rather than by adding T / n, so rounding does not build up: for T = 10, k
      // = 1 gives 0.1 and k = 100 gives 10. T is a double, so nothing truncates.
      double const t1 = T * k / n;
      if (solver.integrate_step(t, y, t1, k == 1, y1, steps) != ODESOLVER_STEP_DONE) state.SkipWithError("failed");
      total += steps;
      t = t1;
      y = y1;
    }
    benchmark::DoNotOptimize(y);
  }
  // total runs over all iterations; kAvgIterations divides it by their number, giving steps per
  // orbit.
  state.counters["internal_steps"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

void limitCycle(benchmark::State& state, ODEIntegrator integrator) {
  orbit(state, odetest::LimitCycleJet(), integrator, v2(0.1, 0.05), 10);
}
void vanDerPol(benchmark::State& state, ODEIntegrator integrator) {
  // With T = 800 each of the 100 calls spans 8 time units, against 0.1 in limitCycle.
  orbit(state, odetest::VanDerPolJet(1000), integrator, v2(2, 0), 800);
}

// The second argument only labels the result; the third selects the back end.
BENCHMARK_CAPTURE(limitCycle, RungeKutta, ODEIntegrator::RungeKutta);
BENCHMARK_CAPTURE(limitCycle, Rosenbrock, ODEIntegrator::Rosenbrock);
BENCHMARK_CAPTURE(limitCycle, CVODENonstiff, ODEIntegrator::CVODENonstiff);
BENCHMARK_CAPTURE(limitCycle, CVODENumericalJacobian, ODEIntegrator::CVODENumericalJacobian);
BENCHMARK_CAPTURE(limitCycle, CVODEJacobian, ODEIntegrator::CVODEJacobian);
BENCHMARK_CAPTURE(limitCycle, LSODE, ODEIntegrator::LSODE);
BENCHMARK_CAPTURE(limitCycle, LSODENumericalJacobian, ODEIntegrator::LSODENumericalJacobian);
BENCHMARK_CAPTURE(limitCycle, LSODEJacobian, ODEIntegrator::LSODEJacobian);
BENCHMARK_CAPTURE(vanDerPol, Rosenbrock, ODEIntegrator::Rosenbrock);
BENCHMARK_CAPTURE(vanDerPol, CVODENumericalJacobian, ODEIntegrator::CVODENumericalJacobian);
BENCHMARK_CAPTURE(vanDerPol, CVODEJacobian, ODEIntegrator::CVODEJacobian);
BENCHMARK_CAPTURE(vanDerPol, LSODENumericalJacobian, ODEIntegrator::LSODENumericalJacobian);
BENCHMARK_CAPTURE(vanDerPol, LSODEJacobian, ODEIntegrator::LSODEJacobian);

}  // namespace

BENCHMARK_MAIN();
