/*
 * Solves a block-tridiagonal system in place by partitions: the constructors fix the partition and
 * thread counts and size the workspace, and Solve then runs the phases. In the first phase each
 * partition seeds its spikes, factorises its own rows, and overwrites its contributions to one row
 * of the reduced system. A single serial step adds the separators' own blocks and solves for their
 * unknowns. The last phase subtracts the spikes times those unknowns from each partition. The
 * steps communicate through x, the spikes and the reduced arrays, so their order is fixed.
 */
#include "CDMNUBTS.h"

#include "BlockProducts.h"
#include "helia/ParallelLoop.h"
#include "PartitionLayout.h"

#include <algorithm>
#include <iostream>

// Works directly on the caller's arrays, which must outlive the object and are overwritten by
// Solve.
CDMNUBTS::CDMNUBTS(double* D, double* L, double* U, double* x, unsigned long n, unsigned long m, unsigned long N,
                   unsigned long nPartitions, unsigned long nThreads)
    : D(D), L(L), U(U), x(x), n(n), m(m), nCst(n - m), nn(n * n), nm(n * m), nnCst(n * (n - m)), N(N) {
  PartitionDealing(nPartitions, N);
  ThreadDealing(nThreads, P);
  Allocate();
}

// ownU takes its size from ownL, so ownL must stay declared before it. The test on N keeps the
// unsigned N - 1 from wrapping when N is 0.
CDMNUBTS::CDMNUBTS(unsigned long n, unsigned long m, unsigned long N, unsigned long nPartitions,
                   unsigned long nThreads)
    : n(n), m(m), nCst(n - m), nn(n * n), nm(n * m), nnCst(n * (n - m)), N(N), ownD(N * n * n),
      ownL(N > 0 ? (N - 1) * n * m : 0), ownU(ownL.size()), ownX(N * n) {
  D = ownD.data();
  L = ownL.data();
  U = ownU.data();
  x = ownX.data();
  PartitionDealing(nPartitions, N);
  ThreadDealing(nThreads, P);
  Allocate();
}

void CDMNUBTS::PartitionDealing(unsigned long nPartitions, unsigned long N) {
  // P partitions need P - 1 separators and at least one block each, hence 2P - 1 blocks. With N =
  // 4 and 3 partitions asked for, 5 > 4 lowers P to 2; a request for 0 or 1 ends in the serial
  // path.
  P = nPartitions;
  while (P > 1 && 2 * P - 1 > N) --P;
  partitioned = P >= 2;
  if (!partitioned) P = 1;
}

void CDMNUBTS::ThreadDealing(unsigned long nThreads, unsigned long P) {
  // At least one slot even for zero threads, and no more slots than partitions: 8 threads for 3
  // partitions give T = 3.
  T = std::max(1ul, std::min(nThreads, P));
  dealThreads(T, P, threadFirst, threadLast);
}

void CDMNUBTS::Allocate() {
  if (!partitioned) {
    serialSolver = std::make_unique<LUMNUBTS>(n, m, N, serialBound);
    return;
  }
  dealPartitions(N, P, blockStart, blockCount);
  reducedDiagonal.assign((P - 1) * nn, 0.0);
  reducedLower.assign((P - 1) * nm, 0.0);
  reducedUpper.assign((P - 1) * nm, 0.0);
  reducedRhs.assign((P - 1) * n, 0.0);
  theta.resize(P - 1);
  omega.resize(P - 1);
  // Both spikes are indexed by separator: theta[i] covers the partition to its left, omega[i] the
  // one to its right, so partition i uses theta[i] and omega[i - 1].
  for (unsigned long i = 0; i + 1 < P; ++i) {
    theta[i].assign(blockCount[i] * nn, 0.0);
    omega[i].assign(blockCount[i + 1] * nn, 0.0);
  }
  // One block LU per partition, built once: each is used by one thread only.
  for (unsigned long i = 0; i < P; ++i)
    partitionSolvers.push_back(std::make_unique<LUMNUBTS>(n, m, blockCount[i], reducedBound));
  partitionStatus.assign(P, 1);
  reducedSolver = std::make_unique<LUMNUBTS>(n, m, P - 1, reducedBound);
}

// ---------------------------------------------------------------- kernels

void CDMNUBTS::MatrixMatrixProduct(double* C, const double* A, const double* B) {
  std::fill(C, C + nn, 0.0);
  // Skipping nnCst entries lands on the last m rows: with n = 3 and m = 1 the product starts at
  // entry 6, the third row.
  addBlockProduct(C + nnCst, A, B, m, n, n, -1.0);
}

void CDMNUBTS::MatrixMatrixProductv2(double* C, const double* A, const double* B) {
  std::fill(C, C + nm, 0.0);
  addBlockProduct(C, A, B, m, n, n, -1.0);
}

void CDMNUBTS::MatrixVectorProduct(double* y, const double* A, const double* v) {
  std::fill(y, y + n, 0.0);
  addBlockProduct(y + nCst, A, v, m, n, 1, -1.0);
}

void CDMNUBTS::AddBlockAndMatrixMatrixProduct(double* C, const double* A, const double* B, const double* F) {
  // Adds instead of overwriting, because C already holds the contribution of the partition to the
  // right of the separator.
  for (unsigned long k = 0; k < nn; ++k) C[k] += A[k];
  addBlockProduct(C + nnCst, B, F, m, n, n, -1.0);
}

void CDMNUBTS::AddBlockAndMatrixVectorProduct(double* y, const double* a, const double* B, const double* v) {
  for (unsigned long k = 0; k < n; ++k) y[k] += a[k];
  addBlockProduct(y + nCst, B, v, m, n, 1, -1.0);
}

void CDMNUBTS::CalculateFinalSolution(double* y, const double* S, const double* z, unsigned long rows) {
  subtractSpike(y, S, z, rows, n);
}

void CDMNUBTS::CalculateFinalSolution(double* y, const double* S1, const double* S2, const double* z,
                                    unsigned long rows) {
  subtractSpikes(y, S1, S2, z, rows, n);
}

void CDMNUBTS::CopyVector(double* dst, const double* src, unsigned long count) { std::copy(src, src + count, dst); }

// ------------------------------------------------------------- the phases

// The spikes around partition i: its right spike (theta[i], zero but for the
// coupling of its last block to separator i) and its left spike (omega[i-1],
// zero but for the coupling of its first block to separator i - 1). Each
// partition sets its own spikes, so no thread waits for another.
void CDMNUBTS::SetThetaAndOmega(unsigned long i) {
  if (i + 1 < P) {
    std::vector<double>& th = theta[i];
    std::fill(th.begin(), th.end(), 0.0);
    const unsigned long last = blockStart[i] + blockCount[i] - 1;
    // Block k of U couples row k to row k + 1, so the partition's last row supplies the seed; it
    // fills the last m rows of the last spike block.
    std::copy(U + last * nm, U + (last + 1) * nm, th.end() - nm);
  }
  if (i > 0) {
    std::vector<double>& om = omega[i - 1];
    std::fill(om.begin(), om.end(), 0.0);
    const unsigned long sep = separator(i - 1);
    // Block k of L belongs to row k + 1, so index sep is the first row after the separator.
    std::copy(L + sep * nm, L + (sep + 1) * nm, om.begin() + nnCst);
  }
}

void CDMNUBTS::EliminatePartition(unsigned long i) {
  LUMNUBTS& lu = *partitionSolvers[i];
  const unsigned long s = blockStart[i], last = blockCount[i] - 1;
  double* Dp = D + s * nn;
  double* Lp = L + s * nm;
  double* Up = U + s * nm;
  double* Xp = x + s * n;
  // Must precede the sweeps below, which reuse the same arrays for x and both spikes. A failure is
  // only recorded: the later phases still run and Solve reports it at the end.
  const int status = lu.BlockLUDecomposition(Dp, Lp, Up);
  if (status != 1) std::cerr << "There was an error in the decomposition of " << i << "-th matrix" << std::endl;
  partitionStatus[i] = status;
  lu.BlockForwardSubstitution(Lp, Xp, 0);
  lu.BlockBackwardSubstitution(Dp, Up, Xp, 0);
  // The right spike is zero above its last block, so its forward sweep would
  // change nothing.
  if (i + 1 < P) lu.BlockBackwardSubstitution(Dp, Up, theta[i].data(), 1);
  if (i == 0) return;
  double* om = omega[i - 1].data();
  lu.BlockForwardSubstitution(Lp, om, 1);
  lu.BlockBackwardSubstitution(Dp, Up, om, 1);
  // The separator's upper block, which couples it to this partition's first block. Partition i
  // writes only entries i - 1 of the reduced arrays, so threads never share an entry.
  const double* USep = U + (s - 1) * nm;
  if (i + 1 < P) {
    MatrixMatrixProductv2(reducedUpper.data() + (i - 1) * nm, USep, theta[i].data());
    // Lower block i - 1 belongs to reduced row i: separator i reaches separator i - 1 through the
    // last block of this partition's left spike.
    MatrixMatrixProductv2(reducedLower.data() + (i - 1) * nm, L + (separator(i) - 1) * nm, om + last * nn);
  }
  MatrixMatrixProduct(reducedDiagonal.data() + (i - 1) * nn, USep, om);
  MatrixVectorProduct(reducedRhs.data() + (i - 1) * n, USep, Xp);
}

void CDMNUBTS::BuildReducedSystem() {
  // Needs every partition eliminated: row i combines the last blocks of partition i with what
  // partition i + 1 has already stored there.
  for (unsigned long i = 0; i + 1 < P; ++i) {
    const unsigned long sep = separator(i), last = blockCount[i] - 1;
    const double* LSep = L + (sep - 1) * nm;
    AddBlockAndMatrixMatrixProduct(reducedDiagonal.data() + i * nn, D + sep * nn, LSep, theta[i].data() + last * nn);
    AddBlockAndMatrixVectorProduct(reducedRhs.data() + i * n, x + sep * n, LSep, x + (blockStart[i] + last) * n);
  }
  reducedStatus =
      reducedSolver->Solve(reducedDiagonal.data(), reducedLower.data(), reducedUpper.data(), reducedRhs.data());
}

void CDMNUBTS::RecoverPartition(unsigned long i) {
  const unsigned long rows = blockCount[i] * n;
  double* Xp = x + blockStart[i] * n;
  const double* z = reducedRhs.data();
  // The end partitions have one neighbouring separator and one spike. An inner one passes z from
  // separator i - 1 on, whose n values are followed directly by those of separator i.
  if (i == 0)
    CalculateFinalSolution(Xp, theta[0].data(), z, rows);
  else if (i == P - 1)
    CalculateFinalSolution(Xp, omega[i - 1].data(), z + (i - 1) * n, rows);
  else
    CalculateFinalSolution(Xp, omega[i - 1].data(), theta[i].data(), z + (i - 1) * n, rows);
  // Each partition but the last also writes the separator on its right, so every separator is
  // copied exactly once.
  if (i + 1 < P) CopyVector(x + separator(i) * n, z + i * n, n);
}

int CDMNUBTS::Solve() {
  if (!partitioned) return serialSolver->Solve(D, L, U, x);
  // Estimated work: a few n x n matrix products per block and phase.
  ParallelLoop::phasesOnFullTeam(
      T, 10.0 * static_cast<double>(N * nn * n),
      [&](unsigned long j) {
        for (unsigned long i = threadFirst[j]; i <= threadLast[j]; ++i) {
          SetThetaAndOmega(i);
          EliminatePartition(i);
        }
      },
      [&] { BuildReducedSystem(); },
      [&](unsigned long j) {
        for (unsigned long i = threadFirst[j]; i <= threadLast[j]; ++i) RecoverPartition(i);
      });
  // Partition failures take precedence, since the reduced system is built from their results; the
  // lowest failing index decides the returned status.
  for (unsigned long i = 0; i < P; ++i)
    if (partitionStatus[i] != 1) return partitionStatus[i];
  return reducedStatus;
}
