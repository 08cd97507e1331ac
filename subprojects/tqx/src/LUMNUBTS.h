#pragma once
// Block LU factorisation and solve of a block-tridiagonal matrix with
// non-uniform blocks: diagonal blocks n x n, off-diagonal blocks with only
// their last m rows stored (m x n, row-major); the first n - m rows of an
// off-diagonal block (the constraint rows) are zero.

#include "LU.h"

#include <vector>

class LUMNUBTS {
public:
  LUMNUBTS(unsigned long n, unsigned long m, unsigned long N, const double& bound);

  // 1 on success, 0 when the matrix is singular, -1 when the scale-free
  // condition estimate exceeds the bound (as LUMBTS).
  int BlockLUDecomposition(double* D, double* L, double* U);
  // which = 0: b is a vector; which = 1: b is a block column of n x n blocks.
  void BlockForwardSubstitution(double* L, double* b, unsigned long which);
  void BlockBackwardSubstitution(double* D, double* U, double* b, unsigned long which);
  int Solve(double* D, double* L, double* U, double* b);
  // Both substitutions of the vector b with the factors that the last
  // decomposition left in D, L, U (and its pivots).
  void Resolve(double* D, double* L, double* U, double* b);
  // Uses only the first k blocks from now on (the count may only shrink).
  void NSqrBcks(const unsigned long& k);

  // Last m rows of the n x n block C += s (columns n - m .. n - 1 of the m x n A) B, B m x n.
  void AddMatrixMatrixProduct(double* C, double* A, double* B, double s);
  // Last m entries of y += s A v, A m x n.
  void AddMatrixVectorProduct(double* y, double* A, double* v, double s);
  // Last m rows of the n x n block C += s A B, A m x n, B n x n.
  void AddMatrixMatrixProductSubs(double* C, double* A, double* B, double s);

  double conditionEstimate() const { return cond; }
  unsigned long blocks() const { return N; }

private:
  void product(unsigned long which, double* C, double* A, double* B, double s);

  LU lu;
  double cond = 1.0;
  double bound;
  unsigned long n, m, nCst, nn, nm, nnCst, nnN, nmN1, nN, N, N1;
  std::vector<unsigned long> pivots;
  std::vector<double> norms;  // of the rows as given, per factorisation
};
