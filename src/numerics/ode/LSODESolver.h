#pragma once
// The LSODE back end: the choices "LSODE" (Adams methods with functional
// iteration, MF 10), "LSODENumericalJacobian" (BDF with chord iteration on a
// difference-quotient Jacobian, MF 22) and "LSODEJacobian" (BDF with the
// field's own Jacobian, MF 21, or MF 22 when the field has none).
//
// The first step of an orbit starts a new LSODE problem; every later step
// continues it from LSODE's own history, which this back end keeps in its
// work arrays and in its own integrator record. Back ends therefore never
// disturb each other: orbits may be stepped in turn, or on several threads
// at once, each with its own back end.
#include <cstddef>
#include <vector>

#include "numerics/basics/Domain.h"
#include "numerics/ode/Field.h"
#include "numerics/ode/ODESolverIntfc.h"
#include "numerics/ode/lsode3.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class LSODESolver : public ODESolverIntfc<N> {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  // LSODE's arguments for the current settings.
  class ODEParams {
  public:
    ODEParams(Field<N> const& field, ODEIntegrator const& integrator, double const& abstol, double const& reltol);
    // Copies the current tolerances, and sets MF, LRW and LIW by the
    // integrator choice; a choice outside the LSODE family throws
    // std::logic_error "inappropriate ODEIntegrator".
    void reset();

    Field<N> const& field_;
    ODEIntegrator const& integrator_;
    double const& abstol_;
    double const& reltol_;
    int NEQ = static_cast<int>(N);
    int ITOL = 2;  // scalar relative tolerance, absolute tolerance per component
    double ATOL[N] = {};
    double RTOL = 0;
    int ITASK = 1;  // to TOUT by overshooting and interpolating
    int IOPT = 0;   // the published defaults: 500 steps per call, orders 12 and 5
    int ML = 1;     // band half-widths: no choice selects a banded flag
    int MU = 1;
    int MF = 10;
    int LRW = 0;
    int LIW = 0;
  };

  LSODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
              double const& reltol);

  // LSODE's messages to standard error (unit 0), switched on.
  void reset();
  // The parameters' reset, then `reset()`.
  void initialize() override;
  // Returns 2 after a normal return, 1 when a start step has t1 = t0 (LSODE
  // did nothing), ODESOLVER_ERROR when LSODE fails (its message is on
  // standard error) or the field throws.
  int integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                     unsigned long& nSteps) const override;

  // LSODE's parameters, for inspection.
  ODEParams const& params() const { return params_; }

private:
  // Sizes the work arrays for the current parameters.
  void allocate();

  Field<N> const& field_;
  ODEIntegrator const& integrator_;
  ODEParams params_;
  // The integrator's history between the steps of one orbit.
  mutable std::vector<double> rwork_;
  mutable std::vector<int> iwork_;
  // Cleared when a step is broken off by the field, so that the next step
  // starts a new problem from its y0.
  mutable lsode3::Common record_{};
};

extern template class LSODESolver<2>;
