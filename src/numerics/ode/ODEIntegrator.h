#pragma once
// The integrator that runs the orbits of the plane, chosen by a setting that
// the caller owns:
//  LSODE, LSODENumericalJacobian, LSODEJacobian   Hindmarsh's LSODE (Adams
//      with functional iteration; BDF with chord iteration over a
//      difference-quotient or the field's own Jacobian);
//  RungeKutta, Rosenbrock   Boost.Odeint's controlled Cash-Karp 5(4) and
//      Rosenbrock 4 steppers;
//  CVODENonstiff, CVODENumericalJacobian, CVODEJacobian   SUNDIALS CVODE
//      (Adams-Moulton with fixed-point iteration; BDF with a dense
//      difference-quotient or the field's own Jacobian).
#include <cstdint>
#include <string>

enum class ODEIntegrator : std::int32_t {
  LSODE,
  LSODENumericalJacobian,
  LSODEJacobian,
  RungeKutta,
  Rosenbrock,
  CVODENonstiff,
  CVODENumericalJacobian,
  CVODEJacobian,
};

// The value's name ("RungeKutta"), or its number for a value outside the
// enumeration; for traces.
std::string integratorName(ODEIntegrator integrator);
