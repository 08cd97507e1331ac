#pragma once
// The dense kernels of the block solvers for blocks of two unknowns (2x2
// systems of conservation laws, the common case), written out: each does the
// operations of the general loops of LU and LUMBTS in their order, so that
// the results are the same to the last bit.

#include <cmath>
#include <utility>

namespace LUOfTwo {

// LU::LUdecomposition of a 2 x 2 block (partial pivoting, the upper row on
// ties, cond multiplied by the inverse of the first pivot, which goes to
// firstInverse); false where that pivot was below tol in magnitude (the
// factorisation still ends).
inline bool decompose(double* A, unsigned long* perm, double tol, double& cond, double& firstInverse) {
  perm[0] = 0;
  perm[1] = 1;
  if (std::fabs(A[2]) > std::fabs(A[0])) {
    std::swap(perm[0], perm[1]);
    std::swap(A[0], A[2]);
    std::swap(A[1], A[3]);
  }
  const double d = A[0];
  const bool small = -tol < d && d < tol;
  const double inv = 1.0 / d;
  firstInverse = inv;
  cond = inv * cond;
  A[2] = inv * A[2];
  const double f = A[2];
  A[3] -= A[1] * f;
  return !small;
}

inline bool decompose(double* A, unsigned long* perm, double tol, double& cond) {
  double firstInverse;
  return decompose(A, perm, tol, cond, firstInverse);
}

// LU::LUSolver_TransposeSystem: the r rows of B become B A^-1 (X U = B,
// then Y L = X, then the columns exchanged back), A factored.
// With the reciprocals of the pivots given, inverse[0] = 1 / A[0] and
// inverse[1] = 1 / A[3].
inline void solveTransposed(const double* A, const double* inverse, double* B, unsigned long r,
                            const unsigned long* perm) {
  const double inv0 = inverse[0], f01 = A[1], inv1 = inverse[1], f10 = A[2];
  const bool exchange = perm[0] != 0;
  for (unsigned long row = 0; row < r; ++row) {
    double* b = B + 2 * row;
    b[0] = inv0 * b[0];
    b[1] -= f01 * b[0];
    b[1] = inv1 * b[1];
    b[0] -= f10 * b[1];
    if (exchange) std::swap(b[0], b[1]);
  }
}

inline void solveTransposed(const double* A, double* B, unsigned long r, const unsigned long* perm) {
  const double inverse[2] = {1.0 / A[0], 1.0 / A[3]};
  solveTransposed(A, inverse, B, r, perm);
}

// v becomes A^-1 v for a factored block, as LU::LUSolver does it: the row
// exchange, the unit lower and the upper factor.
inline void solveFactored(const double* A, double* v, const unsigned long* perm) {
  if (perm[0] != 0) std::swap(v[0], v[1]);
  v[1] -= A[2] * v[0];
  v[1] = (1.0 / A[3]) * v[1];
  v[0] -= A[1] * v[1];
  v[0] = (1.0 / A[0]) * v[0];
}

// solveFactored with the reciprocals of the block's pivots given,
// inverse[0] = 1 / A[0] and inverse[1] = 1 / A[3] (the same quotients, so
// the same bits, without a division per solve).
inline void solveFactored(const double* A, const double* inverse, double* v, const unsigned long* perm) {
  if (perm[0] != 0) std::swap(v[0], v[1]);
  v[1] -= A[2] * v[0];
  v[1] = inverse[1] * v[1];
  v[0] -= A[1] * v[1];
  v[0] = inverse[0] * v[0];
}

// y -= A v, as LUMBTS's product with the factor -1.
inline void subtractProduct(double* y, const double* A, const double* v) {
  double sum = 0.0;
  sum += A[0] * v[0];
  sum += A[1] * v[1];
  y[0] += -1.0 * sum;
  sum = 0.0;
  sum += A[2] * v[0];
  sum += A[3] * v[1];
  y[1] += -1.0 * sum;
}

// C += s A B, as LUMBTS's product of two blocks.
inline void addProduct(double* C, const double* A, const double* B, double s) {
  for (unsigned long i = 0; i < 2; ++i)
    for (unsigned long k = 0; k < 2; ++k) {
      const double a = s * A[i * 2 + k];
      for (unsigned long j = 0; j < 2; ++j) C[i * 2 + j] += a * B[k * 2 + j];
    }
}

}  // namespace LUOfTwo
