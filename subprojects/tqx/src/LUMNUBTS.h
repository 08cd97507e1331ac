#pragma once
// Block LU factorisation and solve of a block-tridiagonal matrix with
// non-uniform blocks (BlockThomas.h, m < n): diagonal blocks n x n,
// off-diagonal blocks with only their last m rows stored (m x n, row-major);
// the first n - m rows of an off-diagonal block (the constraint rows) are
// zero.

#include "BlockThomas.h"

class LUMNUBTS : public BlockThomas<EquationRowBlocks> {
public:
  LUMNUBTS(unsigned long n, unsigned long m, unsigned long N, const double& bound) : BlockThomas(N, n, m, bound) {}

  // Uses only the first k blocks from now on (the count may only shrink).
  void NSqrBcks(const unsigned long& k) { useBlocks(k); }

  // Last m rows of the n x n block C += s (columns n - m .. n - 1 of the m x n A) B, B m x n.
  void AddMatrixMatrixProduct(double* C, double* A, double* B, double s) {
    EquationRowBlocks::schurUpdate(blockSize(), equationRows(), C, A, B, s);
  }
  // Last m entries of y += s A v, A m x n.
  void AddMatrixVectorProduct(double* y, double* A, double* v, double s) {
    EquationRowBlocks::vectorUpdate(blockSize(), equationRows(), y, A, v, s);
  }
  // Last m rows of the n x n block C += s A B, A m x n, B n x n.
  void AddMatrixMatrixProductSubs(double* C, double* A, double* B, double s) {
    EquationRowBlocks::columnUpdate(blockSize(), equationRows(), C, A, B, s);
  }
};
