#pragma once
// The condition estimate of a block LU factorisation, free of the scale of
// the matrix and of each of its rows: every pivot is measured against the
// norm (absolute row sum over the lower, diagonal and upper blocks) of the
// row of the matrix as given that the partial pivoting put in its place,
// and the estimate is the largest ratio norm / |pivot|.
//
// With the pivot order kept, dividing each row by its norm divides the
// pivot that stands in its place by the same number and leaves the other
// factors alone, so the estimate is the worst pivot of the row-equilibrated
// matrix: scaling the matrix, or a block row of it (a cell's equations
// divided by the time step), leaves it unchanged, and a longer time step no
// longer decides whether a system counts as ill-conditioned. A pivot that vanishes against
// its row means a singular system; one that is small against it (a ratio
// above a bound) an ill-conditioned one.

#include <cmath>
#include <limits>

namespace BlockRowScale {

// A pivot at most this fraction of its row's norm counts as zero.
inline constexpr double SINGULAR_RATIO = 1e16;

// The absolute row sums of one block row into norms[0 .. n - 1]: the n x n
// diagonal block, and the last `offRows` rows (of n entries) of the lower
// block before it and of the upper block after it, either of which may be
// missing (null).
void rowNorms(const double* D, const double* lower, const double* upper, unsigned long n, unsigned long offRows,
              double* norms);

// The largest ratio norm / |pivot| over the n pivots of a factored block
// (its diagonal, the last one included), pivot i against the norm of row
// perm[i] of the block as given; infinity for a zero pivot or norm, NaN
// when a pivot or a norm is NaN.
double worstRatio(const double* factored, const unsigned long* perm, const double* norms, unsigned long n);

// The larger of two estimates, NaN when either is NaN.
inline double worse(double a, double b) {
  if (a != a) return a;
  return b != b || b > a ? b : a;
}

// Whether an estimate marks a singular system (NaN included).
inline bool singular(double estimate) { return !(estimate < SINGULAR_RATIO); }

// rowNorms and worstRatio for a block size known at run time or, for blocks
// of two, when compiled (std::integral_constant), so that the short loops
// unroll: the same operations in the same order either way.
template <class Size>
inline void rowNormsOfSize(const double* D, const double* lower, const double* upper, Size n, unsigned long offRows,
                           double* norms) {
  const unsigned long first = n - offRows;
  for (unsigned long i = 0; i < n; ++i) {
    double sum = 0.0;
    for (unsigned long j = 0; j < n; ++j) sum += std::fabs(D[i * n + j]);
    if (i >= first) {
      const unsigned long r = i - first;
      for (unsigned long j = 0; j < n; ++j) {
        if (lower) sum += std::fabs(lower[r * n + j]);
        if (upper) sum += std::fabs(upper[r * n + j]);
      }
    }
    norms[i] = sum;
  }
}

template <class Size>
inline double worstRatioOfSize(const double* factored, const unsigned long* perm, const double* norms, Size n) {
  double worst = 0.0;
  for (unsigned long i = 0; i < n; ++i) {
    const double pivot = std::fabs(factored[i * n + i]);
    const double norm = norms[perm[i]];
    double ratio = pivot > 0.0 && norm > 0.0 ? norm / pivot : std::numeric_limits<double>::infinity();
    if (std::isnan(pivot) || std::isnan(norm)) ratio = std::numeric_limits<double>::quiet_NaN();
    worst = worse(worst, ratio);
  }
  return worst;
}

// The estimate over many pivots, the running `worse` of their ratios
// (from 0) as worstRatio takes each: NaN when a pivot or a norm was NaN,
// else the largest ratio. Kept as a maximum and a flag, so that the pivots
// of a long factorisation cost no branch each.
struct RunningWorst {
  double worst = 0.0;
  bool nan = false;
  void take(double pivot, double norm) { takeQuotient(pivot, norm, norm / std::fabs(pivot)); }
  // take with the quotient norm / |pivot| given.
  void takeQuotient(double pivot, double norm, double quotient) {
    const double p = std::fabs(pivot);
    const double ratio = p > 0.0 && norm > 0.0 ? quotient : std::numeric_limits<double>::infinity();
    nan |= (p != p) | (norm != norm);
    worst = ratio > worst ? ratio : worst;
  }
  // The ratios taken elsewhere: their largest, and whether a pivot or a
  // norm among them was NaN.
  void merge(double largest, bool nanSeen) {
    worst = largest > worst ? largest : worst;
    nan |= nanSeen;
  }
  double estimate() const { return nan ? std::numeric_limits<double>::quiet_NaN() : worst; }
};

}  // namespace BlockRowScale
