#pragma once
// The one-step ODE solver through which every orbit of the plane is
// integrated.
//
// The facade holds references to the caller's domain, field, integrator
// choice and tolerances, so it always sees the current settings, and a back
// end that it re-creates from the current integrator choice at every
// `initialize()`, that is at the start of every orbit:
//  RungeKutta, Rosenbrock                               BoostODESolver;
//  CVODENonstiff, CVODENumericalJacobian, CVODEJacobian CVODESolver.
// A copy shares the back end of the original until its own `initialize()`.
// The facade catches nothing: back-end statuses are returned unchanged and
// exceptions from creating a back end reach the caller.
#include <cstddef>
#include <memory>

#include "numerics/basics/Domain.h"
#include "numerics/ode/Field.h"
#include "settings/NumericsEnums.h"
#include "numerics/ode/ODESolverIntfc.h"

template <std::size_t N>
class ODESolver {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  ODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
            double const& reltol);
  ODESolver(ODESolver const&) = default;
  ODESolver& operator=(ODESolver const&) = delete;

  // A new back end for the current integrator choice. A choice that no back
  // end handles throws std::logic_error "inappropriate ODEIntegrator".
  void reset();
  // `reset()`, then the back end's `initialize()`; called before the first
  // step of every orbit.
  void initialize();
  // One step (see ODESolverIntfc), traced on the channel "ODESolver".
  int integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1, unsigned long& nSteps) const;

  ODEIntegrator integrator() const { return integrator_; }
  std::shared_ptr<ODESolverIntfc<N>> const& backEnd() const { return solver_; }

private:
  Domain<N> const& domain_;
  Field<N> const& field_;
  ODEIntegrator const& integrator_;
  double const& abstol_;
  double const& reltol_;
  std::shared_ptr<ODESolverIntfc<N>> solver_;
};

extern template class ODESolver<2>;
