/*
 * Solves a block-tridiagonal system in parallel by cutting it into P partitions with a separator
 * block between neighbours. Solve eliminates the partitions independently, which turns their
 * couplings to the separators into spikes, theta to the right and omega to the left; one thread
 * then solves the reduced system of the P - 1 separators, and the partitions subtract their spikes
 * times its solution. D and the partitions' inner upper blocks are overwritten by factors, and x
 * turns from right-hand side into solution. Resolve reuses factors, spikes and reduced
 * factorisation for a new x, so a Solve must come first. Without enough blocks a serial LUMBTS
 * does the whole job.
 */
#include "CDMBTS.h"

#include "BlockProducts.h"
#include "helia/ParallelLoop.h"
#include "PartitionLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Keeps the caller's pointers instead of copying, so the arrays must outlive this object and are
// overwritten by the factors and the solution.
CDMBTS::CDMBTS(double* D, double* L, double* U, double* x, unsigned long N, unsigned long n,
               unsigned long nPartitions, unsigned long nThreads)
    : D(D), L(L), U(U), x(x), N(N), n(n), nn(n * n) {
  // The order is fixed: the thread count is capped by P, and Allocate sizes its storage from both
  // P and T.
  PartitionDealing(nPartitions, N);
  ThreadDealing(nThreads, P);
  Allocate();
}

// Owns zero-filled storage. The test on N keeps N - 1 from wrapping around when N = 0, and ownU
// takes its size from ownL, so ownL must stay declared before ownU.
CDMBTS::CDMBTS(unsigned long N, unsigned long n, unsigned long nPartitions, unsigned long nThreads)
    : N(N), n(n), nn(n * n), ownD(N * n * n), ownL(N > 0 ? (N - 1) * n * n : 0), ownU(ownL.size()), ownX(N * n) {
  D = ownD.data();
  L = ownL.data();
  U = ownU.data();
  x = ownX.data();
  PartitionDealing(nPartitions, N);
  ThreadDealing(nThreads, P);
  Allocate();
}

// P partitions of at least one block and P - 1 separators need 2 P - 1 blocks. With P = 4, N = 7
// is just enough (8 >= 8), while N = 6 falls back to the serial solver and P = 1.
void CDMBTS::PartitionDealing(unsigned long nPartitions, unsigned long N) {
  P = nPartitions;
  partitioned = P >= 2 && N + 1 >= 2 * P;
  if (!partitioned) P = 1;
}

// Keeps T between 1 and P: a request for 0 threads gives 1, and threads beyond the number of
// partitions would have nothing to do.
void CDMBTS::ThreadDealing(unsigned long nThreads, unsigned long P) {
  T = std::max(1ul, std::min(nThreads, P));
  dealThreads(T, P, threadFirst, threadLast);
}

void CDMBTS::Allocate() {
  // In serial mode the partition arrays, the reduced solver and the slot work stay empty, so Solve
  // and Resolve must test `partitioned` before touching them.
  if (!partitioned) {
    serialSolver = std::make_unique<LUMBTS>(N, n, serialBound);
    return;
  }
  dealPartitions(N, P, blockStart, blockCount);
  reducedDiagonal.assign((P - 1) * nn, 0.0);
  reducedLower.assign((P - 1) * nn, 0.0);
  reducedUpper.assign((P - 1) * nn, 0.0);
  reducedRhs.assign((P - 1) * n, 0.0);
  theta.resize(P - 1);
  omega.resize(P - 1);
  thetaVanishes.assign(P - 1, 0);
  // omega[i] belongs to partition i + 1, the one below separator i, hence its block count;
  // theta[i] belongs to partition i, the one above it.
  for (unsigned long i = 0; i + 1 < P; ++i) {
    theta[i].assign(blockCount[i] * nn, 0.0);
    omega[i].assign(blockCount[i + 1] * nn, 0.0);
  }
  reducedSolver = std::make_unique<LUMBTS>(P - 1, n, reducedBound);
  pivotRows.assign(N * n, 0);
  solveWork = std::make_unique<SlotWork>(T, phaseNs());
  resolveWork = std::make_unique<SlotWork>(T, resolveNs());
}

// ---------------------------------------------------------------- kernels

namespace {


// Gaussian elimination with partial pivoting of the block A, applied to B1,
// B2 (when given) and v, which end as A^-1 B1, A^-1 B2 and A^-1 v. Fixed > 0
// fixes the block size when compiled (the same operations in the same order,
// unrolled); 0 takes it from `size`.
template <unsigned long Fixed>
void decomposeAndSolve(double* A, double* B1, double* B2, double* v, unsigned long* rows, unsigned long size) {
  const unsigned long n = Fixed > 0 ? Fixed : size;
  // Applies the stored multipliers of row c to the right sides. It runs only once row c holds its
  // final pivot row, and rows 0 .. c - 1 are finished by then, so no right side is updated before
  // its last exchange.
  auto substituteRow = [&](unsigned long c) {
    for (unsigned long i = 0; i < c; ++i) {
      const double f = A[c * n + i];
      for (unsigned long l = 0; l < n; ++l) {
        B1[c * n + l] -= f * B1[i * n + l];
        if (B2) B2[c * n + l] -= f * B2[i * n + l];
      }
      v[c] -= f * v[i];
    }
  };
  // Example: A = (1 2; 4 3), v = (3, 7). The pivot 4 swaps the rows, the multiplier is 1 / 4, and
  // A becomes (4 3; 0.25 1.25). Then v = (7, 3) goes to (7, 1.25), and the backward sweep gives v
  // = (1, 1).
  for (unsigned long c = 0; c + 1 < n; ++c) {
    unsigned long r = c;
    for (unsigned long k = c + 1; k < n; ++k)
      if (std::fabs(A[k * n + c]) > std::fabs(A[r * n + c])) r = k;
    // The last row has no exchange and its entry is not written; solveFactored does not read it
    // either.
    rows[c] = r;
    if (r != c) {
      std::swap(v[c], v[r]);
      for (unsigned long l = 0; l < n; ++l) {
        // Whole rows are swapped, including the multipliers left of column c, so that
        // substituteRow still finds the multipliers that belong to the row now in place c.
        std::swap(A[c * n + l], A[r * n + l]);
        std::swap(B1[c * n + l], B1[r * n + l]);
        if (B2) std::swap(B2[c * n + l], B2[r * n + l]);
      }
    }
    substituteRow(c);
    for (unsigned long k = c + 1; k < n; ++k) {
      A[k * n + c] = A[k * n + c] / A[c * n + c];
      const double f = A[k * n + c];
      for (unsigned long l = c + 1; l < n; ++l) A[k * n + l] -= f * A[c * n + l];
    }
  }
  // The loop above stops before the last row, which has no pivot to choose but still needs its
  // forward substitution. The test keeps n - 1 from wrapping around for n = 0.
  if (n > 0) substituteRow(n - 1);
  // Backward substitution; the unsigned index counts down through the test, so the body sees n - 1
  // .. 0.
  for (unsigned long i = n; i-- > 0;) {
    for (unsigned long j = n - 1; j > i; --j) {
      const double f = A[i * n + j];
      for (unsigned long l = 0; l < n; ++l) {
        B1[i * n + l] -= f * B1[j * n + l];
        if (B2) B2[i * n + l] -= f * B2[j * n + l];
      }
      v[i] -= f * v[j];
    }
    const double inv = 1.0 / A[i * n + i];
    for (unsigned long l = 0; l < n; ++l) {
      B1[i * n + l] = inv * B1[i * n + l];
      if (B2) B2[i * n + l] = inv * B2[i * n + l];
    }
    v[i] = inv * v[i];
  }
}

// The vector part of decomposeAndSolve for a block it factored (its row
// exchanges in `rows`): the same operations on v in the same order.
template <unsigned long Fixed>
void solveFactored(const double* A, double* v, const unsigned long* rows, unsigned long size) {
  const unsigned long n = Fixed > 0 ? Fixed : size;
  auto substituteRow = [&](unsigned long c) {
    for (unsigned long i = 0; i < c; ++i) v[c] -= A[c * n + i] * v[i];
  };
  for (unsigned long c = 0; c + 1 < n; ++c) {
    if (rows[c] != c) std::swap(v[c], v[rows[c]]);
    substituteRow(c);
  }
  if (n > 0) substituteRow(n - 1);
  for (unsigned long i = n; i-- > 0;) {
    for (unsigned long j = n - 1; j > i; --j) v[i] -= A[i * n + j] * v[j];
    // Multiplies by the reciprocal instead of dividing, as decomposeAndSolve does; a direct
    // division could round differently and Resolve would no longer repeat Solve's result.
    v[i] = (1.0 / A[i * n + i]) * v[i];
  }
}

}  // namespace

void CDMBTS::PartialDecompositionAndSolving(double* A, double* B1, double* B2, double* v, unsigned long* rows) {
  if (n == 2)
    decomposeAndSolve<2>(A, B1, B2, v, rows, n);
  else
    decomposeAndSolve<0>(A, B1, B2, v, rows, n);
}

void CDMBTS::UpdateNextBlocks(double* A, double* B, double* v, double* C, double* w) {
  addBlockProduct(C, A, B, n, n, n, -1.0);
  addBlockProduct(w, A, v, n, n, 1, -1.0);
}

void CDMBTS::UpdateNextBlocks(double* A, double* B1, double* B2, double* v, double* C1, double* C2, double* w) {
  addBlockProduct(C1, A, B1, n, n, n, -1.0);
  addBlockProduct(C2, A, B2, n, n, n, -1.0);
  addBlockProduct(w, A, v, n, n, 1, -1.0);
}

// The result is -A B, not A B: the reduced system needs these products with the minus sign of the
// elimination.
void CDMBTS::MatrixMatrixProduct(double* C, const double* A, const double* B) {
  std::fill(C, C + nn, 0.0);
  addBlockProduct(C, A, B, n, n, n, -1.0);
}

void CDMBTS::MatrixVectorProduct(double* y, const double* A, const double* v) {
  std::fill(y, y + n, 0.0);
  addBlockProduct(y, A, v, n, n, 1, -1.0);
}

// C += A - B F. It adds to what C holds, so the other neighbour's contribution must already be
// there.
void CDMBTS::AddBlockAndMatrixMatrixProduct(double* C, const double* A, const double* B, const double* F) {
  for (unsigned long k = 0; k < nn; ++k) C[k] += A[k];
  addBlockProduct(C, B, F, n, n, n, -1.0);
}

void CDMBTS::AddBlockAndMatrixVectorProduct(double* y, const double* a, const double* B, const double* v) {
  for (unsigned long k = 0; k < n; ++k) y[k] += a[k];
  addBlockProduct(y, B, v, n, n, 1, -1.0);
}

void CDMBTS::CalculateFinalSolution(double* y, const double* S, const double* z, unsigned long rows) {
  subtractSpike(y, S, z, rows, n);
}

void CDMBTS::CalculateFinalSolution(double* y, const double* S1, const double* S2, const double* z,
                                    unsigned long rows) {
  subtractSpikes(y, S1, S2, z, rows, n);
}

void CDMBTS::CopyVector(double* dst, const double* src, unsigned long count) { std::copy(src, src + count, dst); }

// ------------------------------------------------------------- the phases

void CDMBTS::SetTheta(unsigned long i) {
  std::vector<double>& th = theta[i];
  // An earlier Solve left the spike filled, so it is cleared before the coupling block of the last
  // row is put back.
  std::fill(th.begin(), th.end(), 0.0);
  const unsigned long last = blockStart[i] + blockCount[i] - 1;
  std::copy(U + last * nn, U + (last + 1) * nn, th.end() - nn);
  // A zero coupling keeps the whole right spike zero through the elimination, so the later sweeps
  // and the recovery can skip it.
  thetaVanishes[i] = vanishes(U + last * nn);
}

void CDMBTS::SetOmega(unsigned long i) {
  std::vector<double>& om = omega[i];
  std::fill(om.begin(), om.end(), 0.0);
  const unsigned long sep = separator(i);
  // Block L of index sep couples the first block below the separator to the separator, so it
  // starts the spike at the top.
  std::copy(L + sep * nn, L + (sep + 1) * nn, om.begin());
}

void CDMBTS::EliminatePartition(unsigned long i) {
  const unsigned long w = blockCount[i];
  double* Dp = partD(i);
  double* Lp = partL(i);
  double* Up = partU(i);
  double* Xp = partX(i);
  auto Dj = [&](unsigned long j) { return Dp + j * nn; };
  auto Lj = [&](unsigned long j) { return Lp + j * nn; };
  auto Uj = [&](unsigned long j) { return Up + j * nn; };
  auto Xj = [&](unsigned long j) { return Xp + j * n; };
  unsigned long* piv = pivotRows.data() + blockStart[i] * n;
  auto Pj = [&](unsigned long j) { return piv + j * n; };
  // A partition of one block has last = 0: the sweeps are skipped and its first and last spike
  // blocks are the same one.
  const unsigned long last = w - 1;
  // The spikes this partition eliminates: its right one (theta[i]) and its
  // left one (omega[i - 1]), read from blocks that nobody writes now.
  if (i + 1 < P) SetTheta(i);
  if (i > 0) SetOmega(i - 1);

  if (i == 0) {
    double* th = theta[0].data();
    auto Tj = [&](unsigned long j) { return th + j * nn; };
    // Partition 0 has no separator above, hence no left spike. U_j becomes D_j^-1 U_j here, and
    // where it vanishes D_{j+1} needs no update. The right spike is still zero above its last
    // block, so the forward sweep leaves it out.
    for (unsigned long j = 0; j < last; ++j) {
      PartialDecompositionAndSolving(Dj(j), Uj(j), nullptr, Xj(j), Pj(j));
      if (vanishes(Uj(j)))
        addBlockProduct(Xj(j + 1), Lj(j), Xj(j), n, n, 1, -1.0);
      else
        UpdateNextBlocks(Lj(j), Uj(j), Xj(j), Dj(j + 1), Xj(j + 1));
    }
    PartialDecompositionAndSolving(Dj(last), Tj(last), nullptr, Xj(last), Pj(last));
    // Backward sweep: removing D_j^-1 U_j fills the right spike from the bottom upwards. A U_j
    // that was zero before the elimination is still zero, so the same test works here.
    for (unsigned long j = last; j-- > 0;) {
      if (vanishes(Uj(j))) continue;
      if (thetaVanishes[0])
        addBlockProduct(Xj(j), Uj(j), Xj(j + 1), n, n, 1, -1.0);
      else
        UpdateNextBlocks(Uj(j), Tj(j + 1), Xj(j + 1), Tj(j), Xj(j));
    }
    return;
  }

  double* om = omega[i - 1].data();
  auto Oj = [&](unsigned long j) { return om + j * nn; };
  // The left spike starts in block 0 and each L_j carries it one block further down, so it has to
  // be updated even where U_j vanishes.
  for (unsigned long j = 0; j < last; ++j) {
    PartialDecompositionAndSolving(Dj(j), Oj(j), Uj(j), Xj(j), Pj(j));
    if (vanishes(Uj(j)))
      UpdateNextBlocks(Lj(j), Oj(j), Xj(j), Oj(j + 1), Xj(j + 1));
    else
      UpdateNextBlocks(Lj(j), Oj(j), Uj(j), Xj(j), Oj(j + 1), Dj(j + 1), Xj(j + 1));
  }
  // U of the separator row above this partition: block (sep_{i-1}, s_i).
  const double* USep = U + (blockStart[i] - 1) * nn;
  double* rd = reducedDiagonal.data() + (i - 1) * nn;
  double* rr = reducedRhs.data() + (i - 1) * n;
  if (i == P - 1) {
    PartialDecompositionAndSolving(Dj(last), Oj(last), nullptr, Xj(last), Pj(last));
    for (unsigned long j = last; j-- > 0;)
      if (!vanishes(Uj(j))) UpdateNextBlocks(Uj(j), Oj(j + 1), Xj(j + 1), Oj(j), Xj(j));
  } else {
    double* th = theta[i].data();
    auto Tj = [&](unsigned long j) { return th + j * nn; };
    PartialDecompositionAndSolving(Dj(last), Oj(last), Tj(last), Xj(last), Pj(last));
    for (unsigned long j = last; j-- > 0;) {
      if (vanishes(Uj(j))) continue;
      if (thetaVanishes[i])
        UpdateNextBlocks(Uj(j), Oj(j + 1), Xj(j + 1), Oj(j), Xj(j));
      else
        UpdateNextBlocks(Uj(j), Oj(j + 1), Tj(j + 1), Xj(j + 1), Oj(j), Tj(j), Xj(j));
    }
    // Row of separator i - 1, column of separator i: the first block of this partition depends on
    // the separator below through the top of its right spike.
    MatrixMatrixProduct(reducedUpper.data() + (i - 1) * nn, USep, Tj(0));
    // L of the row of separator i: block (sep_i, last_i).
    MatrixMatrixProduct(reducedLower.data() + (i - 1) * nn, L + (separator(i) - 1) * nn, Oj(last));
  }
  // Only the share of the separator above is written. The share of the separator below would go
  // into reducedDiagonal and reducedRhs blocks that partition i + 1 writes at the same time, so it
  // waits for the single-threaded phase.
  MatrixMatrixProduct(rd, USep, Oj(0));
  MatrixVectorProduct(rr, USep, Xj(0));
}

// Runs after the reduced solve, when reducedRhs holds the separators' solution z. The partition's
// own solution is then its eliminated x minus omega[i - 1] z_{i-1} minus theta[i] z_i.
void CDMBTS::RecoverPartition(unsigned long i) {
  const unsigned long rows = blockCount[i] * n;
  double* Xp = partX(i);
  const double* z = reducedRhs.data();
  if (i == 0) {
    if (!thetaVanishes[0]) CalculateFinalSolution(Xp, theta[0].data(), z, rows);
  } else if (i == P - 1 || thetaVanishes[i]) {
    // The last partition is tested first because thetaVanishes has only P - 1 entries.
    CalculateFinalSolution(Xp, omega[i - 1].data(), z + (i - 1) * n, rows);
  } else {
    // One pointer serves both spikes: z_i lies directly behind z_{i-1}.
    CalculateFinalSolution(Xp, omega[i - 1].data(), theta[i].data(), z + (i - 1) * n, rows);
  }
  // Separator i is copied by partition i alone, so every separator is written once and the last
  // partition copies none.
  if (i + 1 < P) CopyVector(x + separator(i) * n, z + i * n, n);
}

namespace {

// The elimination's operations on the right-hand side alone, for one
// partition of w blocks: D_j holds its factors (row exchanges in piv), U_j
// the eliminated D_j^-1 U_j, L_j is as given. The block size comes as in
// decomposeAndSolve.
template <unsigned long Fixed>
void resubstitute(const double* Dp, const double* Lp, const double* Up, double* Xp, const unsigned long* piv,
                  unsigned long w, unsigned long size) {
  const unsigned long n = Fixed > 0 ? Fixed : size, nn = n * n;
  const unsigned long last = w - 1;
  for (unsigned long j = 0; j < last; ++j) {
    solveFactored<Fixed>(Dp + j * nn, Xp + j * n, piv + j * n, n);
    if (Fixed > 0)
      addFixedBlockProduct<Fixed, Fixed, 1>(Xp + (j + 1) * n, Lp + j * nn, Xp + j * n, -1.0);
    else
      addBlockProduct(Xp + (j + 1) * n, Lp + j * nn, Xp + j * n, n, n, 1, -1.0);
  }
  solveFactored<Fixed>(Dp + last * nn, Xp + last * n, piv + last * n, n);
  // U_j already holds D_j^-1 U_j, so the backward sweep needs no further solve with D_j.
  for (unsigned long j = last; j-- > 0;) {
    if (vanishingBlock(Up + j * nn, nn)) continue;
    if (Fixed > 0)
      addFixedBlockProduct<Fixed, Fixed, 1>(Xp + j * n, Up + j * nn, Xp + (j + 1) * n, -1.0);
    else
      addBlockProduct(Xp + j * n, Up + j * nn, Xp + (j + 1) * n, n, n, 1, -1.0);
  }
}

}  // namespace

void CDMBTS::ResubstitutePartition(unsigned long i) {
  const double* Dp = partD(i);
  const double* Lp = partL(i);
  const double* Up = partU(i);
  double* Xp = partX(i);
  const unsigned long* piv = pivotRows.data() + blockStart[i] * n;
  if (n == 2)
    resubstitute<2>(Dp, Lp, Up, Xp, piv, blockCount[i], n);
  else
    resubstitute<0>(Dp, Lp, Up, Xp, piv, blockCount[i], n);
  // The product overwrites its target, which clears the previous separator solution before Resolve
  // adds the separators' own right-hand sides.
  if (i > 0) MatrixVectorProduct(reducedRhs.data() + (i - 1) * n, U + (blockStart[i] - 1) * nn, Xp);
}

// Example with n = 1, N = 3, P = 2, all D = 2, all L = U = 1 and x = (3, 4, 3): both partitions
// get spike 0.5 and x = 1.5. The reduced diagonal is -0.5 + 2 - 0.5 = 1 and its right-hand side
// -1.5 + 4 - 1.5 = 1, so z = 1 and the recovery gives 1.5 - 0.5 = 1 in both.
int CDMBTS::Solve() {
  if (!partitioned) return serialSolver->Solve(D, L, U, x);

  // One region: every partition is eliminated with its spikes, one thread
  // completes and solves the reduced system, every partition recovers its
  // unknowns.
  int result = 1;
  // The phases must not overlap: the reduced system needs the spikes of both neighbours of a
  // separator, and the recovery needs the reduced solution.
  solveWork->phases(
      partitionsOf([this](unsigned long i) { EliminatePartition(i); }),
      [&] {
        // The separators' own rows complete the reduced system.
        for (unsigned long i = 0; i + 1 < P; ++i) {
          const unsigned long sep = separator(i);
          const unsigned long last = blockCount[i] - 1;
          // L of row sep, which couples the separator to the last block of partition i.
          const double* LSep = L + (sep - 1) * nn;
          AddBlockAndMatrixMatrixProduct(reducedDiagonal.data() + i * nn, D + sep * nn, LSep,
                                         theta[i].data() + last * nn);
          AddBlockAndMatrixVectorProduct(reducedRhs.data() + i * n, x + sep * n, LSep, partX(i) + last * n);
        }
        result =
            reducedSolver->Solve(reducedDiagonal.data(), reducedLower.data(), reducedUpper.data(), reducedRhs.data());
      },
      partitionsOf([this](unsigned long i) { RecoverPartition(i); }));
  return result;
}

// Expects a new right-hand side in x and D, L, U, the spikes and the reduced factors untouched
// since Solve. No pivot is chosen again, so it has no failure to report and returns 1.
int CDMBTS::Resolve() {
  if (!partitioned) {
    serialSolver->Resolve(D, L, U, x);
    return 1;
  }
  resolveWork->phases(
      partitionsOf([this](unsigned long i) { ResubstitutePartition(i); }),
      [&] {
        // Only the right-hand side is completed; reducedDiagonal now holds factors, and adding to
        // it as Solve does would destroy them.
        for (unsigned long i = 0; i + 1 < P; ++i) {
          const unsigned long sep = separator(i);
          AddBlockAndMatrixVectorProduct(reducedRhs.data() + i * n, x + sep * n, L + (sep - 1) * nn,
                                         partX(i) + (blockCount[i] - 1) * n);
        }
        reducedSolver->Resolve(reducedDiagonal.data(), reducedLower.data(), reducedUpper.data(), reducedRhs.data());
      },
      partitionsOf([this](unsigned long i) { RecoverPartition(i); }));
  return 1;
}
