#pragma once
// One implicit time step: Newton iterations on (left-hand side at the new
// time) - (right-hand side at the old time) = 0, each assembling residual and
// Jacobian through the discretisation and solving its block-tridiagonal
// system; then the pressure equation and the velocity when the problem has
// those unknowns.

#include "Discretization.h"

#include <vector>

class Newton {
public:
  Newton(Discretization& d, int maxIterations);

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
  // The infinite norm of the residual at every iteration of the last step.
  std::vector<double> residualHistory;
};
