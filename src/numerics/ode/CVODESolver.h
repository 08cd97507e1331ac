#pragma once
// The CVODE back end: SUNDIALS CVODE with scalar tolerances, serial vectors,
// a dense matrix and the dense direct linear solver.
//  CVODENonstiff           Adams-Moulton, corrector by fixed-point iteration;
//  CVODENumericalJacobian  BDF, Newton iteration over CVODE's own dense
//                          difference-quotient Jacobian;
//  CVODEJacobian           BDF, Newton iteration over the field's Jacobian;
//                          over a field without derivatives, difference
//                          quotients as for CVODENumericalJacobian.
// CVODE is set up at the first step of an orbit. A later step that goes on
// from where the previous one ended (its time and its result state, in the
// same direction) continues CVODE's history: its order, step size and
// Jacobian carry over, and the error follows the tolerance as it does over
// one long step. Any other step re-initialises CVODE at t0 and y0 (order 1,
// a new initial step). Re-initialising at every step instead would hold the
// error of a stiff orbit cut into many short steps far above the tolerance
// (Van der Pol with mu = 1000 over 20000 steps of 0.1: about 3e-4 for a
// tolerance of 1e-7). nSteps counts the steps of the call alone.
//
// The back end's vectors are serial ones with the operations of
// FixedLengthVectorOps, and its dense matrix and solver work as
// FixedSizeDenseSolverOps does (the libraries' results, without their
// bookkeeping). The vectors carry no storage of their own: during a step
// their data pointers point at the caller's start and result states, so
// CVODE reads and writes them in place.
//
// Making the SUNDIALS objects (vectors, matrix, solvers, and above all the
// CVODE memory with its history arrays) costs about as much as a short
// orbit's steps, and the viscous-profile tests make one back end per orbit.
// So a back end that ends hands its objects (`SundialsOwners::Workspace`) to
// a small pool of its thread's SUNDIALS context, and a new one takes them
// from there. A CVODE memory taken over for the same method is re-initialised
// at the first step (CVodeReInit, then the field, the tolerances and the
// Jacobian routine of the new owner) instead of being created: CVODE starts
// from the same state either way (order 1, counters zero, the initial step
// estimated afresh, a new Jacobian and error weights at the first step), so
// the orbits are step for step those of fresh memories.
//
// Every SUNDIALS object is made under the SUNDIALS context of the calling
// thread (Threading). No exception crosses CVODE's frames (see Field).
#include <cstddef>
#include <memory>
#include <type_traits>

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nonlinearsolver.h>
#include <sundials/sundials_nvector.h>
#include <sundials/sundials_types.h>

#include "numerics/basics/Domain.h"
#include "numerics/ode/Field.h"
#include "settings/NumericsEnums.h"
#include "numerics/ode/ODESolverIntfc.h"

// Owners of the SUNDIALS objects, each freed by its library's own routine.
namespace SundialsOwners {
struct VectorFree {
  void operator()(N_Vector v) const;
};
struct MatrixFree {
  void operator()(SUNMatrix m) const;
};
struct LinearSolverFree {
  void operator()(SUNLinearSolver s) const;
};
struct NonlinearSolverFree {
  void operator()(SUNNonlinearSolver s) const;
};
struct CVodeMemFree {
  void operator()(void* mem) const;
};
using Vector = std::unique_ptr<std::remove_pointer_t<N_Vector>, VectorFree>;
using Matrix = std::unique_ptr<std::remove_pointer_t<SUNMatrix>, MatrixFree>;
using LinearSolver = std::unique_ptr<std::remove_pointer_t<SUNLinearSolver>, LinearSolverFree>;
using NonlinearSolver = std::unique_ptr<std::remove_pointer_t<SUNNonlinearSolver>, NonlinearSolverFree>;
using CVodeMem = std::unique_ptr<void, CVodeMemFree>;

// The SUNDIALS objects of one back end, made under `context`: the two
// vectors, the dense matrix, the dense linear solver, the fixed-point
// nonlinear solver and, once a step has created it, the CVODE memory for
// the linear multistep method `method`.
struct Workspace {
  SUNContext context = nullptr;
  Vector y0;
  Vector y1;
  Matrix matrix;
  LinearSolver linearSolver;
  NonlinearSolver fixedPoint;
  CVodeMem cvodeMem;
  int method = 0;
};
}  // namespace SundialsOwners

template <std::size_t N>
class CVODESolver : public ODESolverIntfc<N> {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  class ODEParams {
  public:
    // Takes a workspace of the calling thread's context from the pool, or
    // makes the two vectors, the dense matrix, the dense linear solver and
    // the fixed-point nonlinear solver under that context; a failed
    // allocation writes "CVODESolver::ODEParams(): allocation returned
    // nullptr" and throws std::logic_error "ERROR in CVODE".
    ODEParams(Field<N> const& field, ODEIntegrator const& integrator, double const& abstol, double const& reltol);
    ODEParams(ODEParams const&) = delete;
    ODEParams& operator=(ODEParams const&) = delete;
    // Hands the workspace back to the pool (or frees it when the pool is full).
    ~ODEParams();

    // (Re)starts the CVODE problem at time t0 from the start vector, with
    // the method, solvers and tolerances of the current settings: a memory
    // of the workspace made for the same method is re-initialised, any
    // other is created anew. A failing SUNDIALS call writes its message with
    // the code and throws std::logic_error "ERROR in CVODE"; a choice
    // outside the CVODE family throws "inappropriate ODEIntegrator".
    void reset(double t0) const;
    // Whether reset has set the CVODE problem up for this back end.
    bool started() const { return started_; }

    Field<N> const& field_;
    ODEIntegrator const& integrator_;
    double const& abstol_;
    double const& reltol_;
    sunindextype size_ = static_cast<sunindextype>(N);

    // The SUNDIALS objects; never null.
    std::unique_ptr<SundialsOwners::Workspace> workspace_;

    // Whether a step from t0 at y0 towards t1 goes on from where the last
    // successful step of this CVODE problem ended, in its direction.
    bool continues(double t0, DVecN const& y0, double t1) const;
    // Records the end of a step (after a failure nothing continues it) and
    // CVODE's count of steps since the problem's last (re-)initialisation.
    void ended(bool success, double t0, double t1, DVecN const& y1, long int steps) const;
    // That count after the last step: CVODE's count when a step continues it.
    long int lastSteps() const { return lastSteps_; }

  private:
    mutable bool started_ = false;
    mutable bool continuable_ = false;
    mutable double lastTime_ = 0.0;
    mutable double lastDirection_ = 0.0;
    mutable DVecN lastState_{};
    mutable long int lastSteps_ = 0;
  };

  CVODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator, double const& abstol,
              double const& reltol);

  // Nothing to do: CVODE is set up by the first step.
  void initialize() override {}
  int integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                     unsigned long& nSteps) const override;

private:
  Field<N> const& field_;
  ODEIntegrator const& integrator_;
  ODEParams params_;
};

extern template class CVODESolver<2>;
