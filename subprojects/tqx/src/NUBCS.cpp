/*
 * Eliminates everything but the last block unknown. The first N - 1 block rows are factored once
 * and solved for both x and the coupling column W; the Schur complement then gives x_{N-1}, which
 * corrects the other blocks through W. D, L, W and x are overwritten on the way, and E1 with W, so
 * the system must be filled in again before the next Solve.
 */
#include "NUBCS.h"

#include "BlockProducts.h"

#include <algorithm>
#include <iostream>

NUBCS::NUBCS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound)
    : NUBTS(n, m, N, tol, bound), storageW(n * n * N + n * m), lastLU(n), lastPivots(n) {
  W = storageW.data();
  // E1 is the equation rows of W's block 0, so what is written there already stands in the
  // right-hand side; E2 lies behind the N blocks.
  E1 = W + nnCst;
  E2 = W + nnN;
  storageE1 = {};
  storageE2 = {};
}

int NUBCS::SolveNUBTS() {
  nonUniform->NSqrBcks(N - 1);
  const int result = nonUniform->BlockLUDecomposition(D, L, U);
  nonUniform->BlockForwardSubstitution(L, x, 0);
  nonUniform->BlockForwardSubstitution(L, W, 1);
  nonUniform->BlockBackwardSubstitution(D, U, x, 0);
  nonUniform->BlockBackwardSubstitution(D, U, W, 1);
  return result == 1 ? 1 : 0;
}

int NUBCS::SolveLUMBTS() {
  uniform->NOfBlocks(N - 1);
  const int result = uniform->BlockLUDecomposition(D, L, U);
  uniform->BlockForwardSubstitution(L, x, 0);
  uniform->BlockForwardSubstitution(L, W, 1);
  uniform->BlockBackwardSubstitution(D, U, x, 0);
  uniform->BlockBackwardSubstitution(D, U, W, 1);
  return result == 1 ? 1 : 0;
}

int NUBCS::Solve() {
  if (tooFewBlocks("NUBCS")) return 0;
  // Block column N - 1 of the first N - 1 block rows: E1 in row 0, U_{N-2} in
  // row N - 2 (both in row 0 when N = 2, where they add up).
  std::fill(W, W + nnCst, 0.0);
  std::fill(W + nn, W + (N - 1) * nn, 0.0);
  double* last = W + (N - 2) * nn;
  if (N > 2) {
    std::fill(last, last + nnCst, 0.0);
    std::copy(U + (N - 2) * nm, U + (N - 1) * nm, last + nnCst);
  } else {
    for (unsigned long i = 0; i < nm; ++i) last[nnCst + i] += U[i];
  }
  std::copy(D + (N - 1) * nn, D + N * nn, W + (N - 1) * nn);

  const int result = solveSelected();
  if (result <= 0) return result;

  // Schur complement of the last block on its equation rows.
  double* DLast = D + (N - 1) * nn;
  double* xLast = x + (N - 1) * n;
  const double* LLast = L + (N - 2) * nm;
  // E2 and L_{N-2} hold equation rows only, so the constraint rows of the last block stay as they
  // are: with n = 3, m = 2 the update of D_{N-1} starts at entry nnCst = 3.
  addBlockProduct(DLast + nnCst, E2, W, m, n, n, -1.0);
  addBlockProduct(DLast + nnCst, LLast, W + (N - 2) * nn, m, n, n, -1.0);
  addBlockProduct(xLast + nCst, E2, x, m, n, 1, -1.0);
  addBlockProduct(xLast + nCst, LLast, x + (N - 2) * n, m, n, 1, -1.0);

  const int ok = lastLU.LUdecomposition(DLast, lastPivots.data(), tol, lastCond);
  lastLU.LUSolver(DLast, xLast, 1, lastPivots.data());
  if (ok == 1) {
    for (unsigned long k = 0; k + 1 < N; ++k) addBlockProduct(x + k * n, W + k * nn, xLast, n, n, 1, -1.0);
  } else {
    std::cerr << "NUBCS::Solve: Error: could not solve the last linear system." << std::endl;
  }
  return ok;
}
