#pragma once
// One implicit time step: Newton iterations on (left-hand side at the new
// time) - (right-hand side at the old time) = 0, each assembling residual and
// Jacobian through the discretisation and solving its block-tridiagonal
// system; then the pressure equation and the velocity when the problem has
// those unknowns.
//
// With `reuseJacobian` (simplified Newton) an iteration may take the
// factors of an earlier Jacobian, of this step or of an earlier step of the
// same length, instead of a new one: it then assembles the residual alone
// and solves with those factors, which costs a fraction of an iteration with
// a new Jacobian. The iterates then contract linearly, by the factor
// ||J_old^-1 (J_old - J)||, instead of quadratically; as soon as an
// iteration on old factors has not shrunk the residual by REUSE_CONTRACTION
// at least, the Jacobian is assembled and factored anew at that iterate.
// The convergence tests are the same, so the step ends at a solution of the
// scheme to the same tolerances; with a contraction of c at most, the error
// left after a correction that passed the correction test is below c/(1 - c)
// times that correction.
//
// With `predict` the first iterate of a step is extrapolated linearly in
// time from the last two levels, u^n + (dt/dt_prev)(u^n - u^{n-1}), instead
// of the old level u^n: where the solution moves smoothly that is
// second-order close to the new level rather than first-order, and the
// iterations start from a residual several times smaller. The prediction
// moves the iterate away from where old factors were taken, so its first
// iteration factors the Jacobian at the predicted iterate; later iterations
// of the step may reuse those factors as above. The convergence tests are
// the same (the first residual is the one at the first iterate). A step
// whose iterations from the prediction fail (an extrapolated state where
// the physics is not finite, a failed solve, the iteration limit) is taken
// again from the old level, quietly: only that attempt's failure is
// reported. The levels are known only across successful steps of this
// solver; `forgetLevels` is for a caller that changed the solution between
// steps.

#include "Discretization.h"

#include <vector>

class Newton {
public:
  Newton(Discretization& d, int maxIterations);

  // An iteration on reused factors must shrink the residual's norm by this
  // factor; one that does not is followed by a new Jacobian.
  static constexpr double REUSE_CONTRACTION = 0.1;

  // One step from t to t + dt: 1 success, 0 when a linear solve failed or the
  // residual or the correction is not finite, -1 when the iteration limit was
  // exceeded. u holds the last iterate after a failure.
  int TimeStep(const double& dt, const double& t, double tol1, double tol2);
  // The largest absolute value of a_0 .. a_{m-1} (NaN when one of them is).
  static double InfiniteNorm(const double* a, unsigned long m);

  // Factors per unknown of a cell applied to the correction, shared by every
  // solver that has none of its own.
  static std::vector<double> step_percent_default_;

  Discretization& discretization;
  unsigned long maxIterations;
  unsigned long size;
  double* correction;
  double* rhs;
  double* u;
  double* uOld;
  std::vector<double>* stepPercent;
  // Simplified Newton (see above); off: every iteration a new Jacobian.
  bool reuseJacobian = false;
  // The first iterate predicted from the last two levels (see above); off:
  // the old level.
  bool predict = false;
  // The step may end on an estimate of the error from the contraction of
  // two corrections on the same factors (Newton.cpp), without the residual
  // that would confirm it.
  bool estimateConvergence = false;
  // The next step starts from its old level (the solution was changed).
  void forgetLevels() { levelsKnown = false; }
  // Iterations of the last step on a new Jacobian (factorisations).
  unsigned long jacobians = 0;
  // Since construction: residuals assembled, and Jacobians factored.
  unsigned long totalResiduals = 0, totalJacobians = 0;
  // The infinite norm of the residual at every iteration of the last step
  // (of its last attempt, when the predicted one failed).
  std::vector<double> residualHistory;

private:
  // The iterations of a step from the iterate in u: 1, 0 or -1 as
  // TimeStep. `fromPrediction`: its first iteration takes a new Jacobian,
  // and a failure is not reported.
  int iterate(double dt, double t, double tol1, double tol2, bool fromPrediction);

  // The level before the last step's old level, and that step's length.
  std::vector<double> previousLevel;
  double previousDt = 0.0;
  bool levelsKnown = false;
};
