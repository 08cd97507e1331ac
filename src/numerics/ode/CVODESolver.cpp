#include "numerics/ode/CVODESolver.h"

#include <cstddef>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>
#include <sunnonlinsol/sunnonlinsol_fixedpoint.h>

#include "numerics/ode/FixedLengthVectorOps.h"
#include "numerics/ode/FixedSizeDenseSolverOps.h"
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

// Points the data of a vector of the back end (a serial vector of length N,
// made empty) at the given states: what N_VSetArrayPointer does for such a
// vector, without the call through the vector's operations at every step.
void pointDataAt(N_Vector v, double* data) { NV_DATA_S(v) = data; }

// Clears the data pointers of the two vectors when a step ends, so that they
// never point at the caller's states between steps.
class DataPointerGuard {
public:
  DataPointerGuard(N_Vector a, N_Vector b) : a_(a), b_(b) {}
  DataPointerGuard(DataPointerGuard const&) = delete;
  DataPointerGuard& operator=(DataPointerGuard const&) = delete;
  ~DataPointerGuard() {
    pointDataAt(a_, nullptr);
    pointDataAt(b_, nullptr);
  }

private:
  N_Vector a_;
  N_Vector b_;
};

// Frees a workspace's CVODE memory unless the set-up of it completed, so
// that a memory left half set up by a failing call is never taken over.
class SetUpGuard {
public:
  explicit SetUpGuard(SundialsOwners::CVodeMem& mem) : mem_(mem) {}
  SetUpGuard(SetUpGuard const&) = delete;
  SetUpGuard& operator=(SetUpGuard const&) = delete;
  ~SetUpGuard() {
    if (!completed_) mem_.reset();
  }
  void completed() { completed_ = true; }

private:
  SundialsOwners::CVodeMem& mem_;
  bool completed_ = false;
};

// The workspaces of ended back ends, each with the context it was made
// under; a back end takes one of its thread's context only. A handful per
// context covers the orbits alive at once on a thread. Never destroyed, as
// the contexts are not: back ends freed during the program's exit may still
// hand theirs back.
class WorkspacePool {
public:
  std::unique_ptr<SundialsOwners::Workspace> take(SUNContext context) {
    std::lock_guard lock(mutex_);
    for (std::size_t k = kept_.size(); k-- > 0;)
      if (kept_[k]->context == context) {
        std::unique_ptr<SundialsOwners::Workspace> found = std::move(kept_[k]);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(k));
        return found;
      }
    return nullptr;
  }
  // Keeps the workspace unless its context has enough already (then it is
  // freed on return).
  void give(std::unique_ptr<SundialsOwners::Workspace> workspace) {
    std::lock_guard lock(mutex_);
    std::size_t same = 0;
    for (auto const& w : kept_) same += w->context == workspace->context;
    if (same < PER_CONTEXT) kept_.push_back(std::move(workspace));
  }

private:
  static constexpr std::size_t PER_CONTEXT = 4;
  std::mutex mutex_;
  std::vector<std::unique_ptr<SundialsOwners::Workspace>> kept_;
};

WorkspacePool& workspacePool() {
  static WorkspacePool* p = new WorkspacePool;
  return *p;
}

}  // namespace

template <std::size_t N>
CVODESolver<N>::ODEParams::ODEParams(Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
                                     double const& reltol)
    : field_(field), integrator_(integrator), abstol_(abstol), reltol_(reltol) {
  SUNContext ctx = Threading::sunctx();
  if (ctx) workspace_ = workspacePool().take(ctx);
  if (workspace_) return;
  workspace_ = std::make_unique<SundialsOwners::Workspace>();
  SundialsOwners::Workspace& w = *workspace_;
  w.context = ctx;
  if (ctx) {
    w.y0.reset(N_VNewEmpty_Serial(size_, ctx));
    w.y1.reset(N_VNewEmpty_Serial(size_, ctx));
    w.matrix.reset(SUNDenseMatrix(size_, size_, ctx));
  }
  // Before anything clones them: CVODE's own vectors copy the operations.
  if (w.y0) FixedLengthVectorOps<N>::install(w.y0.get());
  if (w.y1) FixedLengthVectorOps<N>::install(w.y1.get());
  if (w.y1 && w.matrix) w.linearSolver.reset(SUNLinSol_Dense(w.y1.get(), w.matrix.get(), ctx));
  if (w.linearSolver) FixedSizeDenseSolverOps<N>::install(w.linearSolver.get());
  if (w.matrix) FixedSizeDenseSolverOps<N>::install(w.matrix.get());
  // The corrector of the Adams method: fixed-point (functional) iteration,
  // without acceleration, so that no linear solver is needed.
  if (w.y1) w.fixedPoint.reset(SUNNonlinSol_FixedPoint(w.y1.get(), 0, ctx));
  if (!w.y0 || !w.y1 || !w.matrix || !w.linearSolver || !w.fixedPoint)
    fail("CVODESolver::ODEParams(): allocation returned nullptr\n");
}

template <std::size_t N>
CVODESolver<N>::ODEParams::~ODEParams() {
  if (workspace_ && workspace_->context) workspacePool().give(std::move(workspace_));
}

template <std::size_t N>
void CVODESolver<N>::ODEParams::reset(double t0) const {
  SundialsOwners::Workspace& w = *workspace_;
  int method = CV_BDF;
  switch (integrator_) {
    case ODEIntegrator::CVODENonstiff: method = CV_ADAMS; break;
    case ODEIntegrator::CVODENumericalJacobian:
    case ODEIntegrator::CVODEJacobian: method = CV_BDF; break;
    default:
      w.cvodeMem.reset();
      started_ = false;
      throw std::logic_error("inappropriate ODEIntegrator");
  }
  started_ = false;
  SetUpGuard guard(w.cvodeMem);
  bool const reuse = w.cvodeMem && w.method == method;
  if (reuse) {
    check(CVodeReInit(w.cvodeMem.get(), t0, w.y0.get()), "CVODESolver::ODEParams::reset(): CVodeReInit() returned ");
  } else {
    w.cvodeMem.reset(CVodeCreate(method, w.context));
    if (!w.cvodeMem) fail("CVODESolver::ODEParams::reset(): CVodeCreate() returned nullptr\n");
    w.method = method;
    SundialsShim::routeErrors(w.cvodeMem.get());
    check(CVodeInit(w.cvodeMem.get(), field_.cvRhsFn(), t0, w.y0.get()),
          "CVODESolver::integrate_step(): CVodeInit() returned ");
  }
  void* mem = w.cvodeMem.get();
  if (method == CV_ADAMS) {
    // Without a solver of its own CVODE would iterate Newton's method for the
    // corrector, which has no linear solver here.
    if (!reuse)
      check(CVodeSetNonlinearSolver(mem, w.fixedPoint.get()),
            "CVODESolver::ODEParams::reset(): CVodeSetNonlinearSolver() returned ");
  } else {
    if (!reuse)
      check(CVodeSetLinearSolver(mem, w.linearSolver.get(), w.matrix.get()),
            "CVODESolver::ODEParams::reset(): CVodeSetLinearSolver() returned ");
    // A field without derivatives keeps CVODE's difference quotients (a
    // taken-over memory is set back to them).
    if (integrator_ == ODEIntegrator::CVODEJacobian && field_.hasJacobian())
      check(CVodeSetJacFn(mem, field_.cvLsJacFn()), "CVODESolver::ODEParams::reset(): CVDlsSetJacFn() returned ");
    else if (reuse)
      check(CVodeSetJacFn(mem, nullptr), "CVODESolver::ODEParams::reset(): CVDlsSetJacFn() returned ");
  }
  check(CVodeSetUserData(mem, const_cast<Field<N>*>(&field_)),
        "CVODESolver::ODEParams::reset(): CVodeSetUserData() returned ");
  check(CVodeSStolerances(mem, reltol_, abstol_), "CVODESolver::reset(): CVodeSStolerances() returned ");
  guard.completed();
  started_ = true;
}

template <std::size_t N>
bool CVODESolver<N>::ODEParams::continues(double t0, DVecN const& y0, double t1) const {
  return continuable_ && t0 == lastTime_ && y0 == lastState_ && (t1 - t0) * lastDirection_ > 0;
}

template <std::size_t N>
void CVODESolver<N>::ODEParams::ended(bool success, double t0, double t1, DVecN const& y1, long int steps) const {
  continuable_ = success;
  lastSteps_ = steps;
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
  N_Vector v0 = params_.workspace_->y0.get();
  N_Vector v1 = params_.workspace_->y1.get();
  DataPointerGuard guard(v0, v1);
  pointDataAt(v0, const_cast<double*>(y0.data()));
  pointDataAt(v1, y1.data());

  // A continuation without a problem (no first step yet) starts one; a step
  // that goes on from the end of the last one keeps CVODE's history, any
  // other starts CVODE afresh at t0 and y0.
  bool const continues = !start && params_.started() && params_.continues(t0, y0, t1);
  if (start || !params_.started())
    params_.reset(t0);
  else if (!continues)
    check(CVodeReInit(params_.workspace_->cvodeMem.get(), t0, v0),
          "CVODESolver::integrate_step(): CVodeReInit() returned ");

  void* mem = params_.workspace_->cvodeMem.get();
  // CVODE counts its steps from the last (re-)initialisation; a step that
  // continues the last one starts from the count that one ended with.
  long int const before = continues ? params_.lastSteps() : 0;
  sunrealtype tReached = t0;
  int const flag = CVode(mem, t1, v1, &tReached, CV_NORMAL);
  long int steps = 0;
  if (CVodeGetNumSteps(mem, &steps) != 0) steps = before;
  nSteps = static_cast<unsigned long>(steps - before);
  params_.ended(flag == CV_SUCCESS, t0, t1, y1, steps);
  if (flag == CV_SUCCESS) return ODESOLVER_STEP_DONE;
  std::cerr << "CVODESolver::integrate_step(): CVode() returned " + std::to_string(flag) + '\n';
  return ODESOLVER_ERROR;
}

template class CVODESolver<2>;
