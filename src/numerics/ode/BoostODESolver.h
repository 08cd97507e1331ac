#pragma once
// The Runge-Kutta and Rosenbrock back ends: adaptive one-step methods of
// Boost.Odeint on uBLAS vectors (OdeintSteppers).
//  RungeKutta   a controlled Cash-Karp 5(4) explicit Runge-Kutta stepper;
//  Rosenbrock   a controlled fourth-order Rosenbrock stepper, which uses the
//               field's Jacobian, for stiff orbits.
// Each step integrates from t0 to t1 with a copy of a stepper made at the
// start of the orbit, so that nothing of one step (its last step size) is
// carried into the next. The right-hand side is zero outside the domain: an
// orbit that leaves it stands still.
#include <cstddef>
#include <memory>

#include "numerics/basics/Domain.h"
#include "numerics/ode/Field.h"
#include "settings/NumericsEnums.h"
#include "numerics/ode/ODESolverIntfc.h"
#include "numerics/ode/OdeintSteppers.h"

template <std::size_t N>
class BoostODESolver : public ODESolverIntfc<N> {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  // The controlled Cash-Karp 5(4) stepper and the Rosenbrock 4 controller
  // (see OdeintSteppers.h).
  using stepper_type = OdeintSteppers::CashKarp;
  using stiff_stepper_type = OdeintSteppers::Rosenbrock;

  // The choice between the two steppers and the tolerances, read through
  // the caller's references.
  class ODEParams {
  public:
    ODEParams(ODEIntegrator const& integrator, double const& abstol, double const& reltol)
        : integrator_(integrator), abstol_(abstol), reltol_(reltol) {}
    // stiff for "Rosenbrock", not for "RungeKutta"; any other choice throws
    // std::logic_error "inappropriate ODEIntegrator".
    void reset();

    ODEIntegrator const& integrator_;
    double const& abstol_;
    double const& reltol_;
    bool stiff_ = false;
  };

  BoostODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator,
                 double const& abstol, double const& reltol);

  // Both steppers anew from the current tolerances.
  void reset();
  // The parameters' reset, then `reset()`.
  void initialize() override;
  int integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                     unsigned long& nSteps) const override;

private:
  using rhs_type = typename Field<N>::SystemRHSfunction;
  using jacobian_type = typename Field<N>::SystemJacobian;

  // The debug aid of the channel "DetectPoint": reports a step that ends
  // within 1e-6 (in the 1-norm) of the channel's point.
  static void detectPoint(DVecN const& x);

  Field<N> const& field_;
  ODEIntegrator const& integrator_;
  ODEParams params_;
  rhs_type rhs_;
  jacobian_type jacobian_;
  // The steppers as made at the start of the orbit; steps run on copies.
  std::shared_ptr<stepper_type const> stepper_;
  std::shared_ptr<stiff_stepper_type const> stiffStepper_;
};

extern template class BoostODESolver<2>;
