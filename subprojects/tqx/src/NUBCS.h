#pragma once
// Cyclic block-tridiagonal system: the block-tridiagonal matrix plus the
// corner blocks E1 = block (0, N - 1) and E2 = block (N - 1, 0). The first
// N - 1 block rows are solved by block LU for the right-hand side and for the
// last block column W (the coupling to x_{N-1}); the last block then follows
// from its Schur complement.

#include "NUBTS.h"

class NUBCS : public NUBTS {
public:
  NUBCS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound);

  int Solve() override;
  int SolveNUBTS() override;
  int SolveLUMBTS() override;
  unsigned long minimumBlocks() const override { return 2; }
  bool keepsFactors() const override { return false; }

  // Block column N - 1 of the matrix (N stacked n x n blocks), then the n x m
  // entries of E2.
  double* W;

protected:
  std::vector<double> storageW;
  LU lastLU;
  std::vector<unsigned long> lastPivots;
};
