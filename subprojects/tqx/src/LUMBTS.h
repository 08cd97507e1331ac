#pragma once
// Block LU (block Thomas) factorisation and solve of a block-tridiagonal
// matrix with uniform n x n blocks: N diagonal blocks D_k, N - 1 lower blocks
// L_k (block row k + 1, column k) and N - 1 upper blocks U_k (row k, column
// k + 1), all row-major. A right-hand side is a vector (N blocks of n) or a
// block column (N blocks of n x n).

#include "LU.h"

#include <vector>

class LUMBTS {
public:
  LUMBTS(unsigned long N, unsigned long n, const double& bound);

  // 1 on success, 0 when the matrix is singular (a pivot below the dense
  // factorisation's tolerance, or vanishing against its block row), -1 when
  // the condition estimate exceeds the bound. The estimate is the largest
  // ratio of a row's norm to the pivot that stands in its place (BlockRowScale.h), so
  // it does not change when the matrix or any of its rows is scaled.
  int BlockLUDecomposition(double* D, double* L, double* U);
  // which = 0: b is a vector; which = 1: b is a block column.
  void BlockForwardSubstitution(double* L, double* b, unsigned long which);
  void BlockBackwardSubstitution(double* D, double* U, double* b, unsigned long which);
  // Factorisation and both substitutions of the vector b; the factorisation's result.
  int Solve(double* D, double* L, double* U, double* b);
  // Both substitutions of the vector b with the factors that the last
  // decomposition left in D, L, U (and its pivots).
  void Resolve(double* D, double* L, double* U, double* b);
  // Whether the last Solve or Resolve took the largest absolute entry of
  // the solution it left in b (NaN when an entry is NaN), as Newton's
  // infinite norm takes it, in its sweeps: then that norm goes to `norm`.
  // Blocks of two only.
  bool solutionNorm(double& norm) const;
  // Uses only the first k blocks from now on (the count may only shrink).
  void NOfBlocks(const unsigned long& k);

  // C += s A B (n x n); y += s A v.
  void AddMatrixMatrixProduct(double* C, double* A, double* B, const double& s);
  void AddMatrixVectorProduct(double* y, double* A, double* v, const double& s);

  double conditionEstimate() const { return cond; }
  unsigned long blocks() const { return N; }

private:
  // BlockLUDecomposition for blocks of two unknowns.
  int decomposeBlocksOfTwo(double* D, double* L, double* U);
  // The result of a factorisation from its pivots and the estimate (with
  // the error lines).
  int verdict(bool pivotsAboveTolerance) const;
  void product(unsigned long which, double* C, double* A, double* B, const double& s);

  LU lu;
  double cond = 1.0;
  double bound;
  unsigned long N;
  unsigned long n;
  unsigned long nn;
  std::vector<unsigned long> pivots;
  std::vector<double> norms;  // of the rows as given, per factorisation
  // Blocks of two: the reciprocals of each factored diagonal block's two
  // pivots, and the last upper block that does not vanish (N when none
  // does): the later blocks of the solution depend on no later block, so
  // Resolve finishes them in its forward sweep.
  std::vector<double> inversePivotsOfTwo;
  unsigned long lastUpper = 0;
  // The solution's norm of the last Solve or Resolve (solutionNorm).
  double lastSolutionNorm = 0.0;
  bool solutionNormKnown = false;
};
