// The discretisation's residual and Jacobian against difference quotients of
// the residual, the Newton step, serial against parallel assembly, the
// boundary conditions and the PDE terms.

#include "BlockSystems.h"
#include "DifferenceQuotients.h"
#include "TestPhysics.h"

#include "tqx/Bdry.h"
#include "tqx/Discretization.h"
#include "tqx/DiscretizationParallelized.h"
#include "tqx/NUBCS.h"
#include "tqx/NUSBTS.h"
#include "tqx/Newton.h"
#include "tqx/PDEMember.h"
#include "helia/ParallelLoop.h"
#include "tqx/SlotWork.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A cyclic mesh: nothing replaced, the solver takes the corner blocks.
class Periodic : public Bdry {
public:
  Periodic() { BCtype = 0; }
  void SetBoundaryCondition(double, double, double, unsigned long) override {}
};

enum class Ends { periodic, robinFirstOrder, robinSecondOrder, rightLeftToScheme };

struct Problem {
  TestPhysics physics;
  std::vector<std::unique_ptr<Bdry>> owned;
  std::unique_ptr<Discretization> d;
  unsigned long nEq, nCst, n, N;
  Ends ends;
  double dx, t = 0.3, dt = 0.01;

  Problem(unsigned long nEq, unsigned long nCst, unsigned long N, Ends ends, const PDEMemberConfig& config,
          bool parallel = false, bool constantDiffusion = false, double eps = 0.05, double bcTheta = 1.0)
      : physics(nEq, nCst, eps, constantDiffusion), nEq(nEq), nCst(nCst), n(nEq + nCst), N(N), ends(ends),
        dx(1.0 / N) {
    std::vector<double> a(nEq, 1.0), b(nEq, 0.3), c(nEq, -0.2);
    switch (ends) {
      case Ends::periodic:
        owned.push_back(std::make_unique<Periodic>());
        owned.push_back(std::make_unique<Periodic>());
        break;
      case Ends::robinFirstOrder:
        owned.push_back(std::make_unique<PDE_RobinBC_FO_L>(nEq, nCst, dx, a, b, c, bcTheta));
        owned.push_back(std::make_unique<PDE_RobinBC_FO_R>(nEq, nCst, dx, a, b, c, bcTheta));
        break;
      case Ends::robinSecondOrder:
        owned.push_back(std::make_unique<PDE_RobinBC_SO_L>(nEq, nCst, dx, a, b, c, bcTheta));
        owned.push_back(std::make_unique<PDE_RobinBC_SO_R>(nEq, nCst, dx, a, b, c, bcTheta));
        break;
      case Ends::rightLeftToScheme:
        owned.push_back(std::make_unique<PDE_RobinBC_FO_L>(nEq, nCst, dx, a, b, c, 1.0));
        owned.push_back(std::make_unique<NoBoundaryCondition>());
        break;
    }
    std::vector<Bdry*> bdrys;
    for (auto& b_ : owned) bdrys.push_back(b_.get());
    bdrys.resize(5, nullptr);
    if (parallel)
      d = std::make_unique<DiscretizationParallelized>(physics, bdrys, nEq, nCst, N, dx, false, false);
    else
      d = std::make_unique<Discretization>(physics, bdrys, nEq, nCst, N, dx, false, false);
    d->setUpPDEMembers(config);
    for (unsigned long k = 0; k < N; ++k) {
      const double xk = k * dx, s = std::sin(2 * std::numbers::pi * xk), co = std::cos(2 * std::numbers::pi * xk);
      d->x[k] = xk;
      if (nEq == 1) {
        d->u[k] = 0.5 + 0.3 * s;
      } else {
        const double av = 0.5 + 0.2 * s, bv = 0.4 + 0.1 * co;
        d->u[k * n + 0] = av;
        d->u[k * n + 1] = bv;
        d->u[k * n + 2] = av * bv + 0.01 * std::sin(6 * std::numbers::pi * xk);
      }
    }
    d->uOld = d->u;
    d->DT(dt);
    d->SetRHS(t);
    // A new-level iterate that differs from the old level.
    for (unsigned long i = 0; i < n * N; ++i) d->u[i] += 0.02 * std::cos(0.37 * i);
  }

  std::vector<double> residual(const std::vector<double>& state) {
    d->u = state;
    d->SetJacAndLHS(t, t + dt);
    std::vector<double> r(n * N);
    for (unsigned long i = 0; i < n * N; ++i) r[i] = d->lhs[i] - d->rhs[i];
    return r;
  }

  // The assembled Jacobian as a dense matrix, with the corner blocks where
  // the solver places them.
  std::vector<double> denseJacobian() {
    NUBTS& s = d->linearSolver();
    BlockSystem sys(n, nEq, N, Corners::none, 0);
    sys.D.assign(s.D, s.D + n * n * N);
    sys.L.assign(s.L, s.L + nEq * n * (N - 1));
    sys.U.assign(s.U, s.U + nEq * n * (N - 1));
    sys.E1.assign(s.E1, s.E1 + nEq * n);
    sys.E2.assign(s.E2, s.E2 + nEq * n);
    sys.corners = ends == Ends::periodic           ? Corners::cyclic
                  : ends == Ends::robinSecondOrder ? Corners::secondOrder
                                                   : Corners::none;
    return sys.dense();
  }

  // Rows whose residual holds only old-level values by design: the
  // equation rows of the end cells that a condition replaced.
  bool replacedRow(unsigned long row) const {
    const bool eq = row % n >= nCst;
    const unsigned long cell = row / n;
    if (ends == Ends::periodic || !eq) return false;
    if (cell == 0) return true;
    return cell == N - 1 && ends != Ends::rightLeftToScheme;
  }
};

// The assembled Jacobian against central difference quotients of the
// residual (rows replaced by a condition left out), the size for the
// tolerances being the largest entry of the Jacobian.
::testing::AssertionResult jacobianAgrees(Problem& p) {
  const std::vector<double> base = p.d->u;
  p.residual(base);
  const std::vector<double> J = p.denseJacobian();
  const unsigned long k = p.n * p.N;
  double scale = 1.0;
  for (double v : J) scale = std::max(scale, std::fabs(v));
  auto const residual = [&](const std::vector<double>& u) {
    std::vector<double> r = p.residual(u);
    for (unsigned long row = 0; row < k; ++row)
      if (p.replacedRow(row)) r[row] = 0;
    return r;
  };
  auto const derivative = [&](std::size_t row, std::size_t col) {
    return p.replacedRow(row) ? 0.0 : J[row * k + col];
  };
  const ::testing::AssertionResult result = quotients::agree(derivative, residual, base, scale);
  p.d->u = base;
  return result;
}

PDEMemberConfig config(bool upwind, bool diffusion, bool constantDiffusion, bool relaxed, double theta) {
  PDEMemberConfig c;
  c.upwind = upwind;
  c.diffusion = diffusion;
  c.constantDiffusion = constantDiffusion;
  c.relaxedConstraint = relaxed;
  c.relaxation = relaxed ? 0.3 : 0.0;
  c.fluxTheta = c.diffusionTheta = c.reactionTheta = theta;
  c.constraintTheta = relaxed ? 0.7 : 1.0;
  return c;
}

TEST(Discretization, JacobianMatchesDifferenceQuotients) {
  struct Case {
    unsigned long nEq, nCst, N;
    Ends ends;
    PDEMemberConfig c;
    bool constantB;
  };
  const Case cases[] = {
      {1, 0, 8, Ends::periodic, config(true, true, false, false, 0.5), false},
      {1, 0, 9, Ends::periodic, config(false, true, false, false, 1.0), false},
      {1, 0, 7, Ends::periodic, config(true, true, true, false, 0.5), true},
      {1, 0, 10, Ends::robinFirstOrder, config(true, true, false, false, 0.6), false},
      {1, 0, 10, Ends::robinFirstOrder, config(false, true, true, false, 0.5), true},
      {1, 0, 10, Ends::robinSecondOrder, config(false, true, false, false, 0.5), false},
      {1, 0, 6, Ends::rightLeftToScheme, config(true, false, false, false, 0.5), false},
      {2, 1, 6, Ends::periodic, config(true, true, false, false, 0.5), false},
      {2, 1, 7, Ends::periodic, config(false, true, false, true, 0.8), false},
      {2, 1, 5, Ends::periodic, config(true, true, true, false, 0.5), true},
      {2, 1, 6, Ends::robinFirstOrder, config(true, true, false, true, 0.5), false},
      {2, 1, 6, Ends::robinSecondOrder, config(false, true, false, false, 0.5), false},
      {2, 1, 5, Ends::rightLeftToScheme, config(true, false, false, false, 1.0), false},
  };
  int index = 0;
  for (const Case& c : cases) {
    Problem p(c.nEq, c.nCst, c.N, c.ends, c.c, false, c.constantB);
    EXPECT_TRUE(jacobianAgrees(p)) << "case " << index;
    ++index;
  }
}

TEST(Discretization, BoundaryRowsHoldOnlyOldLevelValues) {
  Problem p(1, 0, 8, Ends::robinFirstOrder, config(true, true, false, false, 0.5), false, false, 0.05, 0.5);
  std::vector<double> base = p.d->u;
  const double r0 = p.residual(base)[0];
  base[0] += 0.1;
  base[1] -= 0.1;
  EXPECT_EQ(p.residual(base)[0], r0);
  // 0.5 (C + (A uOld_0 + B (uOld_1 - uOld_0))/dx)
  const double expected = 0.5 * (-0.2 + (p.d->uOld[0] + 0.3 * (p.d->uOld[1] - p.d->uOld[0])) / p.dx);
  EXPECT_NEAR(r0, expected, 1e-12);
}

TEST(Discretization, UniformStateHasZeroFaceDifferences) {
  Problem p(2, 1, 6, Ends::periodic, config(true, true, false, false, 0.5));
  for (unsigned long k = 0; k < 6; ++k) {
    p.d->u[3 * k] = 0.4, p.d->u[3 * k + 1] = 0.5, p.d->u[3 * k + 2] = 0.2;
  }
  p.d->CalculatedV();
  for (double v : p.d->dV) EXPECT_EQ(v, 0.0);
}

TEST(Discretization, RightEndLeftToTheSchemeKeepsItsExplicitRow) {
  Problem p(1, 0, 6, Ends::rightLeftToScheme, config(true, false, false, false, 0.5));
  EXPECT_EQ(p.d->rhs[0], 0.0);
  EXPECT_NE(p.d->rhs[5], 0.0);
  Problem q(1, 0, 6, Ends::robinFirstOrder, config(true, false, false, false, 0.5));
  EXPECT_EQ(q.d->rhs[0], 0.0);
  EXPECT_EQ(q.d->rhs[5], 0.0);
}

TEST(Discretization, SolverFollowsTheLeftConditionType) {
  const PDEMemberConfig c = config(true, true, false, false, 0.5);
  EXPECT_NE(dynamic_cast<NUBCS*>(&Problem(1, 0, 6, Ends::periodic, c).d->linearSolver()), nullptr);
  EXPECT_NE(dynamic_cast<NUSBTS*>(&Problem(1, 0, 6, Ends::robinSecondOrder, c).d->linearSolver()), nullptr);
  EXPECT_EQ(dynamic_cast<NUBCS*>(&Problem(1, 0, 6, Ends::robinFirstOrder, c).d->linearSolver()), nullptr);
}

TEST(Discretization, RejectsMeshesBelowThreeCellsAndUnknownTypes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TestPhysics physics(1, 0, 0.05);
  PDE_RobinBC_FO_L left(1, 0, 0.1, 1.0);
  PDE_RobinBC_FO_R right(1, 0, 0.1, 1.0);
  EXPECT_THROW(Discretization(physics, {&left, &right}, 1, 0, 2, 0.1, false, false), std::invalid_argument);
  EXPECT_EXIT(
      {
        left.BCtype = 5;
        Discretization(physics, {&left, &right}, 1, 0, 10, 0.1, false, false);
      },
      testing::ExitedWithCode(1), "Please make sure to use the correct BCtype for your discretized PDE");
}

// ------------------------------------------------------------ Newton

TEST(Newton, ConvergesQuadratically) {
  PDEMemberConfig c = config(true, true, false, false, 1.0);
  Problem p(1, 0, 40, Ends::periodic, c, false, false, 0.05);
  p.d->u = p.d->uOld;
  Newton newton(*p.d, 500);
  ASSERT_EQ(newton.TimeStep(0.05, 0.0, 1e-13, 0.0), 1);
  const std::vector<double>& e = newton.residualHistory;
  ASSERT_GE(e.size(), 4u);
  // Relative residuals r_k = e_k/e_0: each is at most a modest multiple of
  // the square of the one before, while above rounding.
  int quadraticSteps = 0;
  for (unsigned long k = 1; k + 1 < e.size(); ++k) {
    const double a = e[k] / e[0], b = e[k + 1] / e[0];
    if (b < 1e-14) break;
    EXPECT_LT(b, 10 * a * a) << "iteration " << k;
    ++quadraticSteps;
  }
  EXPECT_GE(quadraticSteps, 1);
  EXPECT_LT(e.back() / e[0], 1e-13);
}

TEST(Newton, SystemStepConvergesWithSecondOrderEnds) {
  Problem p(2, 1, 12, Ends::robinSecondOrder, config(true, true, false, false, 1.0));
  p.d->u = p.d->uOld;
  Newton newton(*p.d, 500);
  EXPECT_EQ(newton.TimeStep(0.01, 0.0, 1e-12, 1e-14), 1);
  EXPECT_LT(newton.residualHistory.back(), 1e-10);
}

TEST(Newton, SteadyStateNeedsNoLinearSolve) {
  PDEMemberConfig c = config(true, true, false, false, 0.5);
  c.reaction = false;
  Problem p(1, 0, 8, Ends::periodic, c);
  std::fill(p.d->u.begin(), p.d->u.end(), 0.5);
  Newton newton(*p.d, 500);
  EXPECT_EQ(newton.TimeStep(0.01, 0.0, 1e-12, 1e-12), 1);
  EXPECT_EQ(newton.residualHistory.size(), 1u);
  // A zero state with zero residual: no division by a zero norm.
  Problem q(1, 0, 8, Ends::periodic, c);
  std::fill(q.d->u.begin(), q.d->u.end(), 0.0);
  Newton zero(*q.d, 500);
  EXPECT_EQ(zero.TimeStep(0.01, 0.0, 1e-12, 1e-12), 1);
}

TEST(Newton, IterationLimitAndNonFiniteValuesFail) {
  Problem p(1, 0, 8, Ends::periodic, config(true, true, false, false, 1.0));
  p.d->u = p.d->uOld;
  Newton limited(*p.d, 2);
  EXPECT_EQ(limited.TimeStep(0.05, 0.0, 0.0, 0.0), -1);
  EXPECT_EQ(limited.residualHistory.size(), 3u);

  Problem q(1, 0, 8, Ends::periodic, config(true, true, false, false, 1.0));
  q.d->u = q.d->uOld;
  q.physics.nanAbove = 0.7;
  Newton newton(*q.d, 500);
  testing::internal::CaptureStderr();
  EXPECT_EQ(newton.TimeStep(0.05, 0.0, 1e-12, 1e-12), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not finite"), std::string::npos);
}

// The residual alone (SetLHS, for an iteration on old factors) writes the
// left-hand side that SetJacAndLHS writes, bit for bit (the test physics
// gives its values through its jet), and leaves every block of the
// Jacobian as it was: after a solve these hold the factors. Which solvers
// keep their factors, and what discards them, follows.
TEST(Discretization, ResidualAloneKeepsTheBlocksAndTheFactors) {
  for (const bool parallel : {false, true})
    for (const Ends ends : {Ends::robinFirstOrder, Ends::robinSecondOrder, Ends::periodic, Ends::rightLeftToScheme})
      for (const auto& [nEq, nCst] : {std::pair{1ul, 0ul}, std::pair{2ul, 1ul}}) {
        Problem p(nEq, nCst, 40, ends, config(true, true, false, false, 0.5), parallel);
        p.d->SetJacAndLHS(p.t, p.t + p.dt);
        const unsigned long size = p.n * p.N;
        const std::vector<double> lhs(p.d->lhs, p.d->lhs + size);
        NUBTS& s = p.d->linearSolver();
        auto blocks = [&] {
          std::vector<double> all(s.D, s.D + s.nnN);
          all.insert(all.end(), s.L, s.L + s.nmN1);
          all.insert(all.end(), s.U, s.U + s.nmN1);
          all.insert(all.end(), s.E1, s.E1 + s.nm);
          all.insert(all.end(), s.E2, s.E2 + s.nm);
          return all;
        };
        const std::vector<double> before = blocks();
        std::fill(p.d->lhs, p.d->lhs + size, 7.0);
        p.d->SetLHS(p.t, p.t + p.dt);
        EXPECT_EQ(std::memcmp(p.d->lhs, lhs.data(), size * sizeof(double)), 0) << parallel << ' ' << nCst;
        EXPECT_TRUE(blocks() == before) << parallel << ' ' << nCst;
        // Factors: kept by the block LU of the first-order ends and the
        // partitioned solver of uniform blocks; not by the solvers with
        // corner blocks nor by the solve from both ends.
        EXPECT_FALSE(p.d->hasFactors());
        ASSERT_EQ(p.d->Solve_PDE(), 1);
        const bool corners = ends == Ends::robinSecondOrder || ends == Ends::periodic;
        const bool twoEnded = parallel && nCst > 0 && dynamic_cast<DiscretizationParallelized&>(*p.d).twisted;
        EXPECT_EQ(p.d->hasFactors(), !corners && !twoEnded) << parallel << ' ' << nCst;
        p.d->SetLHS(p.t, p.t + p.dt);
        EXPECT_EQ(p.d->hasFactors(), !corners && !twoEnded);
        p.d->DT(p.dt);
        EXPECT_EQ(p.d->hasFactors(), !corners && !twoEnded);
        p.d->DT(2 * p.dt);
        EXPECT_FALSE(p.d->hasFactors());
      }
}

// Simplified Newton ends each step at a solution of the scheme to the same
// tolerances as Newton's method: over steps of one length the Jacobian is
// factored for fewer iterations than run, and at every step's end the
// residual, assembled anew, is at most tol1 times the step's first one.
// Both solutions then differ by no more than the corrections that this
// residual still asks for, which Newton's last iterations show: a bound of
// the step's first correction times 10 tol1 (the correction scales with the
// residual through the same Jacobian, to within its change over the step).
TEST(Newton, ReusedFactorsEndAtTheSchemesSolution) {
  const double tol1 = 1e-9;
  for (const bool parallel : {false, true}) {
    Problem a(1, 0, 200, Ends::robinFirstOrder, config(true, true, false, false, 0.5), parallel);
    Problem b(1, 0, 200, Ends::robinFirstOrder, config(true, true, false, false, 0.5), parallel);
    a.d->u = a.d->uOld;
    b.d->u = b.d->uOld;
    Newton reused(*a.d, 500), full(*b.d, 500);
    reused.reuseJacobian = true;
    unsigned long iterations = 0;
    for (int step = 0; step < 6; ++step) {
      const double t = 0.01 * step;
      const std::vector<double> start = b.d->u;
      ASSERT_EQ(full.TimeStep(0.01, t, tol1, 0.0), 1);
      ASSERT_EQ(reused.TimeStep(0.01, t, tol1, 0.0), 1);
      iterations += reused.residualHistory.size() - 1;
      // The residual at the end of the step, without touching the factors.
      a.d->SetLHS(t, t + 0.01);
      std::vector<double> r(a.n * a.N);
      for (unsigned long i = 0; i < r.size(); ++i) r[i] = a.d->lhs[i] - a.d->rhs[i];
      EXPECT_LE(Newton::InfiniteNorm(r.data(), r.size()), tol1 * reused.residualHistory.front()) << step;
      double firstCorrection = 0.0;
      double gap = 0.0;
      for (unsigned long i = 0; i < start.size(); ++i) {
        firstCorrection = std::max(firstCorrection, std::fabs(b.d->u[i] - start[i]));
        gap = std::max(gap, std::fabs(a.d->u[i] - b.d->u[i]));
      }
      EXPECT_LE(gap, 10 * tol1 * firstCorrection + 1e-15) << parallel << " step " << step;
    }
    EXPECT_LT(reused.totalJacobians, iterations) << parallel;
    EXPECT_EQ(full.totalJacobians, full.totalResiduals - 6) << parallel;
  }
}

// The bound of ReusedFactorsEndAtTheSchemesSolution on the difference of
// the iterate of `other` from Newton's, whose step started from `start`.
::testing::AssertionResult withinNewtonsBound(const Problem& other, const Problem& newton,
                                              const std::vector<double>& start, double tol1) {
  double firstCorrection = 0.0, gap = 0.0;
  for (unsigned long i = 0; i < start.size(); ++i) {
    firstCorrection = std::max(firstCorrection, std::fabs(newton.d->u[i] - start[i]));
    gap = std::max(gap, std::fabs(other.d->u[i] - newton.d->u[i]));
  }
  if (gap <= 10 * tol1 * firstCorrection + 1e-15) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "gap " << gap << " above " << 10 * tol1 * firstCorrection;
}

// A step predicted from the last two levels starts closer to the new level
// than the old level is where the solution moves smoothly (periodic ends: the
// extrapolation is second-order close, the old level first-order; the
// boundary layer that the Robin ends form at the start is no such motion),
// and it ends at the scheme's solution to the same tolerances as Newton's
// method from the old level: the residual at its end is at most tol1 times
// its first one, and the two solutions differ by no more than the bound of
// ReusedFactorsEndAtTheSchemesSolution. Ending a step on the estimate of its
// error from the contraction of two corrections on the same factors (which
// the cyclic solver of periodic ends does not keep) saves residuals and
// stays within the same bound.
TEST(Newton, PredictedStepsEndAtTheSchemesSolution) {
  const double tol1 = 1e-9;
  for (const Ends ends : {Ends::periodic, Ends::robinFirstOrder}) {
    // Full Newton, predicted steps, predicted steps ended on the estimate.
    std::array<std::unique_ptr<Problem>, 3> p;
    for (auto& q : p) {
      q = std::make_unique<Problem>(1, 0, 200, ends, config(true, true, false, false, 0.5));
      q->d->u = q->d->uOld;
    }
    Newton full(*p[0]->d, 500), predicted(*p[1]->d, 500), estimated(*p[2]->d, 500);
    predicted.predict = predicted.reuseJacobian = true;
    estimated.predict = estimated.reuseJacobian = estimated.estimateConvergence = true;
    for (int step = 0; step < 6; ++step) {
      const double t = 0.01 * step;
      const std::vector<double> start = p[0]->d->u;
      ASSERT_EQ(full.TimeStep(0.01, t, tol1, 0.0), 1);
      ASSERT_EQ(predicted.TimeStep(0.01, t, tol1, 0.0), 1);
      ASSERT_EQ(estimated.TimeStep(0.01, t, tol1, 0.0), 1);
      if (ends == Ends::periodic && step >= 1) {
        EXPECT_LT(predicted.residualHistory.front(), 0.5 * full.residualHistory.front()) << step;
      }
      Problem& a = *p[1];
      a.d->SetLHS(t, t + 0.01);
      std::vector<double> r(a.n * a.N);
      for (unsigned long i = 0; i < r.size(); ++i) r[i] = a.d->lhs[i] - a.d->rhs[i];
      EXPECT_LE(Newton::InfiniteNorm(r.data(), r.size()), tol1 * predicted.residualHistory.front()) << step;
      EXPECT_TRUE(withinNewtonsBound(*p[1], *p[0], start, tol1)) << "predicted, step " << step;
      EXPECT_TRUE(withinNewtonsBound(*p[2], *p[0], start, tol1)) << "estimated, step " << step;
    }
    if (ends == Ends::robinFirstOrder) {
      EXPECT_LT(estimated.totalResiduals, predicted.totalResiduals);
    }
  }
}

// A prediction that leaves the states where the physics is finite (here
// the extrapolation from a level the step does not continue: the solution
// was changed between the steps) fails, and the step is taken again from
// its old level, quietly: the step succeeds, nothing is reported, and it
// ends at the scheme's solution from that level.
TEST(Newton, AFailedPredictionIsTakenAgainFromTheOldLevel) {
  const double tol1 = 1e-10;
  Problem p(1, 0, 40, Ends::robinFirstOrder, config(true, true, false, false, 0.5));
  p.d->u = p.d->uOld;
  Newton newton(*p.d, 500);
  newton.predict = newton.reuseJacobian = true;
  ASSERT_EQ(newton.TimeStep(0.01, 0.0, tol1, 0.0), 1);
  // Raised by 0.1: the extrapolation adds another 0.1 and more.
  double highest = 0.0;
  for (double& v : p.d->u) highest = std::max(highest, v += 0.1);
  p.physics.nanAbove = highest + 0.05;
  testing::internal::CaptureStderr();
  const std::vector<double> level = p.d->u;
  ASSERT_EQ(newton.TimeStep(0.01, 0.01, tol1, 0.0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(p.d->uOld == level);
  for (double v : p.d->u) EXPECT_LT(v, p.physics.nanAbove);
  p.d->SetLHS(0.01, 0.02);
  std::vector<double> r(p.n * p.N);
  for (unsigned long i = 0; i < r.size(); ++i) r[i] = p.d->lhs[i] - p.d->rhs[i];
  EXPECT_LE(Newton::InfiniteNorm(r.data(), r.size()), tol1 * newton.residualHistory.front());
}

// The norm that decides convergence: the largest absolute value at any
// place of the vector (every length modulo the unrolling), and NaN for a
// NaN anywhere, not only at the end: a norm that let a NaN pass would call
// a failed step converged.
TEST(Newton, InfiniteNormSeesEveryEntry) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Newton::InfiniteNorm(nullptr, 0), 0.0);
  for (unsigned long m = 1; m <= 11; ++m)
    for (unsigned long at = 0; at < m; ++at) {
      std::vector<double> a(m);
      for (unsigned long i = 0; i < m; ++i) a[i] = (i % 2 ? -0.25 : 0.5) * static_cast<double>(i % 3);
      a[at] = -3.0;
      EXPECT_EQ(Newton::InfiniteNorm(a.data(), m), 3.0) << m << " " << at;
      a[at] = inf;
      EXPECT_EQ(Newton::InfiniteNorm(a.data(), m), inf) << m << " " << at;
      a[at] = nan;
      EXPECT_TRUE(std::isnan(Newton::InfiniteNorm(a.data(), m))) << m << " " << at;
      a.back() = 7.0;
      if (at + 1 < m) {
        EXPECT_TRUE(std::isnan(Newton::InfiniteNorm(a.data(), m))) << m << " " << at;
      }
    }
}

TEST(Newton, FirstOrderRobinKeepsTheBoundaryCell) {
  // theta = 1, A = I, B = 0: the boundary cell keeps its value.
  TestPhysics physics(1, 0, 0.05);
  const double dx = 0.1;
  PDE_RobinBC_FO_L left(1, 0, dx, {1.0}, {0.0}, {-0.9}, 1.0);
  PDE_RobinBC_FO_R right(1, 0, dx, {1.0}, {0.0}, {-0.1}, 1.0);
  Discretization d(physics, {&left, &right, nullptr, nullptr, nullptr}, 1, 0, 10, dx, false, false);
  d.setUpPDEMembers(PDEMemberConfig{});
  for (unsigned long k = 0; k < 10; ++k) d.x[k] = k * dx, d.u[k] = k < 5 ? 0.9 : 0.1;
  Newton newton(d, 500);
  ASSERT_EQ(newton.TimeStep(0.01, 0.0, 1e-10, 1e-12), 1);
  EXPECT_DOUBLE_EQ(d.u[0], 0.9);
  EXPECT_DOUBLE_EQ(d.u[9], 0.1);
  EXPECT_NE(d.u[4], 0.9);
  // The condition's Jacobian rows: A/dx, and nothing for the neighbour.
  d.SetJacAndLHS(0.0, 0.01);
  EXPECT_DOUBLE_EQ(d.linearSolver().D[0], 1.0 / dx);
  EXPECT_EQ(d.linearSolver().U[0], 0.0);
  EXPECT_EQ(d.lhs[0], 0.0);
}

// The holders of the parallel assembly are written by one thread each at
// every cell: no array of one holder may share a cache line with an array
// of another (nor with another array of its own).
TEST(PhysicsDataHolder, ArraysOfTwoHoldersShareNoCacheLine) {
  std::vector<PhysicsDataHolder> holders(3);
  for (PhysicsDataHolder& h : holders) h.allocate(2, 1);
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> lines;  // first and last line of each array
  for (PhysicsDataHolder& h : holders)
    for (PhysicsDataHolder::Array* a : {&h.G, &h.B, &h.F, &h.R, &h.H, &h.DG, &h.DB, &h.DF, &h.DR, &h.DH,
                                        &h.BTimesFirst, &h.BTimesSecond, &h.DBTimesFirst, &h.DBTimesSecond}) {
      if (a->empty()) continue;
      auto const first = reinterpret_cast<std::uintptr_t>(a->data());
      lines.emplace_back(first / 64, (first + a->size() * sizeof(double) - 1) / 64);
    }
  std::sort(lines.begin(), lines.end());
  ASSERT_GT(lines.size(), 20u);
  for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_LT(lines[k - 1].second, lines[k].first) << k;
}

// ------------------------------------------------ serial against parallel

void expectSameAssembly(unsigned long nEq, unsigned long nCst, unsigned long N, Ends ends) {
  const PDEMemberConfig c = config(true, true, false, false, 0.5);
  Problem serial(nEq, nCst, N, ends, c, false);
  Problem parallel(nEq, nCst, N, ends, c, true);
  EXPECT_LT(relativeDifference(parallel.d->rhs, serial.d->rhs), 1e-13);
  serial.residual(serial.d->u);
  parallel.residual(parallel.d->u);
  const unsigned long n = nEq + nCst;
  EXPECT_LT(relativeDifference(parallel.d->lhs, std::vector<double>(serial.d->lhs, serial.d->lhs + n * N)), 1e-13);
  EXPECT_LT(relativeDifference(parallel.denseJacobian(), serial.denseJacobian()), 1e-13);
  // One Newton step each: the partitioned solvers give the serial answer.
  serial.d->u = serial.d->uOld;
  parallel.d->u = parallel.d->uOld;
  Newton a(*serial.d, 500), b(*parallel.d, 500);
  ASSERT_EQ(a.TimeStep(0.01, 0.0, 1e-12, 1e-14), 1);
  ASSERT_EQ(b.TimeStep(0.01, 0.0, 1e-12, 1e-14), 1);
  EXPECT_LT(relativeDifference(parallel.d->u, serial.d->u), 1e-10);
}

TEST(ParallelAssembly, AgreesWithSerialAssembly) {
  for (unsigned long N : {14ul, 64ul, 200ul}) {
    expectSameAssembly(1, 0, N, Ends::robinFirstOrder);
    expectSameAssembly(2, 1, N, Ends::robinFirstOrder);
    expectSameAssembly(1, 0, N, Ends::periodic);
  }
  const unsigned long T = DiscretizationParallelized::nThreads;
  Problem p(1, 0, 64, Ends::robinFirstOrder, config(true, true, false, false, 0.5), true);
  auto& d = dynamic_cast<DiscretizationParallelized&>(*p.d);
  EXPECT_EQ(d.parallelAssembly(), T > 1 && 64 >= 4 * T);
  EXPECT_EQ(d.useCDMBTS, T > 1);
  Problem q(1, 0, 6, Ends::robinFirstOrder, config(true, true, false, false, 0.5), true);
  EXPECT_FALSE(dynamic_cast<DiscretizationParallelized&>(*q.d).parallelAssembly());
  // Blocks with constraint rows are not partitioned: with two or more
  // threads they are solved from both ends, on one serially.
  Problem r(2, 1, 64, Ends::robinFirstOrder, config(true, true, false, false, 0.5), true);
  EXPECT_FALSE(dynamic_cast<DiscretizationParallelized&>(*r.d).useCDMNUBTS);
  EXPECT_EQ(dynamic_cast<DiscretizationParallelized&>(*r.d).twisted != nullptr, T > 1);
}

// Two equations without constraint unknowns (blocks of two, the size the
// fused loops unroll): G = (a + 0.1 a^2, b), F = (a^2/2 + a/2, a b + b).
class PairPhysics : public PhysicsTQX {
public:
  void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double&, double&, const double&, const double&,
                             const unsigned long&) override {
    const double a = u[0], b = u[1];
    h.G[0] = a + 0.1 * a * a, h.G[1] = b;
    h.F[0] = 0.5 * a * a + 0.5 * a, h.F[1] = a * b + b;
  }
  void jet(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, const double& x, const double& t,
           const unsigned long& i) override {
    setPDEAndCstFunctions(h, u, p, v, x, t, i);
    const double a = u[0], b = u[1];
    h.DG[0] = 1 + 0.2 * a, h.DG[1] = 0, h.DG[2] = 0, h.DG[3] = 1;
    h.DF[0] = a + 0.5, h.DF[1] = 0, h.DF[2] = b, h.DF[3] = a + 1;
    (void)uOld;
  }
};

// The simulation's terms (accumulation and upwind flux, no constraint
// unknowns) are assembled by a fused loop without a call per term; it must
// write what the terms' own calls write, to the last bit: the right-hand
// side, the left-hand side with and without the Jacobian, every block, and
// the residual lhs - rhs with its norm (which the fused loop of blocks of
// two takes batch by batch: one batch of cells and several).
// A third term that adds nothing makes the discretisation call the terms.
TEST(Discretization, FusedTermsWriteWhatTheTermsWrite) {
  TestPhysics scalar(1, 0, 0.0);
  PairPhysics pair;
  for (const unsigned long N : {64ul, 200ul})
    for (const bool parallel : {false, true})
      for (const unsigned long nEq : {1ul, 2ul}) {
        PhysicsTQX& physics = nEq == 1 ? static_cast<PhysicsTQX&>(scalar) : pair;
        const unsigned long size = nEq * N;
        auto assemble = [&](bool fused) {
          const double dx = 1.0 / N, dt = 0.01, t = 0.3;
          const std::vector<double> a(nEq, 1.0), b(nEq, 0.0), c(nEq, -0.2);
          PDE_RobinBC_FO_L left(nEq, 0, dx, a, b, c, 1.0);
          NoBoundaryCondition right;
          std::vector<Bdry*> ends{&left, &right, nullptr, nullptr, nullptr};
          std::unique_ptr<Discretization> d;
          if (parallel)
            d = std::make_unique<DiscretizationParallelized>(physics, ends, nEq, 0, N, dx, false, false);
          else
            d = std::make_unique<Discretization>(physics, ends, nEq, 0, N, dx, false, false);
          Accumulation accumulation;
          Flux_UpWind flux(0.5);
          PDEMember nothing(0.0, "nothing");
          PDEMemberConfig terms;
          terms.diffusion = terms.reaction = false;
          if (fused)
            d->setUpPDEMembers(terms);
          else
            d->setUpPDEMembers(std::vector<PDEMember*>{&accumulation, &flux, &nothing});
          for (unsigned long i = 0; i < size; ++i) {
            d->uOld[i] = 0.5 + 0.3 * std::sin(0.2 * static_cast<double>(i));
            d->u[i] = d->uOld[i] + 0.02 * std::cos(0.37 * static_cast<double>(i));
          }
          d->DT(dt);
          d->SetRHS(t);
          d->SetJacAndLHS(t, t + dt);
          NUBTS& s = d->linearSolver();
          std::vector<double> all(d->rhs);
          all.insert(all.end(), d->lhs, d->lhs + size);
          all.insert(all.end(), s.D, s.D + s.nnN);
          all.insert(all.end(), s.L, s.L + s.nmN1);
          all.insert(all.end(), s.U, s.U + s.nmN1);
          d->SetLHS(t, t + dt);
          all.insert(all.end(), d->lhs, d->lhs + size);
          for (const bool withJacobian : {true, false}) {
            all.push_back(d->SetResidual(t, t + dt, withJacobian));
            all.insert(all.end(), d->lhs, d->lhs + size);
          }
          return all;
        };
        const std::vector<double> fused = assemble(true), called = assemble(false);
        ASSERT_EQ(fused.size(), called.size());
        EXPECT_EQ(std::memcmp(fused.data(), called.data(), fused.size() * sizeof(double)), 0)
            << nEq << " equations, parallel " << parallel;
      }
}

// A Newton step of the parallel discretisation runs its assembly (and, with
// uniform blocks, its partitioned solve) on whatever team is free: the new
// iterate must be the same to the last bit on every team, so that a run's
// result does not follow the load of the machine. The meshes are large
// enough that the regions ask for a team.
TEST(ParallelAssembly, NewtonStepSameBitsOnEveryTeam) {
  const ParallelLoop::IgnoreLoad idle;
  const unsigned long T = DiscretizationParallelized::nThreads;
  const unsigned maxTeam = static_cast<unsigned>(std::min<unsigned long>(T, ParallelLoop::processors()));
  for (const auto& [nEq, nCst] : {std::pair{1ul, 0ul}, std::pair{2ul, 1ul}}) {
    std::vector<double> first;
    for (unsigned team = 1; team <= std::max(maxTeam, 2u); ++team) {
      const ParallelLoop::ThreadCount threads(static_cast<int>(team));
      Problem p(nEq, nCst, 6000, Ends::robinFirstOrder, config(true, true, false, false, 0.5), true);
      p.d->u = p.d->uOld;
      Newton newton(*p.d, 500);
      ASSERT_EQ(newton.TimeStep(0.01, 0.0, 1e-12, 1e-14), 1);
      // A second step on the factors of the first where the solver keeps
      // them (the partitioned solve of uniform blocks solves again).
      if (p.d->hasFactors()) {
        newton.reuseJacobian = true;
        ASSERT_EQ(newton.TimeStep(0.01, 0.01, 1e-12, 1e-14), 1);
      }
      if (team == 1) {
        first = p.d->u;
        continue;
      }
      ASSERT_EQ(p.d->u.size(), first.size());
      EXPECT_EQ(std::memcmp(p.d->u.data(), first.data(), first.size() * sizeof(double)), 0)
          << nEq << " equations, " << nCst << " constraints: " << team << " threads differ from one";
    }
  }
}

// A region of slots sizes its team by the work it measured when it last
// ran: one that was thought heavy but whose slots cost next to nothing runs
// on a team once (on an idle machine with two processors) and, having
// measured its work, on the calling thread from then on; every slot runs
// once per region whatever the team.
TEST(SlotWork, TheMeasuredWorkSizesTheNextTeam) {
  const ParallelLoop::IgnoreLoad idle;
  const ParallelLoop::ThreadCount two(2);
  SlotWork region(2, 10 * ParallelLoop::serialBelowNs);
  std::vector<int> runs(2, 0);
  auto run = [&] {
    return region.phases([&](unsigned long j) { ++runs[j]; }, [] {}, [&](unsigned long j) { ++runs[j]; });
  };
  EXPECT_EQ(run(), ParallelLoop::processors() >= 2 ? 2u : 1u);
  EXPECT_LT(region.work(), ParallelLoop::serialBelowNs);
  EXPECT_EQ(run(), 1u);
  EXPECT_EQ(runs, (std::vector<int>{4, 4}));
}

// A region whose work pays for a team by the measure runs on one once its
// team has been timed, so that the two can be compared, and from then on on
// a team only while the team's mean wall time is the shorter one by a tenth
// at least.
TEST(SlotWork, ATeamIsKeptOnlyWhileItIsFaster) {
  if (ParallelLoop::processors() < 2) GTEST_SKIP() << "one processor: no team to compare";
  const ParallelLoop::IgnoreLoad idle;
  const ParallelLoop::ThreadCount two(2);
  // Slots of 0.6 ms each: 1.2 ms of work, above ParallelLoop::serialBelowNs.
  auto spin = [](unsigned long) {
    const double until = omp_get_wtime() + 0.6e-3;
    while (omp_get_wtime() < until) {
    }
  };
  SlotWork region(2, 10 * ParallelLoop::serialBelowNs);
  auto run = [&] { return region.phases(spin, [] {}, spin); };
  EXPECT_EQ(run(), 2u);
  EXPECT_GT(region.work(), ParallelLoop::serialBelowNs);
  EXPECT_EQ(region.wallOnOne(), 0.0);
  EXPECT_EQ(run(), 1u);
  ASSERT_GT(region.wallOnOne(), 0.0);
  ASSERT_GT(region.wallOnTeam(), 0.0);
  const bool teamFaster = region.wallOnTeam() < SlotWork::TEAM_GAIN * region.wallOnOne();
  EXPECT_EQ(run() > 1, teamFaster);
}

// --------------------------------------------------- boundary conditions

TEST(BoundaryConditions, ReplacingRewiresEveryPointer) {
  Problem p(1, 0, 8, Ends::robinFirstOrder, config(true, true, false, false, 1.0));
  Discretization& d = *p.d;
  auto left = std::make_unique<PDE_RobinBC_FO_L>(1, 0, p.dx, std::vector<double>{1.0}, std::vector<double>{0.0},
                                                 std::vector<double>{-0.5}, 1.0);
  auto right = std::make_unique<PDE_RobinBC_FO_R>(1, 0, p.dx, 1.0);
  d.replaceBoundaryConditions({left.get(), right.get(), nullptr, nullptr, nullptr});
  p.owned.clear();  // the old conditions are gone
  EXPECT_EQ(left->U0, d.u.data());
  EXPECT_EQ(left->rhs, d.lhs);
  EXPECT_EQ(left->J0, d.linearSolver().D);
  EXPECT_EQ(right->U0, d.u.data() + 7);
  EXPECT_EQ(right->J1, d.linearSolver().L + 6);
  d.SetJacAndLHS(0.0, 0.01);
  EXPECT_DOUBLE_EQ(d.linearSolver().D[0], 1.0 / p.dx);

  // A cyclic pair needs the cyclic solver: it is rebuilt, and Newton follows.
  Periodic a, b;
  d.replaceBoundaryConditions({&a, &b, nullptr, nullptr, nullptr});
  EXPECT_NE(dynamic_cast<NUBCS*>(&d.linearSolver()), nullptr);
  d.u = d.uOld;
  Newton newton(d, 500);
  EXPECT_EQ(newton.TimeStep(0.01, 0.0, 1e-12, 1e-14), 1);
}

TEST(BoundaryConditions, RobinVectorConstructor) {
  PDE_RobinBC_FO_L diagonal(2, 0, 0.1, {1, 2}, {3, 4}, {5, 6}, 1.0);
  EXPECT_EQ(diagonal.A, (std::vector<double>{1, 0, 0, 2}));
  EXPECT_EQ(diagonal.B, (std::vector<double>{3, 0, 0, 4}));
  EXPECT_EQ(diagonal.C[0], 5);
  EXPECT_EQ(diagonal.C[1], 6);
  PDE_RobinBC_FO_L full(1, 1, 0.1, {1, 2}, {3, 4}, {5, 6}, 1.0);
  EXPECT_EQ(full.A, (std::vector<double>{1, 2}));
}

TEST(BoundaryConditions, PressureRobinRow) {
  Pressure_RobinBC_FO_L left(0.1);
  left.alpha = 1.0, left.beta = 0.0, left.gamma = 2.5;
  double D = 7, U = 7, r = 7, u = 0;
  left.setPointers(&u, &u, &u, &u, &r, &D, &U);
  left.SetBoundaryCondition(0, 0, 0, 0);
  EXPECT_EQ(D, 1.0);
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(r, 2.5);
  Pressure_RobinBC_SO_R right(0.5);
  right.beta = 1.0;
  double E = 0;
  right.setPointers(&u, &u, &u, &u, &u, &u, &r, &D, &U, &E);
  right.SetBoundaryCondition(0, 0, 0, 9);
  EXPECT_DOUBLE_EQ(D, 1.0 + 3.0);
  EXPECT_DOUBLE_EQ(U, -4.0);
  EXPECT_DOUBLE_EQ(E, 1.0);
}

// ------------------------------------------------------ terms and holder

TEST(PDEMembers, Coefficients) {
  PhysicsDataHolder h;
  h.allocate(1, 0);
  Accumulation acc;
  acc.SetLambda(h, 0.5);
  h.G[0] = 3.0;
  double r[3] = {0, 0, 0}, l[3] = {0, 0, 0};
  acc.AddMemberToRHS(h, r, r + 1, r + 2, nullptr, nullptr);
  acc.AddMemberToLHS(h, l, l + 1, l + 2, nullptr, nullptr);
  EXPECT_EQ(r[1], 6.0);
  EXPECT_EQ(l[1], 6.0);
  Flux_CentralDifference central(0.5);
  central.SetAlphaAndBeta(h, 0.1);
  EXPECT_DOUBLE_EQ(central.alpha, 2.5);
  EXPECT_DOUBLE_EQ(central.beta, 2.5);
  Diffusion implicit(1.0);
  implicit.SetAlphaAndBeta(h, 0.1);
  EXPECT_EQ(implicit.beta, 0.0);
}

TEST(PhysicsDataHolder, AllocatesOnce) {
  PhysicsDataHolder h;
  EXPECT_FALSE(h.allocated);
  h.allocate(2, 1);
  EXPECT_EQ(h.B.size(), 6u);
  EXPECT_EQ(h.DB.size(), 18u);
  EXPECT_EQ(h.DH.size(), 3u);
  EXPECT_EQ(h.nnCst, 3u);
  testing::internal::CaptureStderr();
  h.allocate(3, 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("already been allocated"), std::string::npos);
  EXPECT_EQ(h.n, 3u);
  EXPECT_EQ(h.H.size(), 1u);
  EXPECT_DOUBLE_EQ(linear_interp(1, 3, 0.5, 0, 1), 2.0);
}

}  // namespace
