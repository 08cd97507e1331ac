/*
 * Hands column-major copies of A and B to LAPACK's dggev, brings the eigenvectors back to
 * row-major order and packs the finite eigenvalues at the front of re and im. The helpers change
 * layout and scale vectors; solve calls them around the LAPACK call. No state is kept between
 * calls.
 */
#include "Eigenproblem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
// An eigenvalue beta is infinite when |beta| is at most this fraction of the
// sum of |alpha|; an imaginary part of alpha below the same bound is zero.
constexpr double INFINITE_FRACTION = 1e-10;
constexpr double REAL_EIGENVALUE_BOUND = 1e-10;
}  // namespace

// The two trailing sizes are the hidden lengths of the Fortran character arguments jobvl and
// jobvr, hence the 1, 1 in the call.
extern "C" void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* b,
                       const int* ldb, double* alphar, double* alphai, double* beta, double* vl, const int* ldvl,
                       double* vr, const int* ldvr, double* work, const int* lwork, int* info, std::size_t,
                       std::size_t);

namespace {

// The copy also protects the caller's matrices, since dggev overwrites its inputs.
void toColumnMajor(const std::vector<double>& rowMajor, std::vector<double>& columnMajor, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) columnMajor[j * n + i] = rowMajor[i * n + j];
}

void transposeInPlace(std::vector<double>& M, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) std::swap(M[i * n + j], M[j * n + i]);
}

// Divides columns c0 (and c1) of the row-major M by the Euclidean length of
// the two together.
void normaliseColumns(std::vector<double>& M, int n, int c0, int c1) {
  double sum = 0.0;
  for (int r = 0; r < n; ++r) {
    sum += M[r * n + c0] * M[r * n + c0];
    // c1 = -1 means a single real vector. For a complex pair c0 holds the real and c1 the
    // imaginary part, so one common length keeps their ratio: entries 3 and 4 alone give length 5
    // and become 0.6 and 0.8.
    if (c1 >= 0) sum += M[r * n + c1] * M[r * n + c1];
  }
  const double length = std::sqrt(sum);
  if (length == 0.0) return;
  for (int r = 0; r < n; ++r) {
    M[r * n + c0] /= length;
    if (c1 >= 0) M[r * n + c1] /= length;
  }
}

}  // namespace

int Eigenproblem::solve(const std::vector<double>& A, const std::vector<double>& B, std::vector<double>& leftVectors,
                        std::vector<double>& rightVectors, std::vector<double>& re, std::vector<double>& im,
                        std::vector<bool>& finite) {
  // The order follows from the entry count, 9 entries giving n = 3, so A must be square.
  const int n = static_cast<int>(std::sqrt(static_cast<double>(A.size())));
  const std::size_t nn = static_cast<std::size_t>(n) * n;
  if (B.size() < nn) return -123;
  std::vector<double> a(nn), b(nn), alphaR(n), alphaI(n), beta(n);
  toColumnMajor(A, a, n);
  toColumnMajor(B, b, n);
  leftVectors.resize(nn);
  rightVectors.resize(nn);
  // dggev needs a workspace of at least max(1, 8n) entries.
  const int lwork = std::max(8 * n, 1);
  std::vector<double> work(lwork);
  const int ld = std::max(n, 1);
  int info = 0;
  if (n > 0) {
    dggev_("V", "V", &n, a.data(), &ld, b.data(), &ld, alphaR.data(), alphaI.data(), beta.data(),
           leftVectors.data(), &ld, rightVectors.data(), &ld, work.data(), &lwork, &info, 1, 1);
    transposeInPlace(leftVectors, n);
    transposeInPlace(rightVectors, n);
  }
  re.resize(n);
  im.resize(n);
  finite.resize(n, false);
  if (info != 0) return 1;

  // The threshold scales with the problem: alphas 1, 2 and 3 give tol = 6e-10, so a beta of 1e-12
  // counts as infinite.
  double tol = 0.0;
  for (int i = 0; i < n; ++i) tol += std::fabs(alphaR[i]) + std::fabs(alphaI[i]);
  tol *= INFINITE_FRACTION;
  // An empty beta satisfies none_of too, so n = 0 also returns -123.
  if (std::none_of(beta.begin(), beta.end(), [&](double bi) { return std::fabs(bi) > tol; })) return -123;

  int k = 0;
  // i walks LAPACK's entries and k the finite ones: with beta = (1, 0, 2), entries 0 and 2 fill
  // re[0] and re[1].
  for (int i = 0; i < n; ++i) {
    if (std::fabs(beta[i]) <= tol) continue;  // an infinite eigenvalue
    if (std::fabs(alphaI[i]) < REAL_EIGENVALUE_BOUND || i + 1 >= n) {
      re[k] = alphaR[i] / beta[i];
      im[k] = alphaI[i] / beta[i];
      normaliseColumns(leftVectors, n, i, -1);
      normaliseColumns(rightVectors, n, i, -1);
      finite[k] = true;
      k += 1;
    } else {
      // dggev stores a conjugate pair in neighbouring entries, the positive imaginary part first.
      // Both are written from entry i, and the extra ++i skips the partner.
      re[k] = re[k + 1] = alphaR[i] / beta[i];
      im[k] = alphaI[i] / beta[i];
      im[k + 1] = -im[k];
      normaliseColumns(leftVectors, n, i, i + 1);
      normaliseColumns(rightVectors, n, i, i + 1);
      finite[k] = finite[k + 1] = true;
      k += 2;
      ++i;
    }
  }
  return 1;
}
