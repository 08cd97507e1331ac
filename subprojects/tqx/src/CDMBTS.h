#pragma once
// Partitioned parallel solver of a block-tridiagonal system with uniform
// n x n blocks. The N block rows are cut into P partitions separated by P - 1
// single separator blocks; every partition is eliminated on its own (in
// parallel), expressing its unknowns through the neighbouring separators by
// spikes; the separators satisfy a reduced block-tridiagonal system of P - 1
// blocks, solved serially; then every partition recovers its unknowns.
//
// Below two partitions, or with fewer than 2P - 1 blocks, the system is
// solved by the serial block LU instead.

#include "LUMBTS.h"

#include <memory>
#include <vector>

class CDMBTS {
public:
  CDMBTS(double* D, double* L, double* U, double* x, unsigned long N, unsigned long n, unsigned long nPartitions,
         unsigned long nThreads);
  CDMBTS(unsigned long N, unsigned long n, unsigned long nPartitions, unsigned long nThreads);
  virtual ~CDMBTS() = default;
  CDMBTS(const CDMBTS&) = delete;
  CDMBTS& operator=(const CDMBTS&) = delete;

  // x becomes the solution; D, L, U and x hold factorisation data afterwards.
  // Returns the reduced system's status (1 solved, 0 singular, -1 condition
  // estimate above the bound), or the serial solver's.
  int Solve();

  double* D;
  double* L;
  double* U;
  double* x;
  unsigned long N, n, nn;
  unsigned long P = 0, T = 0;
  // False when the system is solved serially (too few partitions or blocks).
  bool partitioned = false;
  std::vector<unsigned long> threadFirst, threadLast;
  std::vector<unsigned long> blockStart;  // s_i, first block of partition i
  std::vector<unsigned long> blockCount;  // w_i

  static constexpr double reducedBound = 100000.0;
  static constexpr double serialBound = 1000.0;

private:
  void PartitionDealing(unsigned long nPartitions, unsigned long N);
  void ThreadDealing(unsigned long nThreads, unsigned long P);
  void Allocate();
  void SetThetaAndOmega(unsigned long i);
  void EliminatePartition(unsigned long i);
  void RecoverPartition(unsigned long i);

  // Gaussian elimination with partial pivoting of A applied to the block
  // right-hand sides B1, B2 (may be null) and the vector v.
  void PartialDecompositionAndSolving(double* A, double* B1, double* B2, double* v);
  // C -= A B and w -= A v; with B2: C1 -= A B1, C2 -= A B2, w -= A v.
  void UpdateNextBlocks(double* A, double* B, double* v, double* C, double* w);
  void UpdateNextBlocks(double* A, double* B1, double* B2, double* v, double* C1, double* C2, double* w);
  void MatrixMatrixProduct(double* C, const double* A, const double* B);  // C = -A B
  void MatrixVectorProduct(double* y, const double* A, const double* v);  // y = -A v
  void AddBlockAndMatrixMatrixProduct(double* C, const double* A, const double* B, const double* F);  // C += A - B F
  void AddBlockAndMatrixVectorProduct(double* y, const double* a, const double* B, const double* v);  // y += a - B v
  void CalculateFinalSolution(double* y, const double* S, const double* z, unsigned long rows);
  void CalculateFinalSolution(double* y, const double* S1, const double* S2, const double* z, unsigned long rows);
  void CopyVector(double* dst, const double* src, unsigned long count);

  double* partD(unsigned long i) { return D + blockStart[i] * nn; }
  double* partL(unsigned long i) { return L + blockStart[i] * nn; }
  double* partU(unsigned long i) { return U + blockStart[i] * nn; }
  double* partX(unsigned long i) { return x + blockStart[i] * n; }
  unsigned long separator(unsigned long i) const { return blockStart[i] + blockCount[i]; }

  std::vector<double> ownD, ownL, ownU, ownX;
  std::vector<double> reducedDiagonal, reducedLower, reducedUpper, reducedRhs;
  std::vector<std::vector<double>> theta, omega;
  std::unique_ptr<LUMBTS> reducedSolver;
  std::unique_ptr<LUMBTS> serialSolver;
};
