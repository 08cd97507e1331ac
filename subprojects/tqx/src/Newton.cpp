#include "Newton.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "SolverReports.h"

std::vector<double> Newton::step_percent_default_{1.0};

Newton::Newton(Discretization& d, int maxIterations)
    : discretization(d), maxIterations(maxIterations < 0 ? 0ul : static_cast<unsigned long>(maxIterations)),
      size(d.totalUnknowns()), correction(d.lhs), rhs(d.rhs.data()), u(d.u.data()), uOld(d.uOld.data()),
      stepPercent(&step_percent_default_) {}

namespace {

// The largest absolute value of value(0) .. value(m - 1), NaN when one of
// them is. Four running maxima: independent chains that the processor
// overlaps (the norms run serially between the parallel phases of a step),
// written out as four variables so that they stay in registers. A NaN
// fails every comparison, so it is looked for apart; it makes the norm NaN
// wherever it stands. The maximum does not depend on the order in which
// the values come. The NaN test is a sum of the absolute values, NaN
// exactly when one of them is (a sum of numbers not below zero,
// infinities included, is no NaN), one addition per four values.
template <class Value>
double infiniteNormOf(unsigned long m, Value&& value) {
  double lane0 = 0.0, lane1 = 0.0, lane2 = 0.0, lane3 = 0.0, probe = 0.0;
  const auto take = [](double& lane, double x) {
    const double v = std::fabs(x);
    lane = v > lane ? v : lane;
    return v;
  };
  unsigned long i = 0;
  for (; i + 4 <= m; i += 4) {
    const double v0 = take(lane0, value(i));
    const double v1 = take(lane1, value(i + 1));
    const double v2 = take(lane2, value(i + 2));
    const double v3 = take(lane3, value(i + 3));
    probe += (v0 + v1) + (v2 + v3);
  }
  for (; i < m; ++i) probe += take(lane0, value(i));
  if (probe != probe) return std::numeric_limits<double>::quiet_NaN();
  return std::max(std::max(lane0, lane1), std::max(lane2, lane3));
}

}  // namespace

double Newton::InfiniteNorm(const double* a, unsigned long m) {
  return infiniteNormOf(m, [a](unsigned long i) { return a[i]; });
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

  const bool predicted = predict && levelsKnown && previousLevel.size() == size && previousDt > 0.0;
  levelsKnown = false;
  int result = 0;
  if (predicted) {
    const double ratio = dt / previousDt;
    const double* before = previousLevel.data();
    for (unsigned long i = 0; i < size; ++i) u[i] = uOld[i] + ratio * (uOld[i] - before[i]);
    {
      // A solve refused on this attempt is no failure of the step, which is
      // then taken again from the old level: the solvers keep quiet.
      const SolverReports::Quiet quiet;
      result = iterate(dt, t, tol1, tol2, true);
    }
    if (result != 1) {
      std::copy(uOld, uOld + size, u);
      residualHistory.clear();
    }
  }
  if (result != 1) result = iterate(dt, t, tol1, tol2, false);
  if (result != 1) return result;
  if (predict) {
    previousLevel.assign(uOld, uOld + size);
    previousDt = dt;
    levelsKnown = true;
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

int Newton::iterate(double dt, double t, double tol1, double tol2, bool fromPrediction) {
  Discretization& d = discretization;
  const unsigned long n = d.unknownsPerCell();
  double ref = 1.0;
  jacobians = 0;
  // Whether the last correction came from old factors, and the residual
  // norm that it started from.
  bool reusedLast = false;
  double previous = 0.0;
  // The factorisations of this step, the one that gave the last
  // correction, and the norms of the last and of the first correction.
  unsigned long factorisations = 0, lastFactorisation = 0;
  double lastCorrection = 0.0, firstCorrection = 0.0;
  for (unsigned long k = 0;;) {
    // The residual alone where old factors may serve, else with a new
    // Jacobian.
    bool onOldFactors = reuseJacobian && d.hasFactors() && !(fromPrediction && k == 0);
    auto residual = [&] {
      ++totalResiduals;
      // The residual lhs - rhs in lhs, and its norm.
      return d.SetResidual(t, t + dt, !onOldFactors);
    };
    double e = residual();
    // The old factors have shown their contraction on the last correction;
    // where it is too weak, the Jacobian at this iterate replaces them.
    const bool contracted = reusedLast && e <= REUSE_CONTRACTION * previous;
    if (onOldFactors && reusedLast && !contracted) {
      onOldFactors = false;
      e = residual();
    }

    // The first residual is measured absolutely, the later ones relative to
    // the first (which is then positive: a zero first residual converged).
    residualHistory.push_back(e);
    if (!std::isfinite(e)) {
      if (!fromPrediction)
        std::cerr << "\tNewton Method has not converged: the residual is not finite\n";
      return 0;
    }
    if (k == 0) ref = e;
    const double measure = k == 0 ? e : e / ref;
    bool converged = !(measure > tol1);

    if (!converged) {
      const int status = onOldFactors ? d.Resolve_PDE() : d.Solve_PDE();
      if (!onOldFactors) {
        ++jacobians;
        ++totalJacobians;
        ++factorisations;
      }
      if (status != 1) {
        if (!fromPrediction)
          std::cerr << "\tNewton Method has not converged\n";
        return 0;
      }
      correction = d.lhs;
      // The norm as the solve took it, where it did.
      double c;
      if (!d.knownCorrectionNorm(c)) c = InfiniteNorm(correction, size);
      if (!std::isfinite(c)) {
        if (!fromPrediction)
          std::cerr << "\tNewton Method has not converged: the correction is not finite\n";
        return 0;
      }
      // |c| <= tol2 |u|, with the norm of u before the update; a correction
      // on old factors counts only once their contraction has been seen in
      // this step (the error it leaves is then below a ninth of it).
      // The update, in the same pass as the norm of u before it (the
      // factors are those of the cell's unknown i mod n, all 1 by default:
      // a product with 1 is exact).
      const std::vector<double>& f = *stepPercent;
      const bool fullSteps = std::all_of(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n),
                                         [](double x) { return x == 1.0; });
      const double uNorm = fullSteps ? infiniteNormOf(size,
                                                      [&](unsigned long i) {
                                                        const double before = u[i];
                                                        u[i] = before - correction[i];
                                                        return before;
                                                      })
                                     : infiniteNormOf(size, [&](unsigned long i) {
                                         const double before = u[i];
                                         u[i] = before - correction[i] * f[i % n];
                                         return before;
                                       });
      converged = c <= tol2 * uNorm && (!onOldFactors || contracted);
      // Two corrections in a row on the same factors show the contraction
      // theta of the iteration; the error the update leaves is then below
      // theta/(1 - theta) |c|, and the step ends once that is at most tol1
      // times its first correction, the counterpart in the unknowns of the
      // residual test, without assembling the residual again.
      if (estimateConvergence && fullSteps && k > 0 && lastFactorisation == factorisations) {
        const double theta = c / lastCorrection;
        if (theta < 1.0 && theta / (1.0 - theta) * c <= tol1 * firstCorrection) converged = true;
      }
      if (k == 0) firstCorrection = c;
      lastCorrection = c;
      lastFactorisation = factorisations;
      reusedLast = onOldFactors;
      previous = e;
    }
    ++k;
    if (converged) return 1;
    if (k > maxIterations) return -1;
  }
}
