// Dense LU, block LU and the block-tridiagonal solvers against a dense
// Gaussian elimination of the assembled matrix.

#include "BlockSystems.h"

#include "tqx/BlockRowScale.h"
#include "tqx/CDMBTS.h"
#include "tqx/CDMNUBTS.h"
#include "tqx/LU.h"
#include "tqx/LUMBTS.h"
#include "tqx/LUMNUBTS.h"
#include "tqx/NUBCS.h"
#include "tqx/NUBTS.h"
#include "tqx/NUSBTS.h"
#include "helia/ParallelLoop.h"
#include "tqx/SolverReports.h"
#include "tqx/TwistedNUBTS.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double accuracy = 1e-11;

// ------------------------------------------------------------------ LU

TEST(LU, ExchangesRowsAndKeepsTheSignedEstimate) {
  LU lu(2);
  double A[] = {0, 1, 1, 0};
  unsigned long perm[2];
  double cond = 1.0;
  EXPECT_EQ(lu.LUdecomposition(A, perm, 1e-16, cond), 1);
  EXPECT_EQ(perm[0], 1u);
  EXPECT_EQ(perm[1], 0u);
  EXPECT_EQ(cond, 1.0);

  double B[] = {-2, 0, 0, 1};  // pivot -2: the estimate becomes -0.5
  cond = 1.0;
  EXPECT_EQ(lu.LUdecomposition(B, perm, 1e-16, cond), 1);
  EXPECT_EQ(cond, -0.5);
}

TEST(LU, ReportsASmallPivotAndGoesOn) {
  LU lu(2);
  double A[] = {1e-20, 0, 0, 1};
  unsigned long perm[2];
  double cond = 1.0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(lu.LUdecomposition(A, perm, 1e-16, cond), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("found a diagonal value with norm smaller than"),
            std::string::npos);
  EXPECT_EQ(perm[0], 0u);  // |0| is not greater than 1e-20
}

TEST(LU, TiesKeepTheUpperRowAndTheLastPivotIsNotTested) {
  LU lu(2);
  double A[] = {1, 2, 2, 4};
  unsigned long perm[2];
  double cond = 1.0;
  EXPECT_EQ(lu.LUdecomposition(A, perm, 1e-16, cond), 1);
  EXPECT_EQ(perm[0], 1u);
  EXPECT_EQ(A[3], 0.0);

  double T[] = {3, 1, -3, 2};
  EXPECT_EQ(lu.LUdecomposition(T, perm, 1e-16, cond), 1);
  EXPECT_EQ(perm[0], 0u);
}

TEST(LU, SolvesFromTheLeftAndFromTheRight) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (unsigned long n : {1ul, 2ul, 3ul, 5ul, 8ul}) {
    std::vector<double> A(n * n), B(n * 3), C(2 * n);
    for (auto* v : {&A, &B, &C}) std::generate(v->begin(), v->end(), [&] { return u(gen); });
    std::vector<double> F = A;
    LU lu(n);
    std::vector<unsigned long> perm(n);
    double cond = 1.0;
    ASSERT_EQ(lu.LUdecomposition(F.data(), perm.data(), 1e-16, cond), 1);
    // A^-1 B, column by column against the dense reference.
    std::vector<double> X = B;
    lu.LUSolver(F.data(), X.data(), 3, perm.data());
    for (unsigned long c = 0; c < 3; ++c) {
      std::vector<double> col(n), xc(n);
      for (unsigned long i = 0; i < n; ++i) col[i] = B[i * 3 + c], xc[i] = X[i * 3 + c];
      EXPECT_LT(relativeDifference(xc, denseSolve(A, col)), 1e-10) << "n " << n;
    }
    // C A^-1: (A^T)^-1 applied to the rows of C.
    std::vector<double> Y = C;
    lu.LUSolver_TransposeSystem(F.data(), Y.data(), 2, perm.data());
    std::vector<double> At(n * n);
    for (unsigned long i = 0; i < n; ++i)
      for (unsigned long j = 0; j < n; ++j) At[i * n + j] = A[j * n + i];
    for (unsigned long r = 0; r < 2; ++r) {
      std::vector<double> row(C.begin() + r * n, C.begin() + (r + 1) * n), yr(Y.begin() + r * n, Y.begin() + (r + 1) * n);
      EXPECT_LT(relativeDifference(yr, denseSolve(At, row)), 1e-10) << "n " << n;
    }
  }
}

// ------------------------------------------------------------ block LU

// Small systems of two 2 x 2 blocks (N = 1 when the second block is
// absent), against the block LU's verdict: the condition estimate is the
// worst pivot against its row's norm, so a scaled identity passes, while a
// singular or nearly singular block, alone or after the elimination, fails.
struct SmallSystem {
  const char* what;
  std::vector<double> D, L, U;
  int expected;
  const char* message;  // on standard output, for a failure
};

const SmallSystem smallSystems[] = {
    {"two blocks 0.001 I", {0.001, 0, 0, 0.001, 0.001, 0, 0, 0.001}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, ""},
    {"two blocks 1e8 I", {1e8, 0, 0, 1e8, 1e8, 0, 0, 1e8}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, ""},
    {"rows of scales 1e-4 and 1", {-1e-4, 0, 0, 1}, {}, {}, 1, ""},
    {"a nearly singular block, last pivot negative", {1, 1, 1, 1 - 1e-4}, {}, {}, -1, "condition number"},
    {"a singular block whose last pivot is zero", {1, 2, 2, 4}, {}, {}, 0, "singular"},
    {"a zero first pivot", {0, 0, 0, 1}, {}, {}, 0, "singular"},
    {"a singular Schur complement", {1, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, 0, "singular"},
    {"a nearly singular Schur complement",
     {1, 0, 0, 1, 1 + 1e-5, 0, 0, 1 + 1e-5},
     {1, 0, 0, 1},
     {1, 0, 0, 1},
     -1,
     "condition number"},
};

TEST(BlockLU, ScaleFreeConditionEstimateRefusesSingularAndIllConditionedSystems) {
  for (const SmallSystem& c : smallSystems) {
    const unsigned long N = c.D.size() / 4;
    std::vector<double> b(2 * N, 1.0);
    {
      std::vector<double> D = c.D, L = c.L, U = c.U, x = b;
      LUMBTS lu(N, 2, 1000.0);
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      EXPECT_EQ(lu.Solve(D.data(), L.data(), U.data(), x.data()), c.expected) << c.what;
      const std::string out = testing::internal::GetCapturedStdout();
      testing::internal::GetCapturedStderr();
      EXPECT_NE(out.find(c.message), std::string::npos) << c.what << out;
      if (c.expected == 1) {
        EXPECT_TRUE(out.empty()) << c.what << out;
        EXPECT_LE(lu.conditionEstimate(), 1.0 + 1e-12) << c.what;
      }
      // A refused but regular system is still solved (A x = b checked).
      if (c.expected != 0) {
        BlockSystem sys(2, 2, N, Corners::none, 1);
        sys.D = c.D;
        sys.L = c.L;
        sys.U = c.U;
        sys.b = b;
        EXPECT_LT(relativeDifference(x, sys.referenceSolution()), 1e-9) << c.what;
      }
    }
    // The non-uniform solver with every row an equation row gives the same verdict.
    {
      std::vector<double> D = c.D, L = c.L, U = c.U, x = b;
      LUMNUBTS lu(2, 2, N, 1000.0);
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      EXPECT_EQ(lu.Solve(D.data(), L.data(), U.data(), x.data()), c.expected) << c.what;
      testing::internal::GetCapturedStdout();
      testing::internal::GetCapturedStderr();
    }
  }
}

// While a quiet scope lives (Newton's attempt from a predicted iterate,
// which is taken again from the old level when it fails), the solvers
// refuse the same systems with the same verdicts and write nothing on
// either stream; after it they report again.
TEST(BlockLU, ARefusalInAQuietScopeKeepsItsVerdictAndWritesNothing) {
  for (const SmallSystem& c : smallSystems) {
    if (c.expected == 1) continue;
    const unsigned long N = c.D.size() / 4;
    auto solve = [&](auto&& lu) {
      std::vector<double> D = c.D, L = c.L, U = c.U, x(2 * N, 1.0);
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      const int verdict = lu.Solve(D.data(), L.data(), U.data(), x.data());
      std::string out = testing::internal::GetCapturedStdout();
      return std::pair{verdict, out + testing::internal::GetCapturedStderr()};
    };
    for (int solver = 0; solver < 2; ++solver) {
      auto run = [&] { return solver == 0 ? solve(LUMBTS(N, 2, 1000.0)) : solve(LUMNUBTS(2, 2, N, 1000.0)); };
      {
        const SolverReports::Quiet quiet;
        const auto [verdict, out] = run();
        EXPECT_EQ(verdict, c.expected) << c.what;
        EXPECT_EQ(out, "") << c.what;
      }
      const auto [verdict, out] = run();
      EXPECT_EQ(verdict, c.expected) << c.what;
      EXPECT_NE(out.find(c.message), std::string::npos) << c.what << out;
    }
  }
}

// Scaling the whole matrix, or each block row by its own factor (a cell's
// equations divided by its time step), leaves the estimate as it was.
TEST(BlockLU, ConditionEstimateIsFreeOfTheScaleOfTheMatrixAndItsRows) {
  struct Shape {
    unsigned long n, m, N;
  };
  for (const Shape s : {Shape{2, 2, 40}, Shape{3, 1, 25}}) {
    BlockSystem sys(s.n, s.m, s.N, Corners::none, 7);
    auto estimate = [&](double overall, bool perRow) {
      std::vector<double> D = sys.D, L = sys.L, U = sys.U, x = sys.b;
      // Block row k gets the factor overall * 10^(3k % 7 - 3).
      auto factor = [&](unsigned long k, unsigned long) {
        return overall * (perRow ? std::pow(10.0, double(3 * k % 7) - 3.0) : 1.0);
      };
      const unsigned long first = s.n - s.m;
      for (unsigned long k = 0; k < s.N; ++k)
        for (unsigned long i = 0; i < s.n; ++i) {
          const double f = factor(k, i);
          for (unsigned long j = 0; j < s.n; ++j) D[k * s.n * s.n + i * s.n + j] *= f;
          if (i < first) continue;
          for (unsigned long j = 0; j < s.n; ++j) {
            if (k > 0) L[(k - 1) * s.m * s.n + (i - first) * s.n + j] *= f;
            if (k + 1 < s.N) U[k * s.m * s.n + (i - first) * s.n + j] *= f;
          }
        }
      if (s.n == s.m) {
        LUMBTS lu(s.N, s.n, 1000.0);
        EXPECT_EQ(lu.Solve(D.data(), L.data(), U.data(), x.data()), 1);
        return lu.conditionEstimate();
      }
      LUMNUBTS lu(s.n, s.m, s.N, 1000.0);
      EXPECT_EQ(lu.Solve(D.data(), L.data(), U.data(), x.data()), 1);
      return lu.conditionEstimate();
    };
    const double plain = estimate(1.0, false);
    EXPECT_GT(plain, 0.0);
    for (double overall : {1e-6, 1e-3, 1e3, 1e6}) {
      EXPECT_NEAR(estimate(overall, false), plain, 1e-12 * plain) << overall;
      EXPECT_NEAR(estimate(overall, true), plain, 1e-12 * plain) << overall;
    }
  }
}

// Block-tridiagonal systems with a known solution, their matrix and
// right-hand side scaled as a whole or block row by block row by 1e-3 ...
// 1e3 (the solution stays the same): a well-conditioned one, with or
// without row exchanges in its blocks, is accepted and solved to its
// solution at every scale; one with two rows that differ by 1e-7 of their
// norm is refused as ill-conditioned, and one with two equal rows as
// singular, at every scale, with the factorisation's own messages. A
// product of inverse pivots as the estimate grows like the inverse scale to
// the number of pivots: it refuses the small scales of the good systems and
// passes the bad ones.
TEST(BlockLU, ScaledSystemsAreSolvedAndNearlySingularOnesRefusedAtEveryScale) {
  enum class Kind { dominant, exchanges, nearlySingular, singular };
  struct Case {
    const char* what;
    Kind kind;
    unsigned long n, m, N;
  };
  const Case cases[] = {
      {"diagonally dominant", Kind::dominant, 2, 2, 60},
      {"diagonally dominant, non-uniform", Kind::dominant, 3, 2, 40},
      {"row exchanges in every block", Kind::exchanges, 2, 2, 60},
      {"row exchanges in every block, non-uniform", Kind::exchanges, 3, 2, 40},
      {"two rows 1e-7 apart", Kind::nearlySingular, 2, 2, 60},
      {"two rows 1e-7 apart, non-uniform", Kind::nearlySingular, 3, 2, 40},
      {"two equal rows", Kind::singular, 2, 2, 60},
      {"two equal rows, non-uniform", Kind::singular, 3, 2, 40},
  };
  for (const Case& c : cases) {
    const unsigned long n = c.n, m = c.m, N = c.N, first = n - m, k = n * N;
    BlockSystem sys(n, m, N, Corners::none, 11);
    // Entry (r, j) of block row q in the diagonal block and, for the last m
    // rows, in the lower and upper blocks; null where no block holds it.
    auto entry = [&](BlockSystem& a, unsigned long q, unsigned long r, long dq, unsigned long j) -> double* {
      if (dq == 0) return &a.D[q * n * n + r * n + j];
      if (r < first) return nullptr;
      if (dq < 0) return q > 0 ? &a.L[(q - 1) * m * n + (r - first) * n + j] : nullptr;
      return q + 1 < N ? &a.U[q * m * n + (r - first) * n + j] : nullptr;
    };
    // Positive diagonals, as in the matrix of an implicit time step, whose
    // diagonal holds the accumulation over the step.
    for (unsigned long q = 0; q < N; ++q)
      for (unsigned long r = 0; r < n; ++r) sys.D[q * n * n + r * n + r] = std::fabs(sys.D[q * n * n + r * n + r]);
    if (c.kind == Kind::exchanges) {
      // Each block's last two rows swapped: the pivoting undoes it.
      for (unsigned long q = 0; q < N; ++q)
        for (long dq : {-1L, 0L, 1L})
          for (unsigned long j = 0; j < n; ++j) {
            double* a = entry(sys, q, n - 2, dq, j);
            double* b = entry(sys, q, n - 1, dq, j);
            if (a && b) std::swap(*a, *b);
          }
    }
    if (c.kind == Kind::nearlySingular || c.kind == Kind::singular) {
      // Row n - 1 of block row N / 2 becomes its row n - 2, plus 1e-7 of the
      // row's norm on the diagonal for the nearly singular case.
      const unsigned long q = N / 2;
      double norm = 0;
      for (long dq : {-1L, 0L, 1L})
        for (unsigned long j = 0; j < n; ++j) {
          double* a = entry(sys, q, n - 2, dq, j);
          double* b = entry(sys, q, n - 1, dq, j);
          if (a) norm += std::fabs(*a);
          if (a && b) *b = *a;
        }
      if (c.kind == Kind::nearlySingular) *entry(sys, q, n - 1, 0, n - 1) += 1e-7 * norm;
    }
    // The solution (1, -2, 3, ..., 7, -1, 2, ...) / 4, and b = A x.
    std::vector<double> exact(k);
    for (unsigned long i = 0; i < k; ++i) exact[i] = double((i % 7) + 1) * (i % 2 ? -0.25 : 0.25);
    std::fill(sys.b.begin(), sys.b.end(), 0.0);
    sys.forEachEntry([&](unsigned long i, unsigned long j, double value) { sys.b[i] += value * exact[j]; });

    for (double scale : {1e-3, 1e-2, 1e-1, 1.0, 1e1, 1e2, 1e3})
      for (bool perRow : {false, true}) {
        // Block row q gets scale, or scale^(+-1) alternately.
        auto factor = [&](unsigned long q) { return perRow && q % 2 ? 1.0 / scale : scale; };
        BlockSystem scaled = sys;
        for (unsigned long q = 0; q < N; ++q)
          for (unsigned long r = 0; r < n; ++r) {
            for (long dq : {-1L, 0L, 1L})
              for (unsigned long j = 0; j < n; ++j)
                if (double* a = entry(scaled, q, r, dq, j)) *a *= factor(q);
            scaled.b[q * n + r] *= factor(q);
          }
        std::vector<double> D = scaled.D, L = scaled.L, U = scaled.U, x = scaled.b;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int result;
        std::string refusal, singular;
        if (n == m) {
          LUMBTS lu(N, n, 1000.0);
          result = lu.Solve(D.data(), L.data(), U.data(), x.data());
          refusal = "LUMBTS::BlockLUDecomposition: Error: the condition number of the block tridiagonal matrix is "
                    "greater than 1000.\n";
          singular = "LUMBTS::BlockLUDecomposition: Error: found a singular diagonal block.\n";
        } else {
          LUMNUBTS lu(n, m, N, 1000.0);
          result = lu.Solve(D.data(), L.data(), U.data(), x.data());
          refusal = "LUMNUBTS::BlockLUDecomposition: Error: the condition number of the non-uniform block "
                    "tridiagonal matrix is greater than 1000.\n";
          singular = "LUMNUBTS::BlockLUDecomposition: Error: found a singular diagonal block.\n";
        }
        const std::string out = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        const std::string where = std::string(c.what) + ", scale " + std::to_string(scale) +
                                  (perRow ? " alternating by block row" : "");
        switch (c.kind) {
          case Kind::dominant:
          case Kind::exchanges:
            EXPECT_EQ(result, 1) << where;
            EXPECT_EQ(out, "") << where;
            EXPECT_LT(relativeDifference(x, exact), 1e-12) << where;
            break;
          case Kind::nearlySingular:
            EXPECT_EQ(result, -1) << where;
            EXPECT_EQ(out, refusal) << where;
            break;
          case Kind::singular:
            EXPECT_EQ(result, 0) << where;
            EXPECT_EQ(out, singular) << where;
            break;
        }
      }
  }
}

TEST(BlockLU, BlockCountOnlyShrinks) {
  LUMBTS lu(3, 2, 1000.0);
  testing::internal::CaptureStderr();
  lu.NOfBlocks(4);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not possible to increase"), std::string::npos);
  EXPECT_EQ(lu.blocks(), 3u);
  lu.NOfBlocks(2);
  EXPECT_EQ(lu.blocks(), 2u);
}

// ------------------------------------------------- the serial solvers

struct Size {
  unsigned long n, m, N;
};

const Size sizes[] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4},  {1, 1, 9},  {2, 2, 3},  {2, 2, 6},
                      {3, 3, 4}, {4, 4, 11}, {2, 1, 3}, {2, 1, 5}, {3, 2, 4}, {3, 1, 12}, {5, 3, 17}, {6, 6, 25}};

template <class Solver>
void expectSolves(Corners corners) {
  unsigned seed = 1;
  for (const Size& s : sizes) {
    Solver solver(s.n, s.m, s.N, 1e-16, 1000.0);
    if (s.N < solver.minimumBlocks()) continue;
    BlockSystem sys(s.n, s.m, s.N, corners, ++seed);
    std::copy(sys.D.begin(), sys.D.end(), solver.D);
    std::copy(sys.L.begin(), sys.L.end(), solver.L);
    std::copy(sys.U.begin(), sys.U.end(), solver.U);
    std::copy(sys.b.begin(), sys.b.end(), solver.x);
    if (corners != Corners::none) {
      std::copy(sys.E1.begin(), sys.E1.end(), solver.E1);
      std::copy(sys.E2.begin(), sys.E2.end(), solver.E2);
    }
    ASSERT_EQ(solver.Solve(), 1) << "n " << s.n << " m " << s.m << " N " << s.N;
    EXPECT_LT(relativeDifference(solver.x, sys.referenceSolution()), accuracy)
        << "n " << s.n << " m " << s.m << " N " << s.N;
  }
}

TEST(BlockTridiagonal, NUBTSMatchesDenseSolve) { expectSolves<NUBTS>(Corners::none); }
TEST(BlockTridiagonal, NUBCSSolvesCyclicSystems) { expectSolves<NUBCS>(Corners::cyclic); }
TEST(BlockTridiagonal, NUSBTSSolvesSecondOrderCornerBlocks) { expectSolves<NUSBTS>(Corners::secondOrder); }

TEST(BlockTridiagonal, ZeroCornersGiveTheTridiagonalAnswer) {
  BlockSystem sys(3, 2, 7, Corners::none, 99);
  for (int kind = 0; kind < 2; ++kind) {
    std::unique_ptr<NUBTS> solver;
    if (kind == 0)
      solver = std::make_unique<NUBCS>(3, 2, 7, 1e-16, 1000.0);
    else
      solver = std::make_unique<NUSBTS>(3, 2, 7, 1e-16, 1000.0);
    std::copy(sys.D.begin(), sys.D.end(), solver->D);
    std::copy(sys.L.begin(), sys.L.end(), solver->L);
    std::copy(sys.U.begin(), sys.U.end(), solver->U);
    std::copy(sys.b.begin(), sys.b.end(), solver->x);
    std::fill(solver->E1, solver->E1 + 6, 0.0);
    std::fill(solver->E2, solver->E2 + 6, 0.0);
    ASSERT_EQ(solver->Solve(), 1);
    EXPECT_LT(relativeDifference(solver->x, sys.referenceSolution()), accuracy);
  }
}

TEST(BlockTridiagonal, TooFewBlocksFailInsteadOfIndexingOutOfRange) {
  testing::internal::CaptureStderr();
  NUBTS none(2, 2, 0, 1e-16, 1000.0);
  EXPECT_EQ(none.Solve(), 0);
  NUBCS cyclic(2, 1, 1, 1e-16, 1000.0);
  EXPECT_EQ(cyclic.Solve(), 0);
  NUSBTS second(2, 2, 2, 1e-16, 1000.0);
  EXPECT_EQ(second.Solve(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("fewer than"), std::string::npos);
}

TEST(BlockTridiagonal, SingularLastBlockOfACyclicSystem) {
  // The last block's Schur complement D_1 - E2 D_0^-1 E1 = [[0, 0], [0, 1]].
  NUBCS solver(2, 2, 2, 1e-16, 1000.0);
  const double D[] = {1, 0, 0, 1, 1, 0, 0, 1}, E[] = {1, 0, 0, 0};
  std::copy(D, D + 8, solver.D);
  std::fill(solver.L, solver.L + 4, 0.0);
  std::fill(solver.U, solver.U + 4, 0.0);
  std::copy(E, E + 4, solver.E1);
  std::copy(E, E + 4, solver.E2);
  std::fill(solver.x, solver.x + 4, 1.0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(solver.Solve(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not solve the last linear system"),
            std::string::npos);
}

// ---------------------------------------------- the partitioned solvers

// The thread count of this process, as the library reads it at load time.
unsigned long processThreads() { return static_cast<unsigned long>(omp_get_max_threads()); }

struct PartitionCase {
  unsigned long n, m, N, P, T;
};

std::vector<PartitionCase> partitionCases() {
  const unsigned long t = processThreads();
  std::vector<PartitionCase> cases = {
      {2, 2, 10, 3, t},  {1, 1, 40, 4, t},  {3, 3, 25, 8, t},  {2, 2, 5, 3, t},    {2, 1, 10, 3, t},
      {3, 2, 31, 4, t},  {4, 1, 50, 8, t},  {3, 1, 5, 4, t},   {2, 2, 100, t, t},  {3, 2, 100, t, t},
      {2, 2, 9, 2, t},   {2, 1, 3, 2, t},   {2, 2, 17, 4, 3},  {3, 2, 17, 4, 3},   {2, 2, 7, 1, t},
      {2, 1, 7, 1, t},   {2, 2, 6, 4, t},   {5, 5, 200, 16, t}, {5, 3, 200, 16, t}};
  return cases;
}

TEST(Partitioned, CDMBTSGivesTheSerialAnswer) {
  unsigned seed = 100;
  for (const auto& c : partitionCases()) {
    if (c.n != c.m) continue;
    BlockSystem sys(c.n, c.n, c.N, Corners::none, ++seed);
    BlockSystem serial = sys;
    LUMBTS lu(c.N, c.n, 1000.0);
    ASSERT_EQ(lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data()), 1);
    CDMBTS solver(sys.D.data(), sys.L.data(), sys.U.data(), sys.b.data(), c.N, c.n, c.P, c.T);
    EXPECT_EQ(solver.Solve(), 1);
    EXPECT_EQ(solver.partitioned, c.P >= 2 && c.N >= 2 * c.P - 1) << "N " << c.N << " P " << c.P;
    EXPECT_LT(relativeDifference(sys.b, serial.b), accuracy) << "n " << c.n << " N " << c.N << " P " << c.P;
    EXPECT_LT(relativeDifference(sys.b, BlockSystem(c.n, c.n, c.N, Corners::none, seed).referenceSolution()),
              accuracy);
    // Solving again with the factors the solve left: a new right-hand side
    // (the reversed one) against the dense elimination of the same matrix.
    BlockSystem again(c.n, c.n, c.N, Corners::none, seed);
    std::reverse(again.b.begin(), again.b.end());
    std::copy(again.b.begin(), again.b.end(), sys.b.begin());
    EXPECT_EQ(solver.Resolve(), 1);
    EXPECT_LT(relativeDifference(sys.b, again.referenceSolution()), accuracy)
        << "again: n " << c.n << " N " << c.N << " P " << c.P;
  }
}

// The serial solver solves again with the factors of its last solve, with
// uniform blocks and with constraint rows (NUBTS picks the block LU).
TEST(BlockLU, ResolveSolvesANewRightHandSideWithTheFactors) {
  unsigned seed = 150;
  for (const auto& [n, m] : {std::pair{2ul, 2ul}, std::pair{3ul, 3ul}, std::pair{3ul, 1ul}, std::pair{2ul, 1ul}}) {
    const unsigned long N = 23;
    BlockSystem sys(n, m, N, Corners::none, ++seed);
    NUBTS solver(n, m, N, 1e-16, 1000.0);
    ASSERT_TRUE(solver.keepsFactors());
    std::copy(sys.D.begin(), sys.D.end(), solver.D);
    std::copy(sys.L.begin(), sys.L.end(), solver.L);
    std::copy(sys.U.begin(), sys.U.end(), solver.U);
    std::copy(sys.b.begin(), sys.b.end(), solver.x);
    ASSERT_EQ(solver.Solve(), 1);
    EXPECT_LT(relativeDifference(solver.x, sys.referenceSolution()), accuracy) << n << ' ' << m;
    for (int round = 0; round < 2; ++round) {
      std::reverse(sys.b.begin(), sys.b.end());
      sys.b[round] += 1.0;
      std::copy(sys.b.begin(), sys.b.end(), solver.x);
      EXPECT_EQ(solver.Resolve(), 1);
      EXPECT_LT(relativeDifference(solver.x, sys.referenceSolution()), accuracy) << n << ' ' << m << ' ' << round;
      // The same bits as a solve of the system anew (blocks of two take a
      // written-out path with the same operations).
      BlockSystem fresh(n, m, N, Corners::none, seed);
      NUBTS anew(n, m, N, 1e-16, 1000.0);
      std::copy(fresh.D.begin(), fresh.D.end(), anew.D);
      std::copy(fresh.L.begin(), fresh.L.end(), anew.L);
      std::copy(fresh.U.begin(), fresh.U.end(), anew.U);
      std::copy(sys.b.begin(), sys.b.end(), anew.x);
      ASSERT_EQ(anew.Solve(), 1);
      EXPECT_EQ(std::memcmp(anew.x, solver.x, n * N * sizeof(double)), 0) << n << ' ' << m << ' ' << round;
    }
  }
  // The solvers with corner blocks keep no factors to solve again with.
  EXPECT_FALSE(NUBCS(2, 2, 10, 1e-16, 1000.0).keepsFactors());
  EXPECT_FALSE(NUSBTS(2, 2, 10, 1e-16, 1000.0).keepsFactors());
}

// Upper blocks that vanish (the upwind flux couples no cell to the one on
// its right) are skipped in the eliminations and the backward substitutions
// of the serial and the partitioned solver (with the right spikes they
// start); the system is still solved, and a non-finite entry of the
// right-hand side still makes the solution non-finite, so that the Newton
// step sees it.
TEST(BlockLU, VanishingUpperBlocksAreSkippedAndANonFiniteEntryStillShows) {
  for (const bool partitioned : {false, true})
    for (const bool allZero : {false, true}) {
      const unsigned long N = 23;
      BlockSystem sys(2, 2, N, Corners::none, 170);
      for (unsigned long k = 0; k + 1 < N; ++k)
        if (allZero || k % 3 != 1) std::fill(sys.U.begin() + 4 * k, sys.U.begin() + 4 * (k + 1), 0.0);
      NUBTS serial(2, 2, N, 1e-16, 1000.0);
      std::copy(sys.D.begin(), sys.D.end(), serial.D);
      std::copy(sys.L.begin(), sys.L.end(), serial.L);
      std::copy(sys.U.begin(), sys.U.end(), serial.U);
      std::copy(sys.b.begin(), sys.b.end(), serial.x);
      CDMBTS split(serial.D, serial.L, serial.U, serial.x, N, 2, 4, 2);
      ASSERT_EQ(partitioned ? split.Solve() : serial.Solve(), 1);
      EXPECT_LT(relativeDifference(serial.x, sys.referenceSolution()), accuracy) << partitioned << allZero;
      std::vector<double> b = sys.b;
      b[2 * (N - 3)] = std::numeric_limits<double>::quiet_NaN();
      std::copy(b.begin(), b.end(), serial.x);
      ASSERT_EQ(partitioned ? split.Resolve() : serial.Resolve(), 1);
      bool finite = true;
      for (unsigned long i = 0; i < 2 * N; ++i) finite = finite && std::isfinite(serial.x[i]);
      EXPECT_FALSE(finite) << partitioned << allZero;
    }
}

// Blocks of two after the last upper block that does not vanish are
// factored as dense blocks of their own (two at a time on pairs of
// doubles): the factors of every block, and the condition estimate from
// the norms of the block rows as given, have the bits of the dense LU of
// each block and of L_k D_k^-1 computed block by block, with rows
// exchanged in every third block, an odd and an even count of blocks, and
// a first upper block that couples block 0 to block 1 (a boundary row);
// also with a singular block and with a NaN entry among them (the
// estimate then infinite or NaN, the system refused).
TEST(BlockLU, IndependentBlocksOfTwoAreFactoredBitForBitAsEachBlockAlone) {
  const SolverReports::Quiet quiet;
  enum class Defect { none, singular, nan };
  for (const Defect defect : {Defect::none, Defect::singular, Defect::nan})
    for (const bool coupledFirst : {false, true})
      for (const unsigned long N : {2ul, 23ul, 24ul}) {
        BlockSystem sys(2, 2, N, Corners::none, static_cast<unsigned>(190 + N));
        for (unsigned long k = 0; k + 1 < N; ++k)
          if (!(coupledFirst && k == 0)) std::fill(sys.U.begin() + 4 * k, sys.U.begin() + 4 * (k + 1), 0.0);
        for (unsigned long k = 1; k < N; k += 3) {
          std::swap(sys.D[4 * k], sys.D[4 * k + 2]);
          std::swap(sys.D[4 * k + 1], sys.D[4 * k + 3]);
        }
        const unsigned long defective = N > 2 ? N / 2 : 1;
        if (defect == Defect::singular)
          std::copy_n(std::array{1.0, 2.0, 2.0, 4.0}.begin(), 4, sys.D.begin() + 4 * defective);
        if (defect == Defect::nan) sys.D[4 * defective + 1] = std::numeric_limits<double>::quiet_NaN();
        std::vector<double> D = sys.D, L = sys.L, U = sys.U;
        LUMBTS factored(N, 2, 1000.0);
        // The elimination step of a coupled block 0 changes a singular block 1.
        const bool singular = defect == Defect::singular && !(coupledFirst && defective == 1);
        const int verdict = factored.BlockLUDecomposition(D.data(), L.data(), U.data());
        EXPECT_EQ(verdict, singular || defect == Defect::nan ? 0 : 1) << N;

        std::vector<double> d = sys.D, l = sys.L, norms(2 * N);
        std::vector<unsigned long> perm(2 * N);
        for (unsigned long k = 0; k < N; ++k)
          BlockRowScale::rowNorms(sys.D.data() + 4 * k, k > 0 ? sys.L.data() + 4 * (k - 1) : nullptr,
                                  k + 1 < N ? sys.U.data() + 4 * k : nullptr, 2, 2, norms.data() + 2 * k);
        LU dense(2);
        double estimate = 0.0, inversePivots = 1.0;
        for (unsigned long k = 0; k < N; ++k) {
          ASSERT_EQ(dense.LUdecomposition(d.data() + 4 * k, perm.data() + 2 * k, LU::blockPivotTolerance, inversePivots), 1);
          estimate = BlockRowScale::worse(
              estimate, BlockRowScale::worstRatio(d.data() + 4 * k, perm.data() + 2 * k, norms.data() + 2 * k, 2));
          if (k + 1 == N) break;
          dense.LUSolver_TransposeSystem(d.data() + 4 * k, l.data() + 4 * k, 2, perm.data() + 2 * k);
          if (coupledFirst && k == 0) factored.AddMatrixMatrixProduct(d.data() + 4, l.data(), sys.U.data(), -1.0);
        }
        EXPECT_EQ(std::memcmp(D.data(), d.data(), D.size() * sizeof(double)), 0) << coupledFirst << ' ' << N;
        EXPECT_EQ(std::memcmp(L.data(), l.data(), L.size() * sizeof(double)), 0) << coupledFirst << ' ' << N;
        const double got = factored.conditionEstimate();
        EXPECT_TRUE(got == estimate || (std::isnan(got) && std::isnan(estimate))) << coupledFirst << ' ' << N;
        EXPECT_EQ(std::isinf(estimate), singular) << N;
        EXPECT_EQ(std::isnan(estimate), defect == Defect::nan) << N;
      }
}

TEST(Partitioned, CDMNUBTSGivesTheSerialAnswer) {
  unsigned seed = 200;
  for (const auto& c : partitionCases()) {
    BlockSystem sys(c.n, c.m, c.N, Corners::none, ++seed);
    BlockSystem serial = sys;
    LUMNUBTS lu(c.n, c.m, c.N, 1000.0);
    ASSERT_EQ(lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data()), 1);
    CDMNUBTS solver(sys.D.data(), sys.L.data(), sys.U.data(), sys.b.data(), c.n, c.m, c.N, c.P, c.T);
    EXPECT_EQ(solver.Solve(), 1);
    EXPECT_LT(relativeDifference(sys.b, serial.b), accuracy)
        << "n " << c.n << " m " << c.m << " N " << c.N << " P " << c.P;
  }
}

// The partitions run on whatever team is free, from one thread to one per
// partition: the answer must not depend on it, to the last bit. The systems
// are large enough that the solvers ask for a team.
TEST(Partitioned, SameAnswerBitForBitOnEveryTeamSize) {
  const ParallelLoop::IgnoreLoad idle;
  const unsigned long P = 8, N = 12000;
  const unsigned maxTeam = std::min<unsigned>(static_cast<unsigned>(P), ParallelLoop::processors());
  struct Case {
    unsigned long n, m;
  };
  for (const Case c : {Case{3, 3}, Case{3, 2}, Case{4, 1}}) {
    const BlockSystem sys(c.n, c.m, N, Corners::none, 300 + static_cast<unsigned>(c.n * 10 + c.m));
    std::vector<double> first;
    for (unsigned team = 1; team <= maxTeam; ++team) {
      const ParallelLoop::ThreadCount threads(static_cast<int>(team));
      BlockSystem s = sys;
      if (c.n == c.m) {
        CDMBTS solver(s.D.data(), s.L.data(), s.U.data(), s.b.data(), N, c.n, P, P);
        ASSERT_TRUE(solver.partitioned);
        ASSERT_EQ(solver.Solve(), 1);
      } else {
        CDMNUBTS solver(s.D.data(), s.L.data(), s.U.data(), s.b.data(), c.n, c.m, N, P, P);
        ASSERT_TRUE(solver.partitioned);
        ASSERT_EQ(solver.Solve(), 1);
      }
      if (team == 1) {
        // The one-thread answer solves the system.
        BlockSystem serial = sys;
        LUMNUBTS lu(c.n, c.m, N, 1000.0);
        ASSERT_EQ(lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data()), 1);
        EXPECT_LT(relativeDifference(s.b, serial.b), accuracy) << c.n << ' ' << c.m;
        first = s.b;
        continue;
      }
      ASSERT_EQ(s.b.size(), first.size());
      EXPECT_EQ(std::memcmp(s.b.data(), first.data(), first.size() * sizeof(double)), 0)
          << "n " << c.n << " m " << c.m << ": " << team << " threads differ from one";
    }
  }
}

// Blocks of two unknowns take unrolled kernels: the same operations in the
// same order as the general loops. The general loops solve the same system
// embedded in blocks of three, the third unknown decoupled (a unit diagonal,
// zero couplings and right-hand side): pivoting never picks its row (its
// entries in the first two columns are 0), and every operation it adds to
// the first two unknowns subtracts an exact zero. So both answers agree
// value for value. The two rows of every block row are exchanged, so that
// the eliminations pivot.
TEST(Partitioned, BlocksOfTwoGiveTheAnswerOfTheGeneralLoopsValueForValue) {
  const unsigned long N = 200, P = 4;
  BlockSystem two(2, 2, N, Corners::none, 700);
  auto exchangeRows = [](double* block) {
    std::swap(block[0], block[2]);
    std::swap(block[1], block[3]);
  };
  for (unsigned long q = 0; q < N; ++q) {
    exchangeRows(two.D.data() + 4 * q);
    std::swap(two.b[2 * q], two.b[2 * q + 1]);
    if (q + 1 < N) {
      exchangeRows(two.L.data() + 4 * q);
      exchangeRows(two.U.data() + 4 * q);
    }
  }
  std::vector<double> D(9 * N, 0.0), L(9 * (N - 1), 0.0), U(9 * (N - 1), 0.0), b(3 * N, 0.0);
  for (unsigned long q = 0; q < N; ++q) {
    for (unsigned long r = 0; r < 2; ++r) {
      for (unsigned long c = 0; c < 2; ++c) {
        D[9 * q + 3 * r + c] = two.D[4 * q + 2 * r + c];
        if (q + 1 < N) {
          L[9 * q + 3 * r + c] = two.L[4 * q + 2 * r + c];
          U[9 * q + 3 * r + c] = two.U[4 * q + 2 * r + c];
        }
      }
      b[3 * q + r] = two.b[2 * q + r];
    }
    D[9 * q + 8] = 1.0;
  }
  CDMBTS small(two.D.data(), two.L.data(), two.U.data(), two.b.data(), N, 2, P, 1);
  CDMBTS general(D.data(), L.data(), U.data(), b.data(), N, 3, P, 1);
  ASSERT_TRUE(small.partitioned);
  ASSERT_EQ(small.Solve(), 1);
  ASSERT_EQ(general.Solve(), 1);
  for (unsigned long q = 0; q < N; ++q)
    for (unsigned long r = 0; r < 2; ++r) ASSERT_EQ(two.b[2 * q + r], b[3 * q + r]) << "block " << q << " row " << r;
}

// The solve from both ends: the dense answer and the one-way answer for
// block sizes with and without constraint rows and block counts from the
// smallest it takes, odd and even; with the two equation rows of every
// block row exchanged (where there are two), so that the blocks need
// pivoting.
TEST(Twisted, SolvesFromBothEndsAsTheDenseAndTheOneWaySolve) {
  struct Case {
    unsigned long n, m, N;
  };
  unsigned seed = 500;
  for (const Case c : {Case{3, 2, 4}, Case{3, 2, 5}, Case{3, 2, 101}, Case{2, 1, 4}, Case{4, 1, 37}, Case{4, 3, 50},
                       Case{5, 3, 200}, Case{3, 3, 9}})
    for (bool exchange : {false, true}) {
      if (exchange && c.m < 2) continue;
      BlockSystem sys(c.n, c.m, c.N, Corners::none, ++seed);
      if (exchange)
        for (unsigned long k = 0; k < c.N; ++k) {
          const unsigned long a = c.n - 2, b = c.n - 1, ra = c.m - 2, rb = c.m - 1;
          for (unsigned long j = 0; j < c.n; ++j) {
            std::swap(sys.D[k * c.n * c.n + a * c.n + j], sys.D[k * c.n * c.n + b * c.n + j]);
            if (k > 0) std::swap(sys.L[(k - 1) * c.m * c.n + ra * c.n + j], sys.L[(k - 1) * c.m * c.n + rb * c.n + j]);
            if (k + 1 < c.N) std::swap(sys.U[k * c.m * c.n + ra * c.n + j], sys.U[k * c.m * c.n + rb * c.n + j]);
          }
          std::swap(sys.b[k * c.n + a], sys.b[k * c.n + b]);
        }
      const std::vector<double> reference = sys.referenceSolution();
      BlockSystem serial = sys;
      LUMNUBTS lu(c.n, c.m, c.N, 1000.0);
      ASSERT_EQ(lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data()), 1);
      ASSERT_TRUE(TwistedNUBTS::applies(c.N));
      TwistedNUBTS solver(sys.D.data(), sys.L.data(), sys.U.data(), sys.b.data(), c.n, c.m, c.N, 1000.0);
      EXPECT_EQ(solver.Solve(), 1);
      EXPECT_LT(relativeDifference(sys.b, reference), accuracy) << "n " << c.n << " m " << c.m << " N " << c.N;
      EXPECT_LT(relativeDifference(sys.b, serial.b), accuracy) << "n " << c.n << " m " << c.m << " N " << c.N;
      EXPECT_LE(solver.conditionEstimate(), 1000.0);
    }
}

// What the one-way and the two-ended solver give for a system (n = 3,
// m = 2, N = 21) whose block row k holds only the diagonal block `block`
// (row-major), and what they write on standard output.
struct LoneBlockRowSolves {
  int oneWay = 0;
  int twisted = 0;
  std::string out;
};

LoneBlockRowSolves solveWithLoneBlockRow(unsigned long k, unsigned seed, const std::array<double, 9>& block) {
  const unsigned long n = 3, m = 2, N = 21;
  BlockSystem sys(n, m, N, Corners::none, seed);
  std::copy(block.begin(), block.end(), sys.D.begin() + static_cast<long>(k * n * n));
  std::fill(sys.L.begin() + static_cast<long>((k - 1) * m * n), sys.L.begin() + static_cast<long>(k * m * n), 0.0);
  std::fill(sys.U.begin() + static_cast<long>(k * m * n), sys.U.begin() + static_cast<long>((k + 1) * m * n), 0.0);
  BlockSystem serial = sys;
  LUMNUBTS lu(n, m, N, 1000.0);
  TwistedNUBTS solver(sys.D.data(), sys.L.data(), sys.U.data(), sys.b.data(), n, m, N, 1000.0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  LoneBlockRowSolves r;
  r.oneWay = lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data());
  r.twisted = solver.Solve();
  r.out = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return r;
}

// A singular diagonal block in the upper part, the middle block row or the
// lower part (a block row without entries): refused, as by the one-way
// solver, and reported on standard output.
TEST(Twisted, RefusesASingularBlockWhereverItStands) {
  const unsigned long N = 21;
  for (unsigned long k : {2ul, N / 2, N - 3}) {
    // Block row k without any entry: its pivots are zero.
    const LoneBlockRowSolves r = solveWithLoneBlockRow(k, 900 + static_cast<unsigned>(k), {});
    EXPECT_EQ(r.oneWay, 0) << k;
    EXPECT_EQ(r.twisted, 0) << k;
    EXPECT_NE(r.out.find("singular"), std::string::npos) << k << r.out;
  }
}

// A diagonal block whose first two rows lie 1e-7 apart (its block row has
// no other entries), in the upper part, the middle block row or the lower
// part: the condition estimate passes the bound, so both solvers give -1
// with the condition message, as apart from a singular block.
TEST(Twisted, RefusesAnIllConditionedBlockAsTheOneWaySolverDoes) {
  const unsigned long N = 21;
  for (unsigned long k : {2ul, N / 2, N - 3}) {
    const LoneBlockRowSolves r =
        solveWithLoneBlockRow(k, 950 + static_cast<unsigned>(k), {1.0, 1.0, 0.0, 1.0, 1.0 + 1e-7, 0.0, 0.0, 0.0, 1.0});
    EXPECT_EQ(r.oneWay, -1) << k;
    EXPECT_EQ(r.twisted, -1) << k;
    EXPECT_NE(r.out.find("condition number"), std::string::npos) << k << r.out;
    EXPECT_EQ(r.out.find("singular"), std::string::npos) << k << r.out;
  }
}

// The two sides run on one thread or on two, in a team of two slots or of
// four (two of them idle): the answer is the same, to the last bit. The
// system is large enough that the solve asks for a team.
TEST(Twisted, SameAnswerBitForBitOnEveryTeam) {
  const ParallelLoop::IgnoreLoad idle;
  const unsigned long N = 12000;
  for (const auto& [n, m] : {std::pair{3ul, 2ul}, std::pair{4ul, 1ul}}) {
    const BlockSystem sys(n, m, N, Corners::none, 700 + static_cast<unsigned>(n * 10 + m));
    std::vector<double> answer[2];
    for (const auto& [team, slots] : {std::pair{1, 2ul}, std::pair{2, 2ul}, std::pair{3, 4ul}, std::pair{4, 4ul}}) {
      const ParallelLoop::ThreadCount threads(team);
      BlockSystem s = sys;
      TwistedNUBTS solver(s.D.data(), s.L.data(), s.U.data(), s.b.data(), n, m, N, 1000.0, slots);
      ASSERT_EQ(solver.Solve(), 1);
      if (team == 1) {
        answer[0] = s.b;
        continue;
      }
      answer[1] = s.b;
      ASSERT_EQ(answer[0].size(), answer[1].size());
      EXPECT_EQ(std::memcmp(answer[0].data(), answer[1].data(), answer[0].size() * sizeof(double)), 0)
          << n << ' ' << m << ": " << team << " threads, " << slots << " slots";
    }
    BlockSystem serial = sys;
    LUMNUBTS lu(n, m, N, 1000.0);
    ASSERT_EQ(lu.Solve(serial.D.data(), serial.L.data(), serial.U.data(), serial.b.data()), 1);
    EXPECT_LT(relativeDifference(answer[0], serial.b), accuracy);
  }
}

TEST(Partitioned, PartitionAndThreadLayout) {
  CDMBTS a(10, 2, 3, 8);
  ASSERT_TRUE(a.partitioned);
  EXPECT_EQ(a.blockStart, (std::vector<unsigned long>{0, 4, 8}));
  EXPECT_EQ(a.blockCount, (std::vector<unsigned long>{3, 3, 2}));
  EXPECT_EQ(a.T, 3u);

  CDMBTS b(30, 1, 4, 3);
  EXPECT_EQ(b.threadFirst, (std::vector<unsigned long>{0, 2, 3}));
  EXPECT_EQ(b.threadLast, (std::vector<unsigned long>{1, 2, 3}));

  CDMNUBTS c(2, 1, 5, 4, 4);  // 2P - 1 <= 5 leaves P = 3
  EXPECT_EQ(c.P, 3u);
  EXPECT_TRUE(c.partitioned);
  CDMNUBTS d(2, 1, 2, 4, 4);  // a single partition: serial
  EXPECT_FALSE(d.partitioned);
  CDMBTS e(6, 2, 4, 4);  // 6 < 2P - 1: serial
  EXPECT_FALSE(e.partitioned);
}

TEST(Partitioned, ReportTheStatusOfTheirFactorisations) {
  // n = 2, N = 3, P = 2: blocks 0 and 2 are partitions, block 1 the separator,
  // whose diagonal block alone forms the reduced system.
  // The separator's block [[1, 1], [1, 1 + gap]]: singular for a zero gap,
  // nearly so for a small one.
  auto make = [](double gap, std::vector<double>& D, std::vector<double>& L, std::vector<double>& U,
                 std::vector<double>& x) {
    D = {2, 0, 0, 2, 1, 1, 1, 1 + gap, 2, 0, 0, 2};
    L.assign(8, 0.0);
    U.assign(8, 0.0);
    x = {1, 1, 1, 1, 1, 1};
  };
  std::vector<double> D, L, U, x;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  make(1e-6, D, L, U, x);
  EXPECT_EQ(CDMBTS(D.data(), L.data(), U.data(), x.data(), 3, 2, 2, 2).Solve(), -1);
  make(0.0, D, L, U, x);
  EXPECT_EQ(CDMBTS(D.data(), L.data(), U.data(), x.data(), 3, 2, 2, 2).Solve(), 0);
  make(1e-6, D, L, U, x);
  EXPECT_EQ(CDMNUBTS(D.data(), L.data(), U.data(), x.data(), 2, 2, 3, 2, 2).Solve(), -1);
  // A singular block inside a partition.
  make(1.0, D, L, U, x);
  D[0] = 0.0;
  D[3] = 0.0;
  EXPECT_EQ(CDMNUBTS(D.data(), L.data(), U.data(), x.data(), 2, 2, 3, 2, 2).Solve(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("There was an error in the decomposition of 0-th matrix"),
            std::string::npos);
}

}  // namespace
