/*
 * Runs a batch of cells through a single holder, copying each cell's results out before the next
 * evaluation overwrites them.
 */
#include "PhysicsTQX.h"

void PhysicsTQX::accumulationAndFlux(PhysicsDataHolder& h, Evaluation e, double* states, double* old, const double* p,
                                     double* v, const double* x, double t, unsigned long first, unsigned long count,
                                     double* G, double* F, double* DG, double* DF) {
  const unsigned long n = h.nEq, nn = n * n;
  for (unsigned long j = 0; j < count; ++j) {
    // Inputs go by mesh cell, results by place in the batch: first = 10 and j = 2 read cell 12 and
    // write slot 2.
    const unsigned long k = first + j;
    // A local copy, because the evaluations take the pressure by non-const reference.
    double pk = p ? p[k] : 0.0;
    double* state = states + k * n;
    if (e == Evaluation::oldLevel)
      setPDEAndCstFunctions(h, state, pk, v[k], x[k], t, k);
    else if (e == Evaluation::values)
      values(h, state, old + k * n, pk, v[k], x[k], t, k);
    else
      jet(h, state, old + k * n, pk, v[k], x[k], t, k);
    for (unsigned long r = 0; r < n; ++r) {
      G[j * n + r] = h.G[r];
      F[j * n + r] = h.F[r];
    }
    if (e == Evaluation::jet)
      for (unsigned long m = 0; m < nn; ++m) {
        DG[j * nn + m] = h.DG[m];
        DF[j * nn + m] = h.DF[m];
      }
  }
}
