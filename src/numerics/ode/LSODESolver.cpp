/*
 * Advances an orbit one step at a time through LSODE, whose history stays in the work arrays and
 * the record between calls. Settings are read through references but copied into the parameters
 * only by `initialize()`, which then resizes the arrays and drops the history. Although
 * `integrate_step` is const, it changes that history, so one object serves one orbit at a time.
 */
#include "numerics/ode/LSODESolver.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "helia/Debug.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"

template <std::size_t N>
LSODESolver<N>::ODEParams::ODEParams(Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
                                     double const& reltol)
    : field_(field), integrator_(integrator), abstol_(abstol), reltol_(reltol) {
  reset();
}

template <std::size_t N>
void LSODESolver<N>::ODEParams::reset() {
  for (double& a : ATOL) a = abstol_;
  RTOL = reltol_;
  int const n = NEQ;
  switch (integrator_) {
    case ODEIntegrator::LSODE:
      MF = 10;
      // The work array lengths depend on the method: for n = 2 this gives 52 doubles, and the BDF
      // branch below gives 22 + 2 * 11 = 44 doubles and 22 integers.
      LRW = 20 + 16 * n;
      LIW = 20;
      return;
    case ODEIntegrator::LSODENumericalJacobian:
    case ODEIntegrator::LSODEJacobian:
      // A null Jacobian function turns the choice into the difference-quotient method instead of
      // failing.
      MF = (integrator_ == ODEIntegrator::LSODEJacobian && field_.jacobianRHSfunction()) ? 21 : 22;
      LRW = 22 + n * (n + 9);
      LIW = 20 + n;
      return;
    default: throw std::logic_error("inappropriate ODEIntegrator");
  }
}

template <std::size_t N>
LSODESolver<N>::LSODESolver(Domain<N> const&, Field<N> const& field, ODEIntegrator const& integrator,
                            double const& abstol, double const& reltol)
    : field_(field), integrator_(integrator), params_(field, integrator, abstol, reltol) {
  // The lengths come from `params_`, which must have been reset before this call.
  allocate();
  reset();
}

template <std::size_t N>
void LSODESolver<N>::allocate() {
  rwork_.assign(static_cast<std::size_t>(params_.LRW), 0.0);
  iwork_.assign(static_cast<std::size_t>(params_.LIW), 0);
  record_ = lsode3::Common{};
}

template <std::size_t N>
void LSODESolver<N>::reset() {
  int unit = 0;
  int flag = 1;
  xsetun_(&unit);
  xsetf_(&flag);
}

template <std::size_t N>
void LSODESolver<N>::initialize() {
  params_.reset();
  allocate();
  reset();
}

template <std::size_t N>
int LSODESolver<N>::integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                                   unsigned long& nSteps) const {
  bool const tracing = Debug::debugging(ODETrace::channel);
  if (start && tracing) ODETrace::header(integrator_, t0, y0, t1);

  // LSODE works in place on y1 and T, so y0 and t0 stay available for the trace.
  y1 = y0;
  double T = t0;
  double TOUT = t1;
  // A new problem at the start of an orbit, and whenever LSODE holds no
  // history to continue from.
  int istate = (start || record_.init == 0) ? 1 : 2;
  // LSODE takes every argument by reference and may not change them; local
  // copies keep the parameters as they are.
  ODEParams p = params_;
  // The field travels as the integer pass-through argument.
  int* user = reinterpret_cast<int*>(const_cast<Field<N>*>(&field_));
  // An exception thrown by the field passes up through LSODE and becomes an error status here.
  // Clearing the record also makes the next call start with istate 1, even if its start is false.
  try {
    lsode3::lsode(record_, field_.rhs(), &p.NEQ, y1.data(), &T, &TOUT, &p.ITOL, &p.RTOL, p.ATOL, &p.ITASK, &istate,
                  &p.IOPT, rwork_.data(), &p.LRW, iwork_.data(), &p.LIW, field_.jacobianRHSfunction(), &p.MF, user,
                  nullptr);
  } catch (std::exception const& e) {
    // The step was broken off inside LSODE: its history is unusable.
    record_ = lsode3::Common{};
    std::ostringstream os;
    os << "LSODESolver<2>::integrate_step(): " << describe(e) << '\n';
    ErrorLines::error(os.str());
    nSteps = 0;
    return ODESOLVER_ERROR;
  }
  // LSODE's step counter is IWORK(11) in Fortran counting, hence index 10.
  nSteps = static_cast<unsigned long>(iwork_[10]);
  if (tracing) ODETrace::row(t0, y0, t1, y1, nSteps);
  // Every negative istate is folded into one code, so -1 and -5 both come back as -7; LSODE's own
  // distinction is lost to the caller.
  return istate < 0 ? ODESOLVER_ERROR : istate;
}

template class LSODESolver<2>;
