#pragma once
// Random diagonally dominant block-tridiagonal systems for the solver tests,
// their assembly into a dense matrix, and a dense reference solve (defined
// inline, for the tests and benchmarks alike).

#include <algorithm>
#include <cmath>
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
inline std::vector<double> denseSolve(std::vector<double> A, std::vector<double> b);

// max |a - b| / max(1, max |b|)
inline double relativeDifference(const std::vector<double>& a, const std::vector<double>& b);
inline double relativeDifference(const double* a, const std::vector<double>& b);

// Definitions.

inline BlockSystem::BlockSystem(unsigned long n, unsigned long m, unsigned long N, Corners corners, unsigned seed)
    : n(n), m(m), N(N), corners(corners), D(n * n * N), L(N > 0 ? m * n * (N - 1) : 0), U(L.size()), E1(m * n),
      E2(m * n), b(n * N) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (auto* v : {&D, &L, &U, &b}) std::generate(v->begin(), v->end(), [&] { return u(gen); });
  if (corners != Corners::none) {
    std::generate(E1.begin(), E1.end(), [&] { return u(gen); });
    std::generate(E2.begin(), E2.end(), [&] { return u(gen); });
  }
  // Make the assembled matrix strictly diagonally dominant by rows and
  // columns, with a margin of at least 1 and a random sign.
  const unsigned long k = n * N;
  std::vector<double> row(k, 0.0), col(k, 0.0);
  forEachEntry([&](unsigned long i, unsigned long j, double value) {
    if (i == j) return;
    row[i] += std::fabs(value);
    col[j] += std::fabs(value);
  });
  for (unsigned long i = 0; i < k; ++i) {
    const double magnitude = std::max(row[i], col[i]) + 1.0 + 0.5 * (u(gen) + 1.0);
    const unsigned long blk = i / n, r = i % n;
    D[blk * n * n + r * n + r] = u(gen) < 0 ? -magnitude : magnitude;
  }
}

inline void BlockSystem::forEachEntry(const std::function<void(unsigned long, unsigned long, double)>& f) const {
  auto put = [&](unsigned long bi, unsigned long bj, const double* blk, unsigned long rows) {
    const unsigned long first = n - rows;
    for (unsigned long r = 0; r < rows; ++r)
      for (unsigned long c = 0; c < n; ++c) f(bi * n + first + r, bj * n + c, blk[r * n + c]);
  };
  for (unsigned long q = 0; q < N; ++q) put(q, q, D.data() + q * n * n, n);
  for (unsigned long q = 0; q + 1 < N; ++q) {
    put(q + 1, q, L.data() + q * m * n, m);
    put(q, q + 1, U.data() + q * m * n, m);
  }
  if (corners == Corners::cyclic) {
    put(0, N - 1, E1.data(), m);
    put(N - 1, 0, E2.data(), m);
  } else if (corners == Corners::secondOrder) {
    put(0, 2, E1.data(), m);
    put(N - 1, N - 3, E2.data(), m);
  }
}

inline std::vector<double> BlockSystem::dense() const {
  const unsigned long k = n * N;
  std::vector<double> A(k * k, 0.0);
  forEachEntry([&](unsigned long i, unsigned long j, double value) { A[i * k + j] += value; });
  return A;
}

inline std::vector<double> BlockSystem::referenceSolution() const { return denseSolve(dense(), b); }

inline std::vector<double> denseSolve(std::vector<double> A, std::vector<double> b) {
  const unsigned long k = b.size();
  for (unsigned long c = 0; c < k; ++c) {
    unsigned long p = c;
    for (unsigned long r = c + 1; r < k; ++r)
      if (std::fabs(A[r * k + c]) > std::fabs(A[p * k + c])) p = r;
    if (p != c) {
      for (unsigned long j = 0; j < k; ++j) std::swap(A[c * k + j], A[p * k + j]);
      std::swap(b[c], b[p]);
    }
    for (unsigned long r = c + 1; r < k; ++r) {
      const double f = A[r * k + c] / A[c * k + c];
      if (f == 0.0) continue;
      for (unsigned long j = c; j < k; ++j) A[r * k + j] -= f * A[c * k + j];
      b[r] -= f * b[c];
    }
  }
  for (unsigned long c = k; c-- > 0;) {
    double s = b[c];
    for (unsigned long j = c + 1; j < k; ++j) s -= A[c * k + j] * b[j];
    b[c] = s / A[c * k + c];
  }
  return b;
}

inline double relativeDifference(const double* a, const std::vector<double>& b) {
  double diff = 0.0, scale = 1.0;
  for (unsigned long i = 0; i < b.size(); ++i) {
    const double d = std::fabs(a[i] - b[i]);
    if (!(d <= diff)) diff = d;
    scale = std::max(scale, std::fabs(b[i]));
  }
  return diff / scale;
}

inline double relativeDifference(const std::vector<double>& a, const std::vector<double>& b) {
  return relativeDifference(a.data(), b);
}
