#pragma once
// The dense kernels of the block solvers for blocks of two unknowns (2x2
// systems of conservation laws, the common case), written out: each does the
// operations of the general loops of LU and LUMBTS in their order, so that
// the results are the same to the last bit.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace LUOfTwo {

// The partial pivoting of a 2 x 2 block: its rows exchanged where the
// lower one's first entry is larger in magnitude (the upper row on ties),
// perm the rows' order; whether the pivot A[0] is then below tol in
// magnitude.
inline bool pivotRows(double* A, unsigned long* perm, double tol) {
  perm[0] = 0;
  perm[1] = 1;
  if (std::fabs(A[2]) > std::fabs(A[0])) {
    std::swap(perm[0], perm[1]);
    std::swap(A[0], A[2]);
    std::swap(A[1], A[3]);
  }
  const double d = A[0];
  return -tol < d && d < tol;
}

// LU::LUdecomposition of a 2 x 2 block (partial pivoting, the upper row on
// ties, cond multiplied by the inverse of the first pivot); false where
// that pivot was below tol in magnitude (the factorisation still ends).
inline bool decompose(double* A, unsigned long* perm, double tol, double& cond) {
  const bool small = pivotRows(A, perm, tol);
  const double inv = 1.0 / A[0];
  cond = inv * cond;
  A[2] = inv * A[2];
  const double f = A[2];
  A[3] -= A[1] * f;
  return !small;
}

// Two doubles in one register: two quotients in one division instruction,
// each lane the correctly rounded quotient of its own operands (the same
// bits as a division of doubles).
using PairOfDoubles = double __attribute__((vector_size(2 * sizeof(double))));

// decompose, with both reciprocals of the pivots, inverse[0] = 1 / A[0]
// and inverse[1] = 1 / A[3] after it, and with the quotients norms[perm[i]]
// / |pivot i| (the ratios of BlockRowScale::RunningWorst, rowNorms the
// norms of the block's rows as given) in quotients[0 .. 1]: each quotient
// of a pivot shares its division instruction with the pivot's reciprocal.
inline bool decomposeWithRatios(double* A, unsigned long* perm, double tol, double& cond, double* inverse,
                                const double* rowNorms, double* quotients) {
  const bool small = pivotRows(A, perm, tol);
  const double d = A[0];
  const PairOfDoubles first = PairOfDoubles{1.0, rowNorms[perm[0]]} / PairOfDoubles{d, std::fabs(d)};
  const double inv = first[0];
  inverse[0] = inv;
  quotients[0] = first[1];
  cond = inv * cond;
  A[2] = inv * A[2];
  const double f = A[2];
  A[3] -= A[1] * f;
  const PairOfDoubles second = PairOfDoubles{1.0, rowNorms[perm[1]]} / PairOfDoubles{A[3], std::fabs(A[3])};
  inverse[1] = second[0];
  quotients[1] = second[1];
  return !small;
}

// The lanes' masks of comparisons of pairs of doubles.
using PairMask = long long __attribute__((vector_size(2 * sizeof(long long))));

// BlockRowScale::RunningWorst lane by lane: the largest ratio norm / |pivot|
// (infinity for a zero pivot or norm) of each lane from 0, and whether a
// pivot or a norm was NaN. The largest of both lanes and the running
// estimate's is the largest of all the ratios in any order.
struct PairWorst {
  PairOfDoubles worst = {0.0, 0.0};
  PairMask nan = {0, 0};
  void take(PairOfDoubles p, PairOfDoubles norm, PairOfDoubles quotient) {
    const PairOfDoubles infinite = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const PairOfDoubles ratio = (p > 0.0) & (norm > 0.0) ? quotient : infinite;
    nan |= (p != p) | (norm != norm);
    worst = ratio > worst ? ratio : worst;
  }
};

// decomposeWithRatios and then solveTransposed of the two rows of B, on the
// blocks A and A + 4 (with perm, inverse, rowNorms, B and the flags in
// small[0 .. 1] each taken two at a time; the ratios of the pivots go to
// worst), computed lane by lane on pairs of doubles: each lane does the
// operations of one block in their order, the same bits, the row
// exchanges chosen lane by lane. The running product of the inverses of
// the first pivots is left out.
[[gnu::always_inline]] inline void decomposePairWithRatios(double* A, unsigned long* perm, double tol, double* inverse,
                                                           const double* rowNorms, PairWorst& worst, double* B,
                                                           bool* small) {
  using Mask = PairMask;
  const auto lanes = [](const double* p, unsigned long stride, unsigned long i) {
    return PairOfDoubles{p[i], p[stride + i]};
  };
  const auto magnitude = [](PairOfDoubles x) {
    return reinterpret_cast<PairOfDoubles>(reinterpret_cast<Mask>(x) & Mask{0x7fffffffffffffffLL, 0x7fffffffffffffffLL});
  };
  const PairOfDoubles a0 = lanes(A, 4, 0), a1 = lanes(A, 4, 1), a2 = lanes(A, 4, 2), a3 = lanes(A, 4, 3);
  const Mask exchange = magnitude(a2) > magnitude(a0);
  const PairOfDoubles d = exchange ? a2 : a0;
  const PairOfDoubles r1 = exchange ? a3 : a1;
  const PairOfDoubles r2 = exchange ? a0 : a2;
  const PairOfDoubles r3 = exchange ? a1 : a3;
  const Mask tooSmall = (-tol < d) & (d < tol);
  const PairOfDoubles one = {1.0, 1.0};
  const PairOfDoubles firstNorms = exchange ? lanes(rowNorms, 2, 1) : lanes(rowNorms, 2, 0);
  const PairOfDoubles secondNorms = exchange ? lanes(rowNorms, 2, 0) : lanes(rowNorms, 2, 1);
  const PairOfDoubles inv0 = one / d;
  const PairOfDoubles q0 = firstNorms / magnitude(d);
  const PairOfDoubles f = inv0 * r2;
  const PairOfDoubles last = r3 - r1 * f;
  const PairOfDoubles inv1 = one / last;
  const PairOfDoubles q1 = secondNorms / magnitude(last);
  // The lanes written out with constant indices (register moves, not a
  // vector kept in memory to be read lane by lane).
  const auto store = [](double* p, unsigned long stride, unsigned long i, PairOfDoubles x) {
    p[i] = x[0];
    p[stride + i] = x[1];
  };
  store(A, 4, 0, d);
  store(A, 4, 1, r1);
  store(A, 4, 2, f);
  store(A, 4, 3, last);
  store(inverse, 2, 0, inv0);
  store(inverse, 2, 1, inv1);
  worst.take(magnitude(d), firstNorms, q0);
  worst.take(magnitude(last), secondNorms, q1);
  const bool exchange0 = exchange[0] != 0, exchange1 = exchange[1] != 0;
  perm[0] = exchange0 ? 1 : 0;
  perm[1] = exchange0 ? 0 : 1;
  perm[2] = exchange1 ? 1 : 0;
  perm[3] = exchange1 ? 0 : 1;
  small[0] = tooSmall[0] != 0;
  small[1] = tooSmall[1] != 0;
  for (unsigned long row = 0; row < 2; ++row) {
    PairOfDoubles b0 = lanes(B, 4, 2 * row), b1 = lanes(B, 4, 2 * row + 1);
    b0 = inv0 * b0;
    b1 -= r1 * b0;
    b1 = inv1 * b1;
    b0 -= f * b1;
    store(B, 4, 2 * row, exchange ? b1 : b0);
    store(B, 4, 2 * row + 1, exchange ? b0 : b1);
  }
}

// LU::LUSolver_TransposeSystem: the r rows of B become B A^-1 (X U = B,
// then Y L = X, then the columns exchanged back), A factored.
// With the reciprocals of the pivots given, inverse[0] = 1 / A[0] and
// inverse[1] = 1 / A[3].
inline void solveTransposed(const double* A, const double* inverse, double* B, unsigned long r,
                            const unsigned long* perm) {
  const double inv0 = inverse[0], f01 = A[1], inv1 = inverse[1], f10 = A[2];
  const bool exchange = perm[0] != 0;
  for (unsigned long row = 0; row < r; ++row) {
    double* b = B + 2 * row;
    b[0] = inv0 * b[0];
    b[1] -= f01 * b[0];
    b[1] = inv1 * b[1];
    b[0] -= f10 * b[1];
    if (exchange) std::swap(b[0], b[1]);
  }
}

inline void solveTransposed(const double* A, double* B, unsigned long r, const unsigned long* perm) {
  const double inverse[2] = {1.0 / A[0], 1.0 / A[3]};
  solveTransposed(A, inverse, B, r, perm);
}

// v becomes A^-1 v for a factored block, as LU::LUSolver does it: the row
// exchange, the unit lower and the upper factor.
inline void solveFactored(const double* A, double* v, const unsigned long* perm) {
  if (perm[0] != 0) std::swap(v[0], v[1]);
  v[1] -= A[2] * v[0];
  v[1] = (1.0 / A[3]) * v[1];
  v[0] -= A[1] * v[1];
  v[0] = (1.0 / A[0]) * v[0];
}

// solveFactored with the reciprocals of the block's pivots given,
// inverse[0] = 1 / A[0] and inverse[1] = 1 / A[3] (the same quotients, so
// the same bits, without a division per solve).
inline void solveFactored(const double* A, const double* inverse, double* v, const unsigned long* perm) {
  if (perm[0] != 0) std::swap(v[0], v[1]);
  v[1] -= A[2] * v[0];
  v[1] = inverse[1] * v[1];
  v[0] -= A[1] * v[1];
  v[0] = inverse[0] * v[0];
}

// y -= A v, as LUMBTS's product with the factor -1.
inline void subtractProduct(double* y, const double* A, const double* v) {
  double sum = 0.0;
  sum += A[0] * v[0];
  sum += A[1] * v[1];
  y[0] += -1.0 * sum;
  sum = 0.0;
  sum += A[2] * v[0];
  sum += A[3] * v[1];
  y[1] += -1.0 * sum;
}

// subtractProduct with a shorter chain from v to y, for a forward sweep
// whose blocks each depend on the one before: y_i - (p + q) for the
// products p = A_i0 v_0, q = A_i1 v_1 instead of y_i + -1 ((0 + p) + q).
// 0 + p is p but for p = -0 (it is +0), so the two sums differ only when
// p = q = -0 (+0 against -0), and y_i minus either only when y_i is -0
// itself: that entry takes the longer way, which a test of y_i's bits
// chooses before v is known. The same bits as subtractProduct.
inline void subtractProductInChain(double* y, const double* A, const double* v) {
  constexpr std::uint64_t negativeZero = std::uint64_t{1} << 63;
  for (unsigned long i = 0; i < 2; ++i) {
    std::uint64_t bits;
    std::memcpy(&bits, y + i, sizeof bits);
    const double p = A[2 * i] * v[0], q = A[2 * i + 1] * v[1];
    if (__builtin_expect(bits == negativeZero, 0)) {
      double sum = 0.0;
      sum += p;
      sum += q;
      y[i] += -1.0 * sum;
    } else {
      y[i] -= p + q;
    }
  }
}

// C += s A B, as LUMBTS's product of two blocks.
inline void addProduct(double* C, const double* A, const double* B, double s) {
  for (unsigned long i = 0; i < 2; ++i)
    for (unsigned long k = 0; k < 2; ++k) {
      const double a = s * A[i * 2 + k];
      for (unsigned long j = 0; j < 2; ++j) C[i * 2 + j] += a * B[k * 2 + j];
    }
}

}  // namespace LUOfTwo
