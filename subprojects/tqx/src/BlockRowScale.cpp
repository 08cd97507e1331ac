#include "BlockRowScale.h"

#include <cmath>
#include <limits>

namespace BlockRowScale {

void rowNorms(const double* D, const double* lower, const double* upper, unsigned long n, unsigned long offRows,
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

double worstRatio(const double* factored, const unsigned long* perm, const double* norms, unsigned long n) {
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

}  // namespace BlockRowScale
