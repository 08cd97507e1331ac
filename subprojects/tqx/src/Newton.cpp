#include "Newton.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

std::vector<double> Newton::step_percent_default_{1.0};

Newton::Newton(Discretization& d, int maxIterations)
    : discretization(d), maxIterations(maxIterations < 0 ? 0ul : static_cast<unsigned long>(maxIterations)),
      size(d.totalUnknowns()), correction(d.lhs), rhs(d.rhs.data()), u(d.u.data()), uOld(d.uOld.data()),
      stepPercent(&step_percent_default_) {}

double Newton::InfiniteNorm(const double* a, unsigned long m) {
  // Four running maxima: independent chains that the processor overlaps
  // (the norms run serially between the parallel phases of a step). A
  // NaN fails every comparison, so it is looked for apart; it makes the
  // norm NaN wherever it stands.
  double lane[4] = {0.0, 0.0, 0.0, 0.0};
  bool nan = false;
  unsigned long i = 0;
  for (; i + 4 <= m; i += 4)
    for (unsigned long k = 0; k < 4; ++k) {
      const double v = std::fabs(a[i + k]);
      nan |= v != v;
      lane[k] = v > lane[k] ? v : lane[k];
    }
  for (; i < m; ++i) {
    const double v = std::fabs(a[i]);
    nan |= v != v;
    lane[0] = v > lane[0] ? v : lane[0];
  }
  if (nan) return std::numeric_limits<double>::quiet_NaN();
  return std::max(std::max(lane[0], lane[1]), std::max(lane[2], lane[3]));
}

int Newton::TimeStep(const double& dt, const double& t, double tol1, double tol2) {
  Discretization& d = discretization;
  const unsigned long n = d.unknownsPerCell();
  // The buffers belong to the discretisation's current solver, which may
  // have been rebuilt with new boundary conditions.
  correction = d.lhs;
  if (stepPercent == &step_percent_default_ && stepPercent->size() != n) stepPercent->assign(n, 1.0);
  residualHistory.clear();

  std::copy(u, u + size, uOld);
  d.DT(dt);
  d.SetRHS(t);

  double ref = 1.0;
  for (unsigned long k = 0;;) {
    d.SetJacAndLHS(t, t + dt);
    for (unsigned long i = 0; i < size; ++i) correction[i] -= rhs[i];

    // The first residual is measured absolutely, the later ones relative to
    // the first (which is then positive: a zero first residual converged).
    const double e = InfiniteNorm(correction, size);
    residualHistory.push_back(e);
    if (!std::isfinite(e)) {
      std::cerr << "\tNewton Method has not converged: the residual is not finite\n";
      return 0;
    }
    if (k == 0) ref = e;
    const double measure = k == 0 ? e : e / ref;
    bool converged = !(measure > tol1);

    if (!converged) {
      if (d.Solve_PDE() != 1) {
        std::cerr << "\tNewton Method has not converged\n";
        return 0;
      }
      correction = d.lhs;
      const double c = InfiniteNorm(correction, size);
      if (!std::isfinite(c)) {
        std::cerr << "\tNewton Method has not converged: the correction is not finite\n";
        return 0;
      }
      // |c| <= tol2 |u|, with the norm of u before the update.
      converged = c <= tol2 * InfiniteNorm(u, size);
      const std::vector<double>& f = *stepPercent;
      for (unsigned long i = 0; i < size; i += n)
        for (unsigned long j = 0; j < n; ++j) u[i + j] -= correction[i + j] * f[j];
    }
    ++k;
    if (converged) break;
    if (k > maxIterations) return -1;
  }

  if (d.withPressure) {
    d.SetPressureMatrix(t, t + dt);
    if (d.pressureLinearSolver()->Solve() != 1) {
      std::cerr << "\tPressure System has not been solved\n";
      return 0;
    }
  }
  if (d.withVelocity) d.CalculateVelocity(t, t + dt);
  return 1;
}
