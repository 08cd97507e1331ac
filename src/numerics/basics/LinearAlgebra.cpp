/*
 * Solves small dense systems: 2x2 matrices through the determinant, larger ones through a pivoted
 * LU decomposition. The general inverse() runs lu_decomp on a copy and then divides the identity
 * from the right by the factors, and perm_product_transpose finally undoes the row exchanges. The
 * permutation from lu_decomp must therefore travel with its factors. Singular input is reported
 * through ErrorLines, not through a return value.
 */
#include "numerics/basics/LinearAlgebra.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <utility>

#include "helia/ErrorLines.h"

namespace {
// The pivot below which inverse() counts a matrix as singular.
constexpr double INVERSE_PIVOT_TOLERANCE = 1e-15;
}  // namespace

namespace VecMat {

namespace {
// An absolute bound on the determinant, so it depends on the scale of the entries: diag(1e-8,
// 1e-8) has determinant 1e-16 and counts as singular.
constexpr double SINGULAR_2X2 = 1e-15;

// One line, written at once so that lines of parallel workers do not mix.
void warnSingular(char const* signature, Matrix2 const& A) {
  std::ostringstream os;
  os << signature << ": matrix is singular; matrix A = " << A << '\n';
  ErrorLines::warning(os.str());
}
}  // namespace

// The entries are written while A is still being read, so adjA must not be A itself.
void adjugate(Matrix2 const& A, Matrix2& adjA) {
  adjA(0, 0) = A(1, 1);
  adjA(0, 1) = -A(0, 1);
  adjA(1, 0) = -A(1, 0);
  adjA(1, 1) = A(0, 0);
}

void adjugate(Matrix2 const& A, Matrix2& adjA, double& det) {
  adjugate(A, adjA);
  det = A(0, 0) * A(1, 1) - A(1, 0) * A(0, 1);
}

// As in adjugate, invA must be a different matrix from A: A(0, 0) is read last, after invA(0, 0)
// has been written.
void inverse(Matrix2 const& A, Matrix2& invA) {
  double const det = A(1, 1) * A(0, 0) - A(0, 1) * A(1, 0);
  if (std::fabs(det) < SINGULAR_2X2) {
    warnSingular("inverse(A, invA)", A);
    return;
  }
  double const f = 1.0 / det;
  invA(0, 0) = A(1, 1) * f;
  invA(0, 1) = -f * A(0, 1);
  invA(1, 0) = -f * A(1, 0);
  invA(1, 1) = f * A(0, 0);
}

void solve(Matrix2 const& A, FixedVector<double, 2> const& b, FixedVector<double, 2>& x) {
  double const det = A(1, 1) * A(0, 0) - A(0, 1) * A(1, 0);
  if (std::fabs(det) < SINGULAR_2X2) {
    warnSingular("solve(A, b, x)", A);
    return;
  }
  double const f = 1.0 / det;
  // For A = [[2, 1], [1, 3]] and b = (3, 5) the determinant is 5, x0 = (9 - 5) / 5 = 0.8 and x1 =
  // (-3 + 10) / 5 = 1.4.
  double const x0 = (A(1, 1) * b[0] - A(0, 1) * b[1]) * f;
  double const x1 = (-A(1, 0) * b[0] + A(0, 0) * b[1]) * f;
  x[0] = x0;  // b and x may be one vector
  x[1] = x1;
}

template <std::size_t N>
void lu_decomp(FixedMatrix<double, N, N>& M, FixedVector<unsigned long, N>& perm, double tolerance) {
  // On return perm[i] is the original index of the row that now stands at i.
  for (std::size_t i = 0; i < N; ++i) perm[i] = i;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    std::size_t b = i;
    for (std::size_t r = i + 1; r < N; ++r)
      if (std::fabs(M(r, i)) > std::fabs(M(b, i))) b = r;
    if (b != i) {
      std::swap(perm[i], perm[b]);
      // Whole rows are exchanged, including the multipliers already stored left of column i, so
      // that L stays matched to the new row order.
      for (std::size_t c = 0; c < N; ++c) std::swap(M(i, c), M(b, c));
    }
    double const p = M(i, i);
    if (p > tolerance || -p > tolerance) {
      for (std::size_t m = i + 1; m < N; ++m) {
        // The multiplier takes the place of the entry it eliminates; the update starts at column i
        // + 1 and so leaves it intact.
        M(m, i) = M(m, i) / p;
        for (std::size_t d = i + 1; d < N; ++d) M(m, d) = M(m, d) - M(m, i) * M(i, d);
      }
    } else {
      std::ostringstream os;
      // Takes over the number format of std::cerr, so the tolerance prints as it would there.
      os.copyfmt(std::cerr);
      os << "Matrix is singular within " << tolerance << " accuracy.\n";
      ErrorLines::error(os.str());
    }
  }
}

// With P A = L U, X A^-1 equals X U^-1 L^-1 P, which fixes the order of the three stages below.
template <std::size_t N>
void lu_solve_transpose_after_decomp(FixedMatrix<double, N, N>& X, FixedMatrix<double, N, N> const& LU,
                                     FixedVector<unsigned long, N> const& perm) {
  // Y U = X, column by column from the left.
  for (std::size_t i = 0; i < N; ++i) {
    // Columns j < i already hold Y, so their share is subtracted before the division by the pivot.
    for (std::size_t j = i; j-- > 0;)
      for (std::size_t r = 0; r < N; ++r) X(r, i) = X(r, i) - LU(j, i) * X(r, j);
    double const f = 1.0 / LU(i, i);
    for (std::size_t r = 0; r < N; ++r) X(r, i) = X(r, i) * f;
  }
  // Z L = Y with the unit lower triangle, from the right.
  for (std::size_t i = N - 1; i >= 1; --i) {
    // Counting i down to 1 and working on i - 1 keeps the unsigned index from wrapping. The last
    // column needs no step, as L has a unit diagonal.
    std::size_t const c = i - 1;
    for (std::size_t k = i; k < N; ++k)
      for (std::size_t r = 0; r < N; ++r) X(r, c) = X(r, c) - LU(k, c) * X(r, k);
  }
  perm_product_transpose(X, perm);
}

template <std::size_t N>
void perm_product_transpose(FixedMatrix<double, N, N>& X, FixedVector<unsigned long, N> const& perm) {
  FixedVector<unsigned long, N> q;
  // q inverts perm: column i of the result is the column q[i] of the input.
  for (std::size_t i = 0; i < N; ++i) q[perm[i]] = i;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (q[i] == i) continue;
    for (std::size_t r = 0; r < N; ++r) std::swap(X(r, i), X(r, q[i]));
    std::size_t l = i;
    while (q[l] != i) ++l;
    // The old column i now sits at q[i], so the entry that asked for i is redirected there. With
    // perm = (2, 0, 1), q = (1, 2, 0), and columns a, b, c become b, a, c and then b, c, a.
    q[l] = q[i];
  }
}

template <std::size_t N>
void inverse(FixedMatrix<double, N, N> const& A, FixedMatrix<double, N, N>& invA) {
  // Working on a copy leaves A unchanged, and since A is not read again, invA may be the same
  // matrix.
  FixedMatrix<double, N, N> lu(A);
  FixedVector<unsigned long, N> perm;
  lu_decomp(lu, perm, INVERSE_PIVOT_TOLERANCE);
  invA = 0.0;
  for (std::size_t i = 0; i < N; ++i) invA(i, i) = 1.0;
  lu_solve_transpose_after_decomp(invA, lu, perm);
}

template void inverse<3>(FixedMatrix<double, 3, 3> const&, FixedMatrix<double, 3, 3>&);
template void lu_decomp<3>(FixedMatrix<double, 3, 3>&, FixedVector<unsigned long, 3>&, double);
template void lu_solve_transpose_after_decomp<3>(FixedMatrix<double, 3, 3>&, FixedMatrix<double, 3, 3> const&,
                                                 FixedVector<unsigned long, 3> const&);
template void perm_product_transpose<3>(FixedMatrix<double, 3, 3>&, FixedVector<unsigned long, 3> const&);

}  // namespace VecMat
