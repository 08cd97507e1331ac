#include "numerics/ode/CVODESolver.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>
#include <sunnonlinsol/sunnonlinsol_fixedpoint.h>

#include "numerics/ode/SundialsShim.h"
#include "numerics/ode/Threading.h"

namespace SundialsOwners {
// The vectors never own their data (they are made empty), so destroying them
// frees only their own bookkeeping, never the caller's states.
void VectorFree::operator()(N_Vector v) const { N_VDestroy(v); }
void MatrixFree::operator()(SUNMatrix m) const { SUNMatDestroy(m); }
void LinearSolverFree::operator()(SUNLinearSolver s) const { SUNLinSolFree(s); }
void NonlinearSolverFree::operator()(SUNNonlinearSolver s) const { SUNNonlinSolFree(s); }
void CVodeMemFree::operator()(void* mem) const { CVodeFree(&mem); }
}  // namespace SundialsOwners

namespace {

[[noreturn]] void fail(std::string const& message) {
  std::cerr << message;
  throw std::logic_error("ERROR in CVODE");
}

// A non-zero return of a set-up call: its message with the code.
void check(int flag, char const* message) {
  if (flag != 0) fail(message + std::to_string(flag) + '\n');
}

// Clears the data pointers of the two vectors when a step ends, so that they
// never point at the caller's states between steps.
class DataPointerGuard {
public:
  DataPointerGuard(N_Vector a, N_Vector b) : a_(a), b_(b) {}
  DataPointerGuard(DataPointerGuard const&) = delete;
  DataPointerGuard& operator=(DataPointerGuard const&) = delete;
  ~DataPointerGuard() {
    N_VSetArrayPointer(nullptr, a_);
    N_VSetArrayPointer(nullptr, b_);
  }

private:
  N_Vector a_;
  N_Vector b_;
};

}  // namespace

template <std::size_t N>
CVODESolver<N>::ODEParams::ODEParams(Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
                                     double const& reltol)
    : field_(field), integrator_(integrator), abstol_(abstol), reltol_(reltol) {
  SUNContext ctx = Threading::sunctx();
  if (ctx) {
    y0_.reset(N_VNewEmpty_Serial(size_, ctx));
    y1_.reset(N_VNewEmpty_Serial(size_, ctx));
    matrix_.reset(SUNDenseMatrix(size_, size_, ctx));
  }
  if (y1_ && matrix_) linearSolver_.reset(SUNLinSol_Dense(y1_.get(), matrix_.get(), ctx));
  // The corrector of the Adams method: fixed-point (functional) iteration,
  // without acceleration, so that no linear solver is needed.
  if (y1_) fixedPoint_.reset(SUNNonlinSol_FixedPoint(y1_.get(), 0, ctx));
  if (!y0_ || !y1_ || !matrix_ || !linearSolver_ || !fixedPoint_)
    fail("CVODESolver::ODEParams(): allocation returned nullptr\n");
}

template <std::size_t N>
void CVODESolver<N>::ODEParams::reset(double t0) const {
  cvodeMem_.reset();

  int method = CV_BDF;
  switch (integrator_) {
    case ODEIntegrator::CVODENonstiff: method = CV_ADAMS; break;
    case ODEIntegrator::CVODENumericalJacobian:
    case ODEIntegrator::CVODEJacobian: method = CV_BDF; break;
    default: throw std::logic_error("inappropriate ODEIntegrator");
  }
  cvodeMem_.reset(CVodeCreate(method, Threading::sunctx()));
  void* mem = cvodeMem_.get();
  if (!mem) fail("CVODESolver::ODEParams::reset(): CVodeCreate() returned nullptr\n");
  SundialsShim::routeErrors(mem);

  check(CVodeInit(mem, field_.cvRhsFn(), t0, y0_.get()), "CVODESolver::integrate_step(): CVodeInit() returned ");
  if (method == CV_ADAMS) {
    // Without a solver of its own CVODE would iterate Newton's method for the
    // corrector, which has no linear solver here.
    check(CVodeSetNonlinearSolver(mem, fixedPoint_.get()),
          "CVODESolver::ODEParams::reset(): CVodeSetNonlinearSolver() returned ");
  } else {
    check(CVodeSetLinearSolver(mem, linearSolver_.get(), matrix_.get()),
          "CVODESolver::ODEParams::reset(): CVodeSetLinearSolver() returned ");
    // A field without derivatives keeps CVODE's difference quotients.
    if (integrator_ == ODEIntegrator::CVODEJacobian && field_.hasJacobian())
      check(CVodeSetJacFn(mem, field_.cvLsJacFn()), "CVODESolver::ODEParams::reset(): CVDlsSetJacFn() returned ");
  }
  check(CVodeSetUserData(mem, const_cast<Field<N>*>(&field_)),
        "CVODESolver::ODEParams::reset(): CVodeSetUserData() returned ");
  check(CVodeSStolerances(mem, reltol_, abstol_), "CVODESolver::reset(): CVodeSStolerances() returned ");
}

template <std::size_t N>
bool CVODESolver<N>::ODEParams::continues(double t0, DVecN const& y0, double t1) const {
  return continuable_ && t0 == lastTime_ && y0 == lastState_ && (t1 - t0) * lastDirection_ > 0;
}

template <std::size_t N>
void CVODESolver<N>::ODEParams::ended(bool success, double t0, double t1, DVecN const& y1) const {
  continuable_ = success;
  lastTime_ = t1;
  lastDirection_ = t1 - t0;
  lastState_ = y1;
}

template <std::size_t N>
CVODESolver<N>::CVODESolver(Domain<N> const&, Field<N> const& field, ODEIntegrator const& integrator,
                            double const& abstol, double const& reltol)
    : field_(field), integrator_(integrator), params_(field, integrator, abstol, reltol) {}

template <std::size_t N>
int CVODESolver<N>::integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                                   unsigned long& nSteps) const {
  // CVODE reads the start state from, and writes the result into, the
  // caller's vectors; it never writes through the start vector.
  N_Vector v0 = params_.y0_.get();
  N_Vector v1 = params_.y1_.get();
  DataPointerGuard guard(v0, v1);
  N_VSetArrayPointer(const_cast<double*>(y0.data()), v0);
  N_VSetArrayPointer(y1.data(), v1);

  // A continuation without a problem (no first step yet) starts one; a step
  // that goes on from the end of the last one keeps CVODE's history, any
  // other starts CVODE afresh at t0 and y0.
  bool const continues = !start && params_.cvodeMem_ && params_.continues(t0, y0, t1);
  if (start || !params_.cvodeMem_)
    params_.reset(t0);
  else if (!continues)
    check(CVodeReInit(params_.cvodeMem_.get(), t0, v0), "CVODESolver::integrate_step(): CVodeReInit() returned ");

  void* mem = params_.cvodeMem_.get();
  // CVODE counts its steps from the last (re-)initialisation.
  long int before = 0;
  if (continues && CVodeGetNumSteps(mem, &before) != 0) before = 0;
  sunrealtype tReached = t0;
  int const flag = CVode(mem, t1, v1, &tReached, CV_NORMAL);
  long int steps = 0;
  if (CVodeGetNumSteps(mem, &steps) != 0) steps = before;
  nSteps = static_cast<unsigned long>(steps - before);
  params_.ended(flag == CV_SUCCESS, t0, t1, y1);
  if (flag == CV_SUCCESS) return ODESOLVER_STEP_DONE;
  std::cerr << "CVODESolver::integrate_step(): CVode() returned " + std::to_string(flag) + '\n';
  return ODESOLVER_ERROR;
}

template class CVODESolver<2>;
