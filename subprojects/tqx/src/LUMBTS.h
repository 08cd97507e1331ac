#pragma once
// Block LU (block Thomas) factorisation and solve of a block-tridiagonal
// matrix with uniform n x n blocks (BlockThomas.h, m = n): N diagonal blocks
// D_k, N - 1 lower blocks L_k (block row k + 1, column k) and N - 1 upper
// blocks U_k (row k, column k + 1), all row-major. A right-hand side is a
// vector (N blocks of n) or a block column (N blocks of n x n). Blocks of two
// unknowns take written-out kernels: the same operations in the same order.

#include "BlockThomas.h"

class LUMBTS : public BlockThomas<UniformBlocks> {
public:
  LUMBTS(unsigned long N, unsigned long n, const double& bound) : BlockThomas(N, n, n, bound) {}

  // Uses only the first k blocks from now on (the count may only shrink).
  void NOfBlocks(const unsigned long& k) { useBlocks(k); }

  // C += s A B (n x n); y += s A v.
  void AddMatrixMatrixProduct(double* C, double* A, double* B, const double& s) {
    UniformBlocks::schurUpdate(blockSize(), blockSize(), C, A, B, s);
  }
  void AddMatrixVectorProduct(double* y, double* A, double* v, const double& s) {
    UniformBlocks::vectorUpdate(blockSize(), blockSize(), y, A, v, s);
  }
};
