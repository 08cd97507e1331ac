#include "LU.h"

#include "LUOfTwo.h"
#include "SolverReports.h"

#include <cmath>
#include <iostream>
#include <type_traits>
#include <utility>

LU::LU(const unsigned long& n) : n(n), work(n) {}

int LU::LUdecomposition(double* A, unsigned long* perm, const double& tol, double& cond) {
  if (n == 2) {
    if (LUOfTwo::decompose(A, perm, tol, cond)) return 1;
    reportSmallPivot(tol);
    return 0;
  }
  for (unsigned long i = 0; i < n; ++i) perm[i] = i;
  int result = 1;
  for (unsigned long i = 0; i + 1 < n; ++i) {
    // Partial pivoting; on ties the upper row stays.
    unsigned long r = i;
    for (unsigned long j = i + 1; j < n; ++j)
      if (std::fabs(A[j * n + i]) > std::fabs(A[r * n + i])) r = j;
    if (r != i) {
      std::swap(perm[i], perm[r]);
      for (unsigned long l = 0; l < n; ++l) std::swap(A[i * n + l], A[r * n + l]);
    }
    const double d = A[i * n + i];
    if (-tol < d && d < tol) result = 0;
    const double inv = 1.0 / d;
    cond = inv * cond;
    for (unsigned long k = i + 1; k < n; ++k) {
      double* rowK = A + k * n;
      const double* rowI = A + i * n;
      rowK[i] = inv * rowK[i];
      const double f = rowK[i];
      for (unsigned long l = i + 1; l < n; ++l) rowK[l] -= rowI[l] * f;
    }
  }
  if (result == 0) reportSmallPivot(tol);
  return result;
}

void LU::reportSmallPivot(double tol) {
  if (!SolverReports::reported()) return;
  std::cerr << "LU::LUdecomposition: Error: found a diagonal value with norm smaller than " << tol << "." << std::endl;
}

namespace {

// The block sizes of the PDE systems are small: the kernels below are
// written once for a size known at run time (unsigned long) and instantiated
// for the common ones as compile-time constants, so that the compiler unrolls
// the short loops. The operations and their order are the same in every
// instantiation, and so are the results, bit for bit.
template <unsigned long K>
using Fixed = std::integral_constant<unsigned long, K>;

// Row i of the n x c block B becomes the former row perm[i].
template <class Rows, class Cols>
void permuteRows(Rows n, double* B, Cols c, const unsigned long* perm, unsigned long* work) {
  if (n == 0) return;
  for (unsigned long i = 0; i < n; ++i) work[i] = perm[i];
  // work[i] is the current position of the row that belongs at position i.
  for (unsigned long i = 0; i + 1 < n; ++i) {
    const unsigned long r = work[i];
    if (r == i) continue;
    for (unsigned long l = 0; l < c; ++l) std::swap(B[i * c + l], B[r * c + l]);
    // The former row i now sits at position r.
    for (unsigned long j = i + 1; j < n; ++j)
      if (work[j] == i) {
        work[j] = r;
        break;
      }
  }
}

// B (n x c) becomes A^-1 B, A factored.
template <class Rows, class Cols>
void solveFactored(Rows n, const double* A, double* B, Cols c, const unsigned long* perm, unsigned long* work) {
  permuteRows(n, B, c, perm, work);
  // Forward substitution with the unit lower factor.
  for (unsigned long i = 1; i < n; ++i)
    for (unsigned long j = 0; j < i; ++j) {
      const double f = A[i * n + j];
      for (unsigned long l = 0; l < c; ++l) B[i * c + l] -= f * B[j * c + l];
    }
  // Backward substitution with the upper factor.
  for (unsigned long i = n; i-- > 0;) {
    for (unsigned long j = n - 1; j > i; --j) {
      const double f = A[i * n + j];
      for (unsigned long l = 0; l < c; ++l) B[i * c + l] -= f * B[j * c + l];
    }
    const double inv = 1.0 / A[i * n + i];
    for (unsigned long l = 0; l < c; ++l) B[i * c + l] = inv * B[i * c + l];
  }
}

// solveFactored for a vector or a square block of a small size.
template <unsigned long K>
bool solveFixed(const double* A, double* B, unsigned long c, const unsigned long* perm, unsigned long* work) {
  if (c == 1)
    solveFactored(Fixed<K>{}, A, B, Fixed<1>{}, perm, work);
  else if (c == K)
    solveFactored(Fixed<K>{}, A, B, Fixed<K>{}, perm, work);
  else
    return false;
  return true;
}

}  // namespace

void LU::PermutationProduct(double* B, unsigned long c, unsigned long* perm) {
  permuteRows(n, B, c, perm, work.data());
}

void LU::PermutationProduct_TransposeSystem(double* B, unsigned long r, unsigned long* perm) {
  if (n == 0) return;
  for (unsigned long i = 0; i < n; ++i) work[perm[i]] = i;
  for (unsigned long i = 0; i + 1 < n; ++i) {
    const unsigned long s = work[i];
    if (s == i) continue;
    for (unsigned long row = 0; row < r; ++row) std::swap(B[row * n + i], B[row * n + s]);
    for (unsigned long j = i + 1; j < n; ++j)
      if (work[j] == i) {
        work[j] = s;
        break;
      }
  }
}

void LU::LUSolver(double* A, double* B, unsigned long c, unsigned long* perm) {
  unsigned long* w = work.data();
  switch (n) {
    case 2:
      if (solveFixed<2>(A, B, c, perm, w)) return;
      break;
    case 3:
      if (solveFixed<3>(A, B, c, perm, w)) return;
      break;
    case 4:
      if (solveFixed<4>(A, B, c, perm, w)) return;
      break;
    default:
      break;
  }
  solveFactored(n, A, B, c, perm, w);
}

void LU::LUSolver_TransposeSystem(double* A, double* B, unsigned long r, unsigned long* perm) {
  if (n == 0) return;
  if (n == 2) return LUOfTwo::solveTransposed(A, B, r, perm);
  // X U = B, column by column from the left.
  for (unsigned long i = 0; i < n; ++i) {
    for (unsigned long k = i; k-- > 0;) {
      const double f = A[k * n + i];
      for (unsigned long row = 0; row < r; ++row) B[row * n + i] -= f * B[row * n + k];
    }
    const double inv = 1.0 / A[i * n + i];
    for (unsigned long row = 0; row < r; ++row) B[row * n + i] = inv * B[row * n + i];
  }
  // Y L = X, column by column from the right.
  for (unsigned long c = n - 1; c-- > 0;)
    for (unsigned long k = c + 1; k < n; ++k) {
      const double f = A[k * n + c];
      for (unsigned long row = 0; row < r; ++row) B[row * n + c] -= f * B[row * n + k];
    }
  PermutationProduct_TransposeSystem(B, r, perm);
}
