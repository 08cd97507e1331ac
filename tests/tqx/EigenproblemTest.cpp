// Generalised eigenvalues against matrices with known eigenvalues.

#include "tqx/Eigenproblem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(Eigenproblem, IdentityRightHandSideGivesTheEigenvaluesOfA) {
  Eigenproblem e;
  std::vector<double> L, R, re, im;
  std::vector<bool> finite;
  EXPECT_EQ(e.solve({2, 1, 0, 3}, {1, 0, 0, 1}, L, R, re, im, finite), 1);
  // Sorting a copy keeps the check independent of the order in which solve() returns the
  // eigenvalues.
  std::vector<double> sorted = re;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NEAR(sorted[0], 2.0, 1e-12);
  EXPECT_NEAR(sorted[1], 3.0, 1e-12);
  EXPECT_TRUE(finite[0] && finite[1]);
  EXPECT_EQ(im, (std::vector<double>{0, 0}));
}

TEST(Eigenproblem, GeneralisedProblemWithKnownEigenvalues) {
  // A = B S diag(lambda) S^-1 with S upper unit triangular: A w = lambda B w.
  const std::vector<double> lambda = {-1.5, 0.25, 4.0};
  // The determinant is 9.25, so B is invertible and all three eigenvalues are finite.
  const std::vector<double> B = {2, 1, 0, 0.5, 3, 1, 1, 0, 1.5};
  const double S[9] = {1, 2, -1, 0, 1, 3, 0, 0, 1};
  // The exact inverse of S in whole numbers, so building A adds no inversion error.
  const double Sinv[9] = {1, -2, 7, 0, 1, -3, 0, 0, 1};
  std::vector<double> M(9, 0.0), A(9, 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) M[i * 3 + j] += S[i * 3 + k] * lambda[k] * Sinv[k * 3 + j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) A[i * 3 + j] += B[i * 3 + k] * M[k * 3 + j];
  Eigenproblem e;
  std::vector<double> Lv, Rv, re, im;
  std::vector<bool> finite;
  ASSERT_EQ(e.solve(A, B, Lv, Rv, re, im, finite), 1);
  std::vector<double> sorted = re;
  std::sort(sorted.begin(), sorted.end());
  // lambda is listed in ascending order, which lets it be compared index by index with the sorted
  // copy.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(sorted[i], lambda[i], 1e-10);
  // Right eigenvectors (columns) satisfy A w = lambda B w, with unit length.
  for (int k = 0; k < 3; ++k) {
    double length = 0.0;
    for (int i = 0; i < 3; ++i) {
      double Aw = 0, Bw = 0;
      // Column k of Rv belongs to re[k] in solve()'s own order, so the unsorted re must be used
      // here.
      for (int j = 0; j < 3; ++j) Aw += A[i * 3 + j] * Rv[j * 3 + k], Bw += B[i * 3 + j] * Rv[j * 3 + k];
      EXPECT_NEAR(Aw, re[k] * Bw, 1e-10);
      length += Rv[i * 3 + k] * Rv[i * 3 + k];
    }
    EXPECT_NEAR(length, 1.0, 1e-12);
  }
}

TEST(Eigenproblem, InfiniteEigenvaluesAreFilteredOut) {
  Eigenproblem e;
  // The -7 entries are markers: one that survives shows that solve() left that slot alone.
  std::vector<double> L, R, re = {-7, -7}, im = {-7, -7};
  std::vector<bool> finite;
  // B = diag(1, 0) is singular: the second equation reads 2 w = lambda * 0, an infinite
  // eigenvalue. One finite eigenvalue is enough for the return value 1.
  EXPECT_EQ(e.solve({1, 0, 0, 2}, {1, 0, 0, 0}, L, R, re, im, finite), 1);
  EXPECT_NEAR(re[0], 1.0, 1e-14);
  EXPECT_EQ(re[1], -7.0);  // keeps its earlier value
  EXPECT_TRUE(finite[0]);
  EXPECT_FALSE(finite[1]);
}

TEST(Eigenproblem, ComplexPairInLapackOrder) {
  Eigenproblem e;
  std::vector<double> L, R, re, im;
  std::vector<bool> finite;
  // The characteristic equation is lambda^2 + 1 = 0, giving the pair +i and -i.
  EXPECT_EQ(e.solve({0, -1, 1, 0}, {1, 0, 0, 1}, L, R, re, im, finite), 1);
  EXPECT_NEAR(re[0], 0.0, 1e-14);
  EXPECT_NEAR(re[1], 0.0, 1e-14);
  // Nothing is sorted here, because the order is under test: the positive imaginary part comes
  // first.
  EXPECT_NEAR(im[0], 1.0, 1e-14);
  EXPECT_NEAR(im[1], -1.0, 1e-14);
}

TEST(Eigenproblem, AllInfinite) {
  Eigenproblem e;
  std::vector<double> L, R, re, im;
  std::vector<bool> finite;
  // With B = 0, det(A - lambda B) stays at det A = -2 for every lambda, so no finite eigenvalue
  // exists and solve() returns -123.
  EXPECT_EQ(e.solve({1, 2, 3, 4}, {0, 0, 0, 0}, L, R, re, im, finite), -123);
  EXPECT_EQ(finite, (std::vector<bool>{false, false}));
}

}  // namespace
