/*
 * Chooses a back end by the integrator setting and forwards steps to it. The choice is looked at
 * only when a back end is built, so a changed setting takes effect at the next `reset()` or
 * `initialize()`, not in the middle of an orbit.
 */
#include "numerics/ode/ODESolver.h"

#include <stdexcept>

#include "helia/Debug.h"
#include "numerics/ode/BoostODESolver.h"
#include "numerics/ode/CVODESolver.h"
#include "numerics/ode/LSODESolver.h"

template <std::size_t N>
ODESolver<N>::ODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator,
                        double const& abstol, double const& reltol)
    : domain_(domain), field_(field), integrator_(integrator), abstol_(abstol), reltol_(reltol) {
  reset();
}

template <std::size_t N>
void ODESolver<N>::reset() {
  // Assigning `solver_` releases only this object's share; a copy of the facade that still uses
  // the former back end keeps it alive.
  switch (integrator_) {
    case ODEIntegrator::RungeKutta:
    case ODEIntegrator::Rosenbrock:
      solver_ = std::make_shared<BoostODESolver<N>>(domain_, field_, integrator_, abstol_, reltol_);
      return;
    case ODEIntegrator::CVODENonstiff:
    case ODEIntegrator::CVODENumericalJacobian:
    case ODEIntegrator::CVODEJacobian:
      solver_ = std::make_shared<CVODESolver<N>>(domain_, field_, integrator_, abstol_, reltol_);
      return;
    default:
      // The LSODE choices, and every value outside the enumeration, whose
      // parameters then refuse it.
      solver_ = std::make_shared<LSODESolver<N>>(domain_, field_, integrator_, abstol_, reltol_);
      return;
  }
}

template <std::size_t N>
void ODESolver<N>::initialize() {
  // Building anew comes first, so that `initialize()` reaches the back end of the current choice
  // and no history of the last orbit remains.
  reset();
  solver_->initialize();
}

template <std::size_t N>
int ODESolver<N>::integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                                 unsigned long& nSteps) const {
  if (start && Debug::debugging(ODETrace::channel)) ODETrace::header(integrator_, t0, y0, t1);
  int const status = solver_->integrate_step(t0, y0, t1, start, y1, nSteps);
  // The row is written whatever the status, so after a failed step it shows whatever y1 and nSteps
  // then hold.
  if (Debug::debugging(ODETrace::channel)) ODETrace::row(t0, y0, t1, y1, nSteps);
  return status;
}

template class ODESolver<2>;
