#pragma once
// Block LU (block Thomas) factorisation and solve of a block-tridiagonal
// matrix: N diagonal blocks D_k (n x n), N - 1 lower blocks L_k (block row
// k + 1, column k) and N - 1 upper blocks U_k (row k, column k + 1), all
// row-major. The off-diagonal blocks hold the last m rows of n x n blocks
// whose first n - m rows vanish: m = n for uniform blocks (LUMBTS), m < n for
// the equation rows of a system with n - m constraint rows per block
// (LUMNUBTS). A right-hand side is a vector (N blocks of n) or a block column
// (N blocks of n x n).
//
//   k = 0 .. N - 2:  D_k = P_k L'_k U'_k;  L_k <- L_k D_k^-1;  D_{k+1} <- D_{k+1} - L_k U_k
//   k = N - 1:       D_k = P_k L'_k U'_k
//
// then forward (b_{k+1} -= L_k b_k) and backward (b_k = D_k^-1 (b_k - U_k
// b_{k+1})) substitution. The template is taken over the products with the
// off-diagonal blocks (UniformBlocks, EquationRowBlocks below), which only
// touch the last m rows; each product runs its loops in one order for every
// block size, so the results do not depend on which instantiation of a loop
// (sizes known when compiled or not) runs them.
#include "LU.h"

#include <vector>

// The products of a uniform block-tridiagonal matrix (off-diagonal blocks
// n x n, m = n); blocks of two unknowns take the written-out kernels of
// LUOfTwo.h and skip the upper blocks that vanish.
struct UniformBlocks {
  static constexpr bool blocksOfTwo = true;
  // C += s A B (n x n): the update of D_{k+1} and of a block column.
  static void schurUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B, double s);
  static void columnUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B, double s);
  // y += s A v.
  static void vectorUpdate(unsigned long n, unsigned long m, double* y, const double* A, const double* v, double s);
  static constexpr const char* singular = "LUMBTS::BlockLUDecomposition: Error: found a singular diagonal block.";
  static constexpr const char* conditionAbove =
      "LUMBTS::BlockLUDecomposition: Error: the condition number of the block tridiagonal matrix is greater than ";
  static constexpr const char* cannotGrow = "LUMBTS: Warning: It is not possible to increase the number of blocks";
};

// The products of a block-tridiagonal matrix whose off-diagonal blocks hold
// only their last m (equation) rows, m x n.
struct EquationRowBlocks {
  static constexpr bool blocksOfTwo = false;
  // Last m rows of the n x n block C += s (columns n - m .. n - 1 of A) B,
  // B m x n: the update of D_{k+1}, where only the last m columns of
  // L_k D_k^-1 meet the nonzero rows of U_k.
  static void schurUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B, double s);
  // Last m rows of the n x n block C += s A B, B n x n: a block column.
  static void columnUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B, double s);
  // Last m entries of y += s A v.
  static void vectorUpdate(unsigned long n, unsigned long m, double* y, const double* A, const double* v, double s);
  static constexpr const char* singular = "LUMNUBTS::BlockLUDecomposition: Error: found a singular diagonal block.";
  static constexpr const char* conditionAbove =
      "LUMNUBTS::BlockLUDecomposition: Error: the condition number of the non-uniform block tridiagonal matrix is "
      "greater than ";
  static constexpr const char* cannotGrow = "LUMNUBTS: Warning: It is not possible to increase the number of blocks";
};

template <class Products>
class BlockThomas {
public:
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
  // Blocks of two of uniform matrices only.
  bool solutionNorm(double& norm) const;

  double conditionEstimate() const { return cond; }
  unsigned long blocks() const { return N; }

  // The result of a factorisation from whether every pivot passed and the
  // condition estimate, with its error line on the standard output (unless
  // SolverReports keeps it quiet).
  static int verdict(bool pivotsAboveTolerance, double cond, double bound);

protected:
  BlockThomas(unsigned long N, unsigned long n, unsigned long m, double bound);
  // Uses only the first k blocks from now on (the count may only shrink).
  void useBlocks(unsigned long k);
  unsigned long blockSize() const { return n; }
  unsigned long equationRows() const { return m; }

private:
  // BlockLUDecomposition and Resolve for blocks of two unknowns.
  int decomposeBlocksOfTwo(double* D, double* L, double* U);
  void resolveBlocksOfTwo(double* D, double* L, double* U, double* b);
  void product(unsigned long which, double* C, double* A, double* B, double s);

  LU lu;
  double cond = 1.0;
  double bound;
  unsigned long N;
  unsigned long n;
  unsigned long m;
  unsigned long nn;
  unsigned long nm;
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

extern template class BlockThomas<UniformBlocks>;
extern template class BlockThomas<EquationRowBlocks>;
