/*
 * Checks 2x2 and 3x3 inverses and solves by multiplying back and bounding the error, and checks
 * how a matrix container resizes. Singular input is tested as behaviour of its own: the 2x2
 * routines warn and leave their output alone, while a singular LU pivot writes an error line that
 * raises a run-wide count. Stderr is captured around such calls, so the exact text, or its
 * absence, is part of what is tested.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "helia/ErrorLines.h"
#include "numerics/basics/LinearAlgebra.h"
#include "numerics/basics/Matrix.h"
#include "TestVectors.h"

using namespace VecMat;
using M3 = FixedMatrix<double, 3, 3>;

namespace {
// Takes nine values row by row. The matrix constructor wants a span, so the list is copied into a
// vector that lives until the matrix is built.
M3 m3(std::initializer_list<double> rowMajor) {
  std::vector<double> v(rowMajor);
  return M3(std::span<double const>(v));
}
// Returns the largest absolute entry of P - I, so one bound covers the whole matrix.
template <std::size_t N>
double distanceToIdentity(FixedMatrix<double, N, N> const& P) {
  double d = 0;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) d = std::max(d, std::fabs(P(i, j) - (i == j ? 1.0 : 0.0)));
  return d;
}
}  // namespace

TEST(Solve2x2, InverseAndSolveGiveIdentityAndSolution) {
  // The third case has a zero leading entry but determinant -1. The fourth mixes magnitudes: 1e-3
  // * 2e4 + 5 * 7 = 55.
  M2 const cases[] = {m2(2, 0, 0, 4), m2(1, 2, 3, 4), m2(0, 1, 1, 0), m2(1e-3, 5, -7, 2e4), m2(-3, 1, 2, 0.5)};
  for (M2 const& A : cases) {
    M2 inv;
    inverse(A, inv);
    EXPECT_LT(distanceToIdentity<2>(A * inv), 1e-12) << A;
    EXPECT_LT(distanceToIdentity<2>(inv * A), 1e-12) << A;
    V2 x;
    // b is (1, 1) + (0, 2) = (1, 3). The temporary vector lives to the end of the statement, so
    // the span stays valid while it is read.
    V2 const b = V2(1.0) + V2(std::span<double const>(std::vector<double>{0, 2}));
    solve(A, b, x);
    EXPECT_LT(norm(A * x - b), 1e-10) << A;
    M2 adj;
    double det = 0;
    adjugate(A, adj, det);
    // A times its adjugate is det * I. For (1 2; 3 4) the determinant is -2 and the adjugate (4
    // -2; -3 1).
    EXPECT_LT(distanceToIdentity<2>((1.0 / det) * (A * adj)), 1e-12) << A;
  }
  M2 inv;
  inverse(m2(2, 0, 0, 4), inv);
  EXPECT_EQ(inv(0, 0), 0.5);
  EXPECT_EQ(inv(1, 1), 0.25);
  EXPECT_EQ(inv(0, 1), 0.0);
}

TEST(Solve2x2, SingularWarnsAndLeavesOutputUntouched) {
  M2 inv(7.0);
  testing::internal::CaptureStderr();
  // The second row is twice the first, so the determinant 1 * 4 - 2 * 2 is exactly zero.
  inverse(m2(1, 2, 2, 4), inv);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "WARNING: inverse(A, invA): matrix is singular; matrix A = 1 2\n2 4\n");
  EXPECT_EQ(inv(1, 0), 7.0);

  V2 x(3.0);
  testing::internal::CaptureStderr();
  solve(m2(1, 1, 1, 1), V2(1.0), x);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: solve(A, b, x): matrix is singular; matrix A = 1 1\n1 1\n");
  EXPECT_EQ(x, V2(3.0));
}

TEST(Solve2x2, DeterminantExactlyAtThresholdIsSolved) {
  V2 x;
  testing::internal::CaptureStderr();
  // The determinant equals 1e-15 and must still count as regular, so the singularity test has to
  // be strict. The solution is (1e-15 / 1e-15, 1e-15 / 1) = (1, 1e-15).
  solve(m2(1e-15, 0, 0, 1), V2(1e-15), x);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_DOUBLE_EQ(x[0], 1.0);
  EXPECT_DOUBLE_EQ(x[1], 1e-15);
}

TEST(LU, InverseTimesMatrixIsIdentity) {
  M3 const cases[] = {
      m3({2, 0, 0, 0, 1, 0, 0, 0, 1}),
      m3({1, 2, 3, 0, 1, 4, 5, 6, 0}),
      m3({0, 1, 2, 1, 0, 3, 4, -3, 8}),       // zero first pivot: row exchange
      m3({1, 0, 0, 2, 1, 0, 9, 3, 1}),         // largest magnitude of column 0 in the last row
      m3({1e-3, 2, 1, 3, -1e4, 2, 7, 1, 1e-2}),
      m3({0, 0, 1, 0, 1, 0, 1, 0, 0}),         // a pure permutation
  };
  for (M3 const& A : cases) {
    M3 inv;
    testing::internal::CaptureStderr();
    inverse<3>(A, inv);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << A;
    EXPECT_LT(distanceToIdentity<3>(A * inv), 1e-10) << A;
    EXPECT_LT(distanceToIdentity<3>(inv * A), 1e-10) << A;
  }
  M3 inv;
  inverse<3>(m3({2, 0, 0, 0, 1, 0, 0, 0, 1}), inv);
  EXPECT_EQ(inv(0, 0), 0.5);
  EXPECT_EQ(inv(1, 1), 1.0);
  EXPECT_EQ(inv(2, 2), 1.0);
}

TEST(LU, RightDivisionOfAGeneralMatrix) {
  M3 const A = m3({0, 1, 2, 1, 0, 3, 4, -3, 8});
  M3 const X = m3({1, 2, 3, 4, 5, 6, 7, 8, 10});
  M3 lu = A;
  FixedVector<unsigned long, 3> perm;
  // The decomposition replaces lu with its factors and records the row exchanges in perm; the
  // solve needs both. A is kept apart for the multiplication back, and Y enters as X and is
  // overwritten with the result.
  lu_decomp<3>(lu, perm, 1e-15);
  M3 Y = X;
  lu_solve_transpose_after_decomp<3>(Y, lu, perm);
  M3 const back = Y * A;  // Y = X A^-1
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(back(i, j), X(i, j), 1e-10);
}

// A singular pivot writes an error line, which counts as a failure of the
// run (a batch run then ends with status 1).
TEST(LU, SingularPivots) {
  M3 inv;
  // The count runs over the whole process, so only its increase is compared.
  std::size_t const failures = ErrorLines::count();
  testing::internal::CaptureStderr();
  // Column 0 is all zeros, so no row exchange can supply a first pivot.
  inverse<3>(m3({0, 0, 0, 0, 1, 0, 0, 0, 1}), inv);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Matrix is singular within 1e-15 accuracy.\n");
  EXPECT_EQ(ErrorLines::count(), failures + 1);

  // The last pivot is not tested: no message, non-finite last column.
  testing::internal::CaptureStderr();
  inverse<3>(m3({1, 0, 0, 0, 1, 0, 0, 0, 0}), inv);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ErrorLines::count(), failures + 1);
  for (std::size_t r = 0; r < 3; ++r) EXPECT_FALSE(std::isfinite(inv(r, 2)));
}

TEST(Matrix, ResizeKeepsTheSharedBlock) {
  using E = FixedVector<double, 1>;
  Matrix<E> m(3, 4);
  for (unsigned long i = 0; i < 3; ++i)
    for (unsigned long j = 0; j < 4; ++j) m(i, j) = E(10.0 * i + j);
  // A resize with a zero dimension is ignored as a whole: the 5 is not applied either.
  m.resize(0, 5);
  EXPECT_EQ(m.rows(), 3u);
  EXPECT_EQ(m.columns(), 4u);
  EXPECT_EQ(m(2, 3)[0], 23.0);

  Matrix<E> big = m;
  // Growing keeps each entry at its row and column although the row length changes, and fills the
  // rest with zero: (2, 3) stays 23, (3, 0) is 0.
  big.resize(4, 5);
  EXPECT_EQ(big.rows(), 4u);
  EXPECT_EQ(big.columns(), 5u);
  for (unsigned long i = 0; i < 4; ++i)
    for (unsigned long j = 0; j < 5; ++j) EXPECT_EQ(big(i, j)[0], i < 3 && j < 4 ? 10.0 * i + j : 0.0);

  m.resize(2, 2);
  EXPECT_EQ(m(1, 1)[0], 11.0);
  EXPECT_EQ(m(3)[0], 11.0);
  // Shrinking repacks the storage row by row for the new width, so flat index 2 is entry (1, 0) =
  // 10 and index 3 is (1, 1) = 11.
  EXPECT_EQ((&m.data())[2][0], 10.0);

  Matrix<FixedVector<double, 5>> empty(0, 3);
  EXPECT_EQ(empty.rows(), 0u);
  EXPECT_EQ(empty.columns(), 3u);
  // Unlike resize, construction accepts a zero dimension, but there is then no first element for
  // data() to refer to and the call stops the program.
  EXPECT_DEATH(empty.data(), "");
}
