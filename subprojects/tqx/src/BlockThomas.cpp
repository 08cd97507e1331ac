#include "BlockThomas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <type_traits>
#include <utility>

#include "BlockProducts.h"
#include "BlockRowScale.h"
#include "LUOfTwo.h"
#include "SolverReports.h"

template <class Products>
BlockThomas<Products>::BlockThomas(unsigned long N, unsigned long n, unsigned long m, double bound)
    : lu(n), bound(bound), N(N), n(n), m(m), nn(n * n), nm(n * m), pivots(N * n), norms(N * n),
      inversePivotsOfTwo(Products::blocksOfTwo && n == 2 ? 2 * N : 0), lastUpper(N) {}

namespace {

// The products for a block size known at run time (unsigned long) or, for
// small blocks (two unknowns for uniform blocks, two to four for blocks of
// equation rows), when compiled, so that the short loops unroll; the same
// operations in the same order, the same bits.
template <unsigned long K>
using Fixed = std::integral_constant<unsigned long, K>;

template <class Size>
void addMatrixMatrix(Size n, double* C, const double* A, const double* B, double s) {
  for (unsigned long i = 0; i < n; ++i)
    for (unsigned long k = 0; k < n; ++k) {
      const double a = s * A[i * n + k];
      for (unsigned long j = 0; j < n; ++j) C[i * n + j] += a * B[k * n + j];
    }
}

// The running largest absolute entry of the blocks of two of a solution:
// NaN once an entry was NaN, as Newton::InfiniteNorm takes it; two running
// maxima, one per entry of a block. The maximum does not depend on the
// order of the blocks. A NaN fails every comparison, so it is looked for
// apart: the sum of the absolute values is NaN exactly when one of them is
// (a sum of numbers not below zero, infinities included, is no NaN).
struct SolutionNorm {
  double first = 0.0, second = 0.0, probe = 0.0;
  void take(const double* block) {
    const double v = std::fabs(block[0]), w = std::fabs(block[1]);
    probe += v + w;
    first = v > first ? v : first;
    second = w > second ? w : second;
  }
  double value() const {
    if (probe != probe) return std::numeric_limits<double>::quiet_NaN();
    return std::max(first, second);
  }
};

template <class Size>
void addMatrixVector(Size n, double* y, const double* A, const double* v, double s) {
  for (unsigned long i = 0; i < n; ++i) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += A[i * n + k] * v[k];
    y[i] += s * sum;
  }
}

// Last m rows of the n x n block C += s A B: A m x n, of which the columns
// `from` .. n - 1 are used, against rows 0 .. n - from - 1 of B (n columns).
template <class Size>
void addProduct(Size n, unsigned long m, unsigned long from, double* C, const double* A, const double* B, double s) {
  const unsigned long nCst = n - m;
  for (unsigned long i = 0; i < m; ++i) {
    double* c = C + nCst * n + i * n;
    for (unsigned long k = 0; k < n - from; ++k) {
      const double a = s * A[i * n + from + k];
      for (unsigned long j = 0; j < n; ++j) c[j] += a * B[k * n + j];
    }
  }
}

void addProductOfSize(unsigned long n, unsigned long m, unsigned long from, double* C, const double* A,
                      const double* B, double s) {
  switch (n) {
    case 2:
      return addProduct(Fixed<2>{}, m, from, C, A, B, s);
    case 3:
      return addProduct(Fixed<3>{}, m, from, C, A, B, s);
    case 4:
      return addProduct(Fixed<4>{}, m, from, C, A, B, s);
    default:
      return addProduct(n, m, from, C, A, B, s);
  }
}

}  // namespace

void UniformBlocks::schurUpdate(unsigned long n, unsigned long, double* C, const double* A, const double* B,
                                double s) {
  if (n == 2) return addMatrixMatrix(Fixed<2>{}, C, A, B, s);
  addMatrixMatrix(n, C, A, B, s);
}

void UniformBlocks::columnUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B,
                                 double s) {
  schurUpdate(n, m, C, A, B, s);
}

void UniformBlocks::vectorUpdate(unsigned long n, unsigned long, double* y, const double* A, const double* v,
                                 double s) {
  if (n == 2) return addMatrixVector(Fixed<2>{}, y, A, v, s);
  addMatrixVector(n, y, A, v, s);
}

void EquationRowBlocks::schurUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B,
                                    double s) {
  addProductOfSize(n, m, n - m, C, A, B, s);
}

void EquationRowBlocks::columnUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B,
                                     double s) {
  addProductOfSize(n, m, 0, C, A, B, s);
}

void EquationRowBlocks::vectorUpdate(unsigned long n, unsigned long m, double* y, const double* A, const double* v,
                                     double s) {
  const unsigned long nCst = n - m;
  for (unsigned long i = 0; i < m; ++i) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += A[i * n + k] * v[k];
    y[nCst + i] += s * sum;
  }
}

template <class Products>
void BlockThomas<Products>::product(unsigned long which, double* C, double* A, double* B, double s) {
  if (which == 0)
    Products::vectorUpdate(n, m, C, A, B, s);
  else
    Products::columnUpdate(n, m, C, A, B, s);
}

template <class Products>
int BlockThomas<Products>::BlockLUDecomposition(double* D, double* L, double* U) {
  cond = 1.0;
  if (N == 0) return 0;
  if constexpr (Products::blocksOfTwo)
    if (n == 2) return decomposeBlocksOfTwo(D, L, U);
  // The rows' norms before the elimination changes them; the off-diagonal
  // blocks hold their last m rows.
  for (unsigned long k = 0; k < N; ++k)
    BlockRowScale::rowNorms(D + k * nn, k > 0 ? L + (k - 1) * nm : nullptr, k + 1 < N ? U + k * nm : nullptr, n,
                            m, norms.data() + k * n);
  // The dense factorisation's running product of inverse pivots depends on
  // the matrix's scale; the estimate is the scale-free worst pivot
  // (BlockRowScale.h) instead.
  double inversePivots = 1.0;
  cond = 0.0;
  bool ok = true;
  for (unsigned long k = 0; k + 1 < N; ++k) {
    if (lu.LUdecomposition(D + k * nn, pivots.data() + k * n, LU::blockPivotTolerance, inversePivots) != 1) ok = false;
    cond = BlockRowScale::worse(
        cond, BlockRowScale::worstRatio(D + k * nn, pivots.data() + k * n, norms.data() + k * n, n));
    // L_k becomes L_k D_k^-1 (m x n), and the Schur complement updates D_{k+1}.
    lu.LUSolver_TransposeSystem(D + k * nn, L + k * nm, m, pivots.data() + k * n);
    Products::schurUpdate(n, m, D + (k + 1) * nn, L + k * nm, U + k * nm, -1.0);
  }
  const int last = lu.LUdecomposition(D + (N - 1) * nn, pivots.data() + (N - 1) * n, LU::blockPivotTolerance, inversePivots);
  cond = BlockRowScale::worse(cond, BlockRowScale::worstRatio(D + (N - 1) * nn, pivots.data() + (N - 1) * n,
                                                             norms.data() + (N - 1) * n, n));
  return verdict(last == 1 && ok, cond, bound);
}

template <class Products>
int BlockThomas<Products>::verdict(bool pivotsAboveTolerance, double cond, double bound) {
  if (!pivotsAboveTolerance || BlockRowScale::singular(cond)) {
    if (SolverReports::reported()) std::cout << Products::singular << std::endl;
    return 0;
  }
  if (cond > bound) {
    if (SolverReports::reported()) std::cout << Products::conditionAbove << bound << "." << std::endl;
    return -1;
  }
  return 1;
}

namespace {

// The norms of a block row of two whose upper block vanishes (or that has
// none), as BlockRowScale::rowNormsOfSize takes them: the vanishing upper
// block would add exact zeros to the sums of absolute values.
[[gnu::always_inline]] inline void independentRowNorms(const double* D, const double* lower, double* norms) {
  for (unsigned long i = 0; i < 2; ++i) {
    double sum = 0.0;
    sum += std::fabs(D[2 * i]);
    sum += std::fabs(D[2 * i + 1]);
    sum += std::fabs(lower[2 * i]);
    sum += std::fabs(lower[2 * i + 1]);
    norms[i] = sum;
  }
}

// Whether the `count` entries at a all vanish (either zero): their bits
// without the sign ORed together, without a test per entry (a NaN has
// bits there and does not vanish, as in vanishingBlock). The bits are
// ORed two entries to a register and the signs shifted out once at the
// end ((x | y) << 1 = (x << 1) | (y << 1)).
inline bool allZero(const double* a, unsigned long count) {
  using Bits = std::uint64_t __attribute__((vector_size(2 * sizeof(std::uint64_t))));
  Bits pairs = {0, 0};
  unsigned long i = 0;
  for (; i + 2 <= count; i += 2) {
    Bits b;
    std::memcpy(&b, a + i, sizeof b);
    pairs |= b;
  }
  std::uint64_t bits = pairs[0] | pairs[1];
  if (i < count) {
    std::uint64_t b;
    std::memcpy(&b, a + i, sizeof b);
    bits |= b;
  }
  return (bits << 1) == 0;
}

}  // namespace

// BlockLUDecomposition for blocks of two, its loops written out with the
// kernels of LUOfTwo.h: the same operations in the same order.
//
// The elimination step of block row k changes block row k + 1 only where
// U_k does not vanish, so the block rows after the last such U_k (all of
// them for the bidiagonal matrices of upwind schemes) are factored
// independently of each other: there a step is the factorisation of D_k,
// the norms of the next block row (with its vanishing upper block left
// out, which adds exact zeros to sums of absolute values) and L_k D_k^-1,
// a short loop without the tests and products of the general step, whose
// iterations the processor overlaps. The product of the inverses of the
// first pivots that the dense factorisation keeps is not used here.
template <class Products>
int BlockThomas<Products>::decomposeBlocksOfTwo(double* D, double* L, double* U) {
  using Two = std::integral_constant<unsigned long, 2>;
  // The norms of each block row as given, taken before the elimination
  // changes its blocks (its lower block and its diagonal block change in
  // the elimination step of the row before).
  BlockRowScale::rowNormsOfSize(D, nullptr, N > 1 ? U : nullptr, Two{}, 2, norms.data());
  lastUpper = N;
  // From the end: eight blocks at a time while all their entries vanish,
  // then block by block.
  unsigned long k = N - 1;  // the upper blocks 0 .. k - 1 remain
  while (k >= 8 && allZero(U + (k - 8) * 4, 32)) k -= 8;
  while (k-- > 0)
    if (!vanishingBlock(U + k * 4, 4)) {
      lastUpper = k;
      break;
    }
  const unsigned long independent = lastUpper == N ? 0 : lastUpper + 1;
  double inversePivots = 1.0;
  BlockRowScale::RunningWorst worst;
  LUOfTwo::PairWorst pairWorst;
  bool ok = true;
  for (k = 0;; ++k) {
    // Two blocks at a time where both are independent and have a next
    // block row: their norms first (of the next rows as given), then both
    // factorisations and both L_k D_k^-1 on pairs of doubles.
    for (; k >= independent && k + 2 < N; k += 2) {
      for (unsigned long b = 1; b <= 2; ++b)
        independentRowNorms(D + (k + b) * 4, L + (k + b - 1) * 4, norms.data() + (k + b) * 2);
      bool small[2];
      LUOfTwo::decomposePairWithRatios(D + k * 4, pivots.data() + k * 2, LU::blockPivotTolerance,
                                       inversePivotsOfTwo.data() + 2 * k, norms.data() + 2 * k, pairWorst, L + k * 4,
                                       small);
      for (unsigned long b = 0; b < 2; ++b)
        if (small[b]) {
          LU::reportSmallPivot(LU::blockPivotTolerance);
          ok = false;
        }
    }
    double* Dk = D + k * 4;
    unsigned long* pk = pivots.data() + k * 2;
    double* inverse = inversePivotsOfTwo.data() + 2 * k;
    const double* rowNorms = norms.data() + 2 * k;
    double quotients[2];
    if (!LUOfTwo::decomposeWithRatios(Dk, pk, LU::blockPivotTolerance, inversePivots, inverse, rowNorms, quotients)) {
      LU::reportSmallPivot(LU::blockPivotTolerance);
      ok = false;
    }
    worst.takeQuotient(Dk[0], rowNorms[pk[0]], quotients[0]);
    worst.takeQuotient(Dk[3], rowNorms[pk[1]], quotients[1]);
    if (k + 1 == N) break;
    const double* next = D + (k + 1) * 4;
    double* Lk = L + k * 4;
    double* nextNorms = norms.data() + (k + 1) * 2;
    if (k >= independent) {
      independentRowNorms(next, Lk, nextNorms);
      LUOfTwo::solveTransposed(Dk, inverse, Lk, 2, pk);
      continue;
    }
    BlockRowScale::rowNormsOfSize(next, Lk, k + 2 < N ? U + (k + 1) * 4 : nullptr, Two{}, 2, nextNorms);
    LUOfTwo::solveTransposed(Dk, inverse, Lk, 2, pk);
    if (!vanishingBlock(U + k * 4, 4)) LUOfTwo::addProduct(D + (k + 1) * 4, Lk, U + k * 4, -1.0);
  }
  for (unsigned long lane = 0; lane < 2; ++lane) worst.merge(pairWorst.worst[lane], pairWorst.nan[lane] != 0);
  cond = worst.estimate();
  return verdict(ok, cond, bound);
}

template <class Products>
void BlockThomas<Products>::BlockForwardSubstitution(double* L, double* b, unsigned long which) {
  const unsigned long stride = which == 0 ? n : nn;
  for (unsigned long k = 0; k + 1 < N; ++k) product(which, b + (k + 1) * stride, L + k * nm, b + k * stride, -1.0);
}

template <class Products>
void BlockThomas<Products>::BlockBackwardSubstitution(double* D, double* U, double* b, unsigned long which) {
  if (N == 0) return;
  const unsigned long stride = which == 0 ? n : nn;
  const unsigned long cols = which == 0 ? 1 : n;
  lu.LUSolver(D + (N - 1) * nn, b + (N - 1) * stride, cols, pivots.data() + (N - 1) * n);
  for (unsigned long k = N - 1; k-- > 0;) {
    product(which, b + k * stride, U + k * nm, b + (k + 1) * stride, -1.0);
    lu.LUSolver(D + k * nn, b + k * stride, cols, pivots.data() + k * n);
  }
}

template <class Products>
void BlockThomas<Products>::Resolve(double* D, double* L, double* U, double* b) {
  solutionNormKnown = false;
  if (N == 0) return;
  if constexpr (Products::blocksOfTwo)
    if (n == 2) return resolveBlocksOfTwo(D, L, U, b);
  BlockForwardSubstitution(L, b, 0);
  BlockBackwardSubstitution(D, U, b, 0);
}

template <class Products>
void BlockThomas<Products>::resolveBlocksOfTwo(double* D, double* L, double* U, double* b) {
  // Blocks of two unknowns: both substitutions with the same operations
  // on every block, written out. The backward sweep's work on block k
  // reads block k + 1 of the solution only where U_k does not vanish, so
  // the blocks after the last such U_k are solved in the forward sweep, as
  // soon as the next block has read them: every block sees the same
  // operations in the same order as in two sweeps (the same bits), in one
  // pass over the vector for the bidiagonal matrices of upwind schemes.
  // The forward sweep carries block k of the intermediate solution in
  // registers from the step that computes it to the one that reads it (the
  // chain of the sweep, without a store and a load per block), and its
  // product takes the shorter chain of subtractProductInChain.
  //
  // The largest absolute entry of the solution is taken as each block is
  // finished (solutionNorm), instead of in another pass over the vector.
  const double* inverse = inversePivotsOfTwo.data();
  const unsigned long* perm = pivots.data();
  const unsigned long firstFinished = lastUpper == N ? 0 : lastUpper + 1;
  SolutionNorm norm;
  double carried[2] = {b[0], b[1]};
  for (unsigned long k = 0; k + 1 < N; ++k) {
    double* next = b + (k + 1) * 2;
    double here[2] = {carried[0], carried[1]};
    carried[0] = next[0];
    carried[1] = next[1];
    LUOfTwo::subtractProductInChain(carried, L + k * 4, here);
    if (k >= firstFinished) {
      LUOfTwo::solveFactored(D + k * 4, inverse + 2 * k, here, perm + 2 * k);
      norm.take(here);
    }
    b[2 * k] = here[0];
    b[2 * k + 1] = here[1];
  }
  b[2 * (N - 1)] = carried[0];
  b[2 * (N - 1) + 1] = carried[1];
  LUOfTwo::solveFactored(D + (N - 1) * 4, inverse + 2 * (N - 1), b + (N - 1) * 2, perm + 2 * (N - 1));
  norm.take(b + (N - 1) * 2);
  for (unsigned long k = std::min(firstFinished, N - 1); k-- > 0;) {
    if (!vanishingBlock(U + k * 4, 4)) LUOfTwo::subtractProduct(b + k * 2, U + k * 4, b + (k + 1) * 2);
    LUOfTwo::solveFactored(D + k * 4, inverse + 2 * k, b + k * 2, perm + 2 * k);
    norm.take(b + k * 2);
  }
  lastSolutionNorm = norm.value();
  solutionNormKnown = true;
}

template <class Products>
bool BlockThomas<Products>::solutionNorm(double& norm) const {
  if (solutionNormKnown) norm = lastSolutionNorm;
  return solutionNormKnown;
}

template <class Products>
int BlockThomas<Products>::Solve(double* D, double* L, double* U, double* b) {
  solutionNormKnown = false;
  const int result = BlockLUDecomposition(D, L, U);
  if (N == 0) return result;
  // Blocks of two: the substitutions written out (Resolve), the same
  // operations in the same order.
  if constexpr (Products::blocksOfTwo)
    if (n == 2) {
      resolveBlocksOfTwo(D, L, U, b);
      return result;
    }
  BlockForwardSubstitution(L, b, 0);
  BlockBackwardSubstitution(D, U, b, 0);
  return result;
}

template <class Products>
void BlockThomas<Products>::useBlocks(unsigned long k) {
  if (k > N) {
    std::cerr << Products::cannotGrow << std::endl;
    return;
  }
  N = k;
}

template class BlockThomas<UniformBlocks>;
template class BlockThomas<EquationRowBlocks>;
