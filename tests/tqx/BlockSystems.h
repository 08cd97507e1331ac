#pragma once
// Random diagonally dominant block-tridiagonal systems for the solver tests,
// their assembly into a dense matrix, and a dense reference solve.

#include <functional>
#include <random>
#include <vector>

enum class Corners { none, cyclic, secondOrder };

struct BlockSystem {
  unsigned long n, m, N;
  Corners corners;
  std::vector<double> D, L, U, E1, E2, b;

  // Off-diagonal entries uniform in (-1, 1); every diagonal entry exceeds the
  // sums of the other entries of its row and of its column by at least 1, so
  // that no pivoting happens and every pivot has magnitude above 1.
  BlockSystem(unsigned long n, unsigned long m, unsigned long N, Corners corners, unsigned seed);

  // Calls f(row, column, value) for every stored entry of the assembled
  // matrix (entries of overlapping blocks add up).
  void forEachEntry(const std::function<void(unsigned long, unsigned long, double)>& f) const;
  // The dense (nN x nN) matrix, row-major.
  std::vector<double> dense() const;
  // The dense matrix's solution for b.
  std::vector<double> referenceSolution() const;
};

// Solves A x = b (A dense, k x k) by Gaussian elimination with partial pivoting.
std::vector<double> denseSolve(std::vector<double> A, std::vector<double> b);

// max |a - b| / max(1, max |b|)
double relativeDifference(const std::vector<double>& a, const std::vector<double>& b);
double relativeDifference(const double* a, const std::vector<double>& b);
