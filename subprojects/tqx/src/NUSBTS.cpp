/*
 * Solves a block-tridiagonal system whose first row also couples to block 2 (E1) and whose last
 * row also couples to block N - 3 (E2). The interior blocks are factored and solved for the
 * right-hand side and for their couplings to both ends. Putting these responses into the end rows
 * leaves a 2-block system for x_0 and x_{N-1}, whose solution corrects the interior. D, L, U and x
 * are changed in place, so the system must be filled in again before another Solve.
 */
#include "NUSBTS.h"

#include "BlockProducts.h"

#include <algorithm>

NUSBTS::NUSBTS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound)
    : NUBCS(n, m, N, tol, bound), storageW2(N > 0 ? n * n * (N - 1) : 0), storageT(n * m) {
  W2 = storageW2.data();
  T = storageT.data();
  // E1 and E2 are the equation rows of block 0 of W and W2. The interior sweeps start at block 1,
  // so both are still intact for the reduction.
  E1 = W + nnCst;
  E2 = W2 + nnCst;
}

int NUSBTS::SolveNUBTS() {
  nonUniform->NSqrBcks(N - 2);
  // This call comes first because the sweeps for W2 and W need the factors it leaves in D and L.
  const int result = nonUniform->Solve(D + nn, L + nm, U + nm, x + n);
  nonUniform->BlockForwardSubstitution(L + nm, W2 + nn, 1);
  nonUniform->BlockBackwardSubstitution(D + nn, U + nm, W2 + nn, 1);
  nonUniform->BlockForwardSubstitution(L + nm, W + nn, 1);
  nonUniform->BlockBackwardSubstitution(D + nn, U + nm, W + nn, 1);
  return result == 1 ? 1 : 0;
}

int NUSBTS::SolveLUMBTS() {
  uniform->NOfBlocks(N - 2);
  const int result = uniform->BlockLUDecomposition(D + nn, L + nm, U + nm);
  uniform->BlockForwardSubstitution(L + nm, x + n, 0);
  uniform->BlockForwardSubstitution(L + nm, W2 + nn, 1);
  uniform->BlockForwardSubstitution(L + nm, W + nn, 1);
  uniform->BlockBackwardSubstitution(D + nn, U + nm, x + n, 0);
  uniform->BlockBackwardSubstitution(D + nn, U + nm, W2 + nn, 1);
  uniform->BlockBackwardSubstitution(D + nn, U + nm, W + nn, 1);
  return result == 1 ? 1 : 0;
}

int NUSBTS::Solve() {
  if (tooFewBlocks("NUSBTS")) return 0;
  // Couplings of the interior rows 1 .. N - 2 to x_{N-1} (W) and to x_0 (W2).
  std::fill(W, W + nnCst, 0.0);
  std::fill(W + nn, W + (N - 2) * nn, 0.0);
  double* wLast = W + (N - 2) * nn;
  std::fill(wLast, wLast + nnCst, 0.0);
  std::copy(U + (N - 2) * nm, U + (N - 1) * nm, wLast + nnCst);
  std::fill(W2, W2 + nnCst, 0.0);
  std::fill(W2 + nn, W2 + nn + nnCst, 0.0);
  std::copy(L, L + nm, W2 + nn + nnCst);
  std::fill(W2 + 2 * nn, W2 + (N - 1) * nn, 0.0);

  const int interior = solveSelected();
  if (interior <= 0) return interior;

  // Reduction to the two end blocks, on their equation rows. Z0_k = W2_k is
  // the response of interior block k to x_0, Z1_k = W_k the response to
  // x_{N-1}, y_k the interior solution for the right-hand side. With N = 3
  // the extra blocks couple the two ends directly.
  double* D0 = D + nnCst;
  double* DLast = D + (N - 1) * nn + nnCst;
  double* b0 = x + nCst;
  double* bLast = x + (N - 1) * n + nCst;
  double* U0 = U;
  double* LLast = L + (N - 2) * nm;
  auto Z0 = [&](unsigned long k) { return W2 + k * nn; };
  auto Z1 = [&](unsigned long k) { return W + k * nn; };
  auto y = [&](unsigned long k) { return x + k * n; };

  // Row 0 replaces its interior neighbours by x_k = y_k - Z0_k x_0 - Z1_k x_{N-1}: the Z0 part
  // goes into D_0, the y part into b_0 and the Z1 part into T.
  addBlockProduct(D0, U0, Z0(1), m, n, n, -1.0);
  addBlockProduct(b0, U0, y(1), m, n, 1, -1.0);
  if (N > 3) {
    addBlockProduct(D0, E1, Z0(2), m, n, n, -1.0);
    addBlockProduct(b0, E1, y(2), m, n, 1, -1.0);
    std::fill(T, T + nm, 0.0);
  } else {
    std::copy(E1, E1 + nm, T);
  }
  // T collects the new coupling of row 0 to x_{N-1}, since U_0 is still a factor here and may be
  // overwritten only afterwards.
  addBlockProduct(T, U0, Z1(1), m, n, n, -1.0);
  if (N > 3) addBlockProduct(T, E1, Z1(2), m, n, n, -1.0);
  std::copy(T, T + nm, U0);

  addBlockProduct(DLast, LLast, Z1(N - 2), m, n, n, -1.0);
  addBlockProduct(bLast, LLast, y(N - 2), m, n, 1, -1.0);
  if (N > 3) {
    addBlockProduct(DLast, E2, Z1(N - 3), m, n, n, -1.0);
    addBlockProduct(bLast, E2, y(N - 3), m, n, 1, -1.0);
    std::fill(T, T + nm, 0.0);
  } else {
    std::copy(E2, E2 + nm, T);
  }
  addBlockProduct(T, LLast, Z0(N - 2), m, n, n, -1.0);
  if (N > 3) addBlockProduct(T, E2, Z0(N - 3), m, n, n, -1.0);
  std::copy(T, T + nm, LLast);

  // The 2-block system of the end blocks.
  std::vector<double> d2(2 * nn), l2(nm), u2(nm), b2(2 * n);
  // The end blocks are not adjacent in D and x, while the block solvers step through consecutive
  // blocks, hence the copies.
  std::copy(D, D + nn, d2.begin());
  std::copy(D + (N - 1) * nn, D + N * nn, d2.begin() + nn);
  std::copy(LLast, LLast + nm, l2.begin());
  std::copy(U0, U0 + nm, u2.begin());
  std::copy(x, x + n, b2.begin());
  std::copy(x + (N - 1) * n, x + N * n, b2.begin() + n);
  int result;
  if (n == m) {
    LUMBTS ends(2, n, bound);
    result = ends.Solve(d2.data(), l2.data(), u2.data(), b2.data());
  } else {
    LUMNUBTS ends(n, m, 2, bound);
    result = ends.Solve(d2.data(), l2.data(), u2.data(), b2.data());
  }
  std::copy(b2.begin(), b2.begin() + n, x);
  std::copy(b2.begin() + n, b2.end(), x + (N - 1) * n);

  if (result > 0) {
    // Both loops leave out the end blocks, so x_0 and x_{N-1} keep their final values while they
    // serve as factors.
    for (unsigned long k = 1; k + 1 < N; ++k) addBlockProduct(x + k * n, Z0(k), x, n, n, 1, -1.0);
    for (unsigned long k = 1; k + 1 < N; ++k) addBlockProduct(x + k * n, Z1(k), x + (N - 1) * n, n, n, 1, -1.0);
  }
  return result;
}
