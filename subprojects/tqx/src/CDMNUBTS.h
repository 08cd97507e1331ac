#pragma once
// Partitioned parallel solver of a block-tridiagonal system with non-uniform
// blocks (off-diagonal blocks with their last m rows only, m x n). The same
// partition, spike and reduced-system scheme as `CDMBTS`, with one block LU
// per partition and one region of threads with two barriers: partition
// eliminations, then (one thread) the separators' rows and the reduced
// system, then the recovery of the partitions' unknowns.
//
// The partition count is lowered until 2P - 1 <= N; below two partitions the
// system is solved by the serial block LU instead.

#include "LUMNUBTS.h"

#include <memory>
#include <vector>

class CDMNUBTS {
public:
  CDMNUBTS(double* D, double* L, double* U, double* x, unsigned long n, unsigned long m, unsigned long N,
           unsigned long nPartitions, unsigned long nThreads);
  CDMNUBTS(unsigned long n, unsigned long m, unsigned long N, unsigned long nPartitions, unsigned long nThreads);
  virtual ~CDMNUBTS() = default;
  CDMNUBTS(const CDMNUBTS&) = delete;
  CDMNUBTS& operator=(const CDMNUBTS&) = delete;

  // x becomes the solution. Returns 1 when every factorisation succeeded,
  // else the first failing status (0 singular, -1 condition estimate above
  // the bound): the partitions' in order, then the reduced system's.
  int Solve();

  double* D;
  double* L;
  double* U;
  double* x;
  unsigned long n, m, nCst, nn, nm, nnCst, N;
  unsigned long P = 0, T = 0;
  bool partitioned = false;
  std::vector<unsigned long> threadFirst, threadLast;
  std::vector<unsigned long> blockStart, blockCount;

  static constexpr double reducedBound = 100000.0;
  static constexpr double serialBound = 1000.0;

private:
  void PartitionDealing(unsigned long nPartitions, unsigned long N);
  void ThreadDealing(unsigned long nThreads, unsigned long P);
  void Allocate();
  void SetThetaAndOmega(unsigned long i);
  void EliminatePartition(unsigned long i);
  void BuildReducedSystem();
  void RecoverPartition(unsigned long i);

  // C (n x n) = -A B with A m x n, B n x n: its first n - m rows are zero.
  void MatrixMatrixProduct(double* C, const double* A, const double* B);
  // C (m x n) = -A B, the product without its zero rows.
  void MatrixMatrixProductv2(double* C, const double* A, const double* B);
  // y (n) = -A v with A m x n: its first n - m entries are zero.
  void MatrixVectorProduct(double* y, const double* A, const double* v);
  // C += A (all rows), then its last m rows -= B F (B m x n).
  void AddBlockAndMatrixMatrixProduct(double* C, const double* A, const double* B, const double* F);
  void AddBlockAndMatrixVectorProduct(double* y, const double* a, const double* B, const double* v);
  void CalculateFinalSolution(double* y, const double* S, const double* z, unsigned long rows);
  void CalculateFinalSolution(double* y, const double* S1, const double* S2, const double* z, unsigned long rows);
  void CopyVector(double* dst, const double* src, unsigned long count);

  unsigned long separator(unsigned long i) const { return blockStart[i] + blockCount[i]; }

  std::vector<double> ownD, ownL, ownU, ownX;
  std::vector<double> reducedDiagonal, reducedLower, reducedUpper, reducedRhs;
  std::vector<std::vector<double>> theta, omega;
  std::vector<std::unique_ptr<LUMNUBTS>> partitionSolvers;
  std::vector<int> partitionStatus;
  int reducedStatus = 1;
  std::unique_ptr<LUMNUBTS> reducedSolver;
  std::unique_ptr<LUMNUBTS> serialSolver;
};
