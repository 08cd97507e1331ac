#include "LUMNUBTS.h"

#include <cmath>
#include <iostream>
#include <type_traits>
#include "BlockRowScale.h"
#include "SolverReports.h"


LUMNUBTS::LUMNUBTS(unsigned long n, unsigned long m, unsigned long N, const double& bound)
    : lu(n), bound(bound), n(n), m(m), nCst(n - m), nn(n * n), nm(n * m), nnCst(n * (n - m)), nnN(N * n * n),
      nmN1(N > 0 ? m * n * (N - 1) : 0), nN(N * n), N(N), N1(N > 0 ? N - 1 : 0), pivots(N * n), norms(N * n) {}

namespace {

// The block products for a block size known at run time (unsigned long) or,
// for the common small sizes, at compile time, so that the compiler unrolls
// the rows of length n. Every instantiation does the same operations in the
// same order: the results are the same bit for bit.
template <unsigned long K>
using Fixed = std::integral_constant<unsigned long, K>;

// Last m rows of the n x n block C += s A B: A m x n, of which the columns
// `from` .. n - 1 are used, against rows 0 .. n - from - 1 of B (n columns).
template <class Size>
void addProduct(Size n, unsigned long m, unsigned long from, double* C, const double* A, const double* B, double s) {
  const unsigned long nCst = n - m;
  for (unsigned long i = 0; i < m; ++i) {
    double* c = C + nCst * n + i * n;
    for (unsigned long k = 0; k < n - from; ++k) {
      const double a = s * A[i * n + from + k];
      for (unsigned long j = 0; j < n; ++j) c[j] += a * B[k * n + j];
    }
  }
}

void addProductOfSize(unsigned long n, unsigned long m, unsigned long from, double* C, const double* A,
                      const double* B, double s) {
  switch (n) {
    case 2:
      return addProduct(Fixed<2>{}, m, from, C, A, B, s);
    case 3:
      return addProduct(Fixed<3>{}, m, from, C, A, B, s);
    case 4:
      return addProduct(Fixed<4>{}, m, from, C, A, B, s);
    default:
      return addProduct(n, m, from, C, A, B, s);
  }
}

}  // namespace

void LUMNUBTS::AddMatrixMatrixProduct(double* C, double* A, double* B, double s) {
  addProductOfSize(n, m, nCst, C, A, B, s);
}

void LUMNUBTS::AddMatrixVectorProduct(double* y, double* A, double* v, double s) {
  for (unsigned long i = 0; i < m; ++i) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += A[i * n + k] * v[k];
    y[nCst + i] += s * sum;
  }
}

void LUMNUBTS::AddMatrixMatrixProductSubs(double* C, double* A, double* B, double s) {
  addProductOfSize(n, m, 0, C, A, B, s);
}

void LUMNUBTS::product(unsigned long which, double* C, double* A, double* B, double s) {
  if (which == 0)
    AddMatrixVectorProduct(C, A, B, s);
  else
    AddMatrixMatrixProductSubs(C, A, B, s);
}

int LUMNUBTS::BlockLUDecomposition(double* D, double* L, double* U) {
  cond = 1.0;
  if (N == 0) return 0;
  // The rows' norms before the elimination changes them; the
  // off-diagonal blocks hold the equation rows only.
  for (unsigned long k = 0; k < N; ++k)
    BlockRowScale::rowNorms(D + k * nn, k > 0 ? L + (k - 1) * nm : nullptr, k + 1 < N ? U + k * nm : nullptr, n,
                            m, norms.data() + k * n);
  // As in the uniform solver: the scale-free worst pivot (BlockRowScale.h) is the estimate.
  double inversePivots = 1.0;
  cond = 0.0;
  bool ok = true;
  for (unsigned long k = 0; k + 1 < N; ++k) {
    if (lu.LUdecomposition(D + k * nn, pivots.data() + k * n, LU::blockPivotTolerance, inversePivots) != 1) ok = false;
    cond = BlockRowScale::worse(
        cond, BlockRowScale::worstRatio(D + k * nn, pivots.data() + k * n, norms.data() + k * n, n));
    // L_k becomes L_k D_k^-1 (m x n); only its last m columns meet the
    // nonzero rows of U_k in the Schur complement.
    lu.LUSolver_TransposeSystem(D + k * nn, L + k * nm, m, pivots.data() + k * n);
    AddMatrixMatrixProduct(D + (k + 1) * nn, L + k * nm, U + k * nm, -1.0);
  }
  const int last = lu.LUdecomposition(D + (N - 1) * nn, pivots.data() + (N - 1) * n, LU::blockPivotTolerance, inversePivots);
  cond = BlockRowScale::worse(cond, BlockRowScale::worstRatio(D + (N - 1) * nn, pivots.data() + (N - 1) * n,
                                                             norms.data() + (N - 1) * n, n));
  if (last != 1 || !ok || BlockRowScale::singular(cond)) {
    if (SolverReports::reported())
      std::cout << "LUMNUBTS::BlockLUDecomposition: Error: found a singular diagonal block." << std::endl;
    return 0;
  }
  if (cond > bound) {
    if (SolverReports::reported())
      std::cout << "LUMNUBTS::BlockLUDecomposition: Error: the condition number of the non-uniform block tridiagonal "
                   "matrix is greater than "
                << bound << "." << std::endl;
    return -1;
  }
  return 1;
}

void LUMNUBTS::BlockForwardSubstitution(double* L, double* b, unsigned long which) {
  const unsigned long stride = which == 0 ? n : nn;
  for (unsigned long k = 0; k + 1 < N; ++k) product(which, b + (k + 1) * stride, L + k * nm, b + k * stride, -1.0);
}

void LUMNUBTS::BlockBackwardSubstitution(double* D, double* U, double* b, unsigned long which) {
  if (N == 0) return;
  const unsigned long stride = which == 0 ? n : nn;
  const unsigned long cols = which == 0 ? 1 : n;
  lu.LUSolver(D + (N - 1) * nn, b + (N - 1) * stride, cols, pivots.data() + (N - 1) * n);
  for (unsigned long k = N - 1; k-- > 0;) {
    product(which, b + k * stride, U + k * nm, b + (k + 1) * stride, -1.0);
    lu.LUSolver(D + k * nn, b + k * stride, cols, pivots.data() + k * n);
  }
}

void LUMNUBTS::Resolve(double* D, double* L, double* U, double* b) {
  if (N == 0) return;
  BlockForwardSubstitution(L, b, 0);
  BlockBackwardSubstitution(D, U, b, 0);
}

int LUMNUBTS::Solve(double* D, double* L, double* U, double* b) {
  const int result = BlockLUDecomposition(D, L, U);
  if (N == 0) return result;
  BlockForwardSubstitution(L, b, 0);
  BlockBackwardSubstitution(D, U, b, 0);
  return result;
}

void LUMNUBTS::NSqrBcks(const unsigned long& k) {
  if (k > N) {
    std::cerr << "LUMNUBTS: Warning: It is not possible to increase the number of blocks" << std::endl;
    return;
  }
  N = k;
  N1 = N > 0 ? N - 1 : 0;
  nnN = N * nn;
  nmN1 = N1 * nm;
  nN = N * n;
}
