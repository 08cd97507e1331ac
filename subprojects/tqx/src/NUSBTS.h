#pragma once
// Block-tridiagonal system with the two extra blocks of second-order boundary
// conditions: E1 = block (0, 2) and E2 = block (N - 1, N - 3). The interior
// block rows 1 .. N - 2 are solved by block LU for the right-hand side and for
// their couplings to x_0 (block column W2) and to x_{N-1} (block column W);
// the two end blocks then satisfy a 2-block system.

#include "NUBCS.h"

class NUSBTS : public NUBCS {
public:
  NUSBTS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound);

  // 1 on success, 0 for a singular block, -1 when the 2-block system's
  // condition estimate exceeds the bound.
  int Solve() override;
  int SolveNUBTS() override;
  int SolveLUMBTS() override;
  unsigned long minimumBlocks() const override { return 3; }

  // Block column 0 of the interior rows (N - 1 stacked n x n blocks; E2 sits
  // in the equation rows of the first one).
  double* W2;
  double* T;

protected:
  std::vector<double> storageW2, storageT;
};
