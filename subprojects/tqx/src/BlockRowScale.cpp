/*
 * Instantiates the header's norm and pivot-ratio templates for a block size known at run time,
 * giving callers ordinary functions with the same results.
 */
#include "BlockRowScale.h"

#include <cmath>
#include <limits>

namespace BlockRowScale {

void rowNorms(const double* D, const double* lower, const double* upper, unsigned long n, unsigned long offRows,
              double* norms) {
  rowNormsOfSize(D, lower, upper, n, offRows, norms);
}

double worstRatio(const double* factored, const unsigned long* perm, const double* norms, unsigned long n) {
  return worstRatioOfSize(factored, perm, norms, n);
}

}  // namespace BlockRowScale
