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

#include "BlockProducts.h"
#include "LUMBTS.h"
#include "SlotWork.h"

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
  // Solves again, for the right-hand side now in x, with the factors and
  // spikes that the last Solve left (D, L, U must not have changed): 1.
  int Resolve();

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
  // The right spike of partition i and the left spike of partition i + 1.
  void SetTheta(unsigned long i);
  void SetOmega(unsigned long i);
  void EliminatePartition(unsigned long i);
  void ResubstitutePartition(unsigned long i);
  void RecoverPartition(unsigned long i);
  // The work of thread slot j of a region: f(i) for its partitions i in order.
  template <class F>
  auto partitionsOf(F f) const {
    return [this, f](unsigned long j) {
      for (unsigned long i = threadFirst[j]; i <= threadLast[j]; ++i) f(i);
    };
  }
  // Work (nanoseconds) of the partition phases of a solve and of a solve
  // again before they have been measured (SlotWork.h): a few n x n matrix
  // products per block, or a few products with a vector.
  double phaseNs() const { return 5.0 * static_cast<double>(N * nn * n); }
  double resolveNs() const { return 5.0 * static_cast<double>(N * nn); }

  // Gaussian elimination with partial pivoting of A applied to the block
  // right-hand sides B1, B2 (may be null) and the vector v; the row taken
  // as pivot for each column but the last goes to rows.
  void PartialDecompositionAndSolving(double* A, double* B1, double* B2, double* v, unsigned long* rows);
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
  // Whether every entry of the n x n block vanishes. The products with such
  // a block add only zeros, so they are skipped: the upwind flux couples no
  // cell to its right neighbour, and its upper blocks and the right spikes
  // they start vanish. The values are the same (up to the sign of a zero);
  // a non-finite value that such a product would have spread stays where
  // it is, so the solution is still non-finite where it would have been and
  // the Newton step's test of the correction sees it.
  bool vanishes(const double* A) const { return vanishingBlock(A, nn); }

  double* partD(unsigned long i) { return D + blockStart[i] * nn; }
  double* partL(unsigned long i) { return L + blockStart[i] * nn; }
  double* partU(unsigned long i) { return U + blockStart[i] * nn; }
  double* partX(unsigned long i) { return x + blockStart[i] * n; }
  unsigned long separator(unsigned long i) const { return blockStart[i] + blockCount[i]; }

  std::vector<double> ownD, ownL, ownU, ownX;
  std::vector<double> reducedDiagonal, reducedLower, reducedUpper, reducedRhs;
  std::vector<std::vector<double>> theta, omega;
  std::vector<char> thetaVanishes;  // per right spike: its seed block vanishes, and so does the spike
  std::vector<unsigned long> pivotRows;  // n per block: the pivot row of each column
  std::unique_ptr<LUMBTS> reducedSolver;
  std::unique_ptr<LUMBTS> serialSolver;
  std::unique_ptr<SlotWork> solveWork, resolveWork;
};
