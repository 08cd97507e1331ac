#pragma once
// Dense LU factorisation with partial pivoting of one n x n block (row-major,
// in place), and the solves with the factored block from the left (A^-1 B)
// and from the right (B A^-1).
//
// After `LUdecomposition` the block holds the unit lower factor strictly below
// the diagonal and the upper factor on and above it, with P A = L U, where
// row i of P A is row perm[i] of A.

#include <vector>

class LU {
public:
  explicit LU(const unsigned long& n);

  // The pivot below which a diagonal block of a block-tridiagonal system
  // counts as singular.
  static constexpr double blockPivotTolerance = 1e-16;

  // Factors A in place. Returns 1, or 0 when a pivot of magnitude below tol
  // was met (the factorisation still runs to the end). Multiplies cond by the
  // inverse of every pivot but the last one (a running condition estimate).
  int LUdecomposition(double* A, unsigned long* perm, const double& tol, double& cond);
  // B (n x c) becomes A^-1 B, A factored.
  void LUSolver(double* A, double* B, unsigned long c, unsigned long* perm);
  // B (r x n) becomes B A^-1, A factored.
  void LUSolver_TransposeSystem(double* A, double* B, unsigned long r, unsigned long* perm);
  // Row i of the n x c block B becomes the former row perm[i].
  void PermutationProduct(double* B, unsigned long c, unsigned long* perm);
  // Column perm[i] of the r x n block B becomes the former column i.
  void PermutationProduct_TransposeSystem(double* B, unsigned long r, unsigned long* perm);

  unsigned long size() const { return n; }
  // The error line of a factorisation that met a pivot below tol.
  static void reportSmallPivot(double tol);

private:
  unsigned long n;
  std::vector<unsigned long> work;
};
