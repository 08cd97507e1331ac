/*
 * Owns the blocks and the right-hand side and hands them to one of two block LU solvers, chosen
 * once in the constructor. Solve checks the block count, then reaches a virtual method through
 * solveSelected, where derived solvers put their own elimination. Resolve skips the factorisation
 * and sweeps with what Solve left in D and L.
 */
#include "NUBTS.h"

#include <iostream>

// The storage vectors take their lengths from nnN, nmN1 and nN, which must stay declared before
// them.
NUBTS::NUBTS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound)
    : n(n), m(m), nCst(n - m), nn(n * n), nm(n * m), nnCst(n * (n - m)), nnN(n * n * N),
      nmN1(N > 0 ? n * m * (N - 1) : 0), nN(n * N), N(N), N1(N > 0 ? N - 1 : 0), tol(tol), bound(bound),
      storageD(nnN), storageL(nmN1), storageU(nmN1), storageX(nN), storageE1(nm), storageE2(nm) {
  D = storageD.data();
  L = storageL.data();
  U = storageU.data();
  x = storageX.data();
  E1 = storageE1.data();
  E2 = storageE2.data();
  if (n > m) {
    nonUniform = std::make_unique<LUMNUBTS>(n, m, N, bound);
    solveOperation = &NUBTS::SolveNUBTS;
  } else {
    uniform = std::make_unique<LUMBTS>(N, n, bound);
    solveOperation = &NUBTS::SolveLUMBTS;
  }
}

bool NUBTS::tooFewBlocks(const char* who) const {
  if (N >= minimumBlocks()) return false;
  std::cerr << who << "::Solve: Error: " << N << " blocks are fewer than the " << minimumBlocks()
            << " this solver needs." << std::endl;
  return true;
}

int NUBTS::Solve() {
  if (tooFewBlocks("NUBTS")) return 0;
  return solveSelected();
}

int NUBTS::Resolve() {
  if (tooFewBlocks("NUBTS")) return 0;
  if (nonUniform)
    nonUniform->Resolve(D, L, U, x);
  else
    uniform->Resolve(D, L, U, x);
  return 1;
}

int NUBTS::solveSelected() { return solveOperation == &NUBTS::SolveNUBTS ? SolveNUBTS() : SolveLUMBTS(); }

// A -1 for an exceeded bound also becomes 0.
int NUBTS::SolveNUBTS() { return nonUniform->Solve(D, L, U, x) == 1 ? 1 : 0; }

int NUBTS::SolveLUMBTS() { return uniform->Solve(D, L, U, x) == 1 ? 1 : 0; }
