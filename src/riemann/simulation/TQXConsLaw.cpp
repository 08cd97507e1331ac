/*
 * Evaluates the two-component law and copies its results into the flat arrays of the solver. The
 * three per-cell entries differ only in the order they pass to fill, which does the work for one
 * cell. The batch entry hands a run of cells straight to the law and touches neither the holder
 * nor the viscosity. No call writes to a member, so calls share just the law and the eps behind
 * the pointer.
 */
#include "riemann/simulation/TQXConsLaw.h"

void TQXConsLaw::setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double& p, double& v, double const& x,
                                       double const& t, unsigned long const& i) {
  (void)p, (void)v, (void)x, (void)t, (void)i;
  fill(h, u, 0);
}

void TQXConsLaw::jet(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, double const& x,
                     double const& t, unsigned long const& i) {
  (void)uOld, (void)p, (void)v, (void)x, (void)t, (void)i;
  fill(h, u, 1);
}

void TQXConsLaw::values(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, double const& x,
                        double const& t, unsigned long const& i) {
  (void)uOld, (void)p, (void)v, (void)x, (void)t, (void)i;
  fill(h, u, 0);
}

void TQXConsLaw::fill(PhysicsDataHolder& h, double const* u, unsigned order) const {
  // Local work arrays: the parallel assembly calls this from several threads.
  ConsLaw<2>::DVec U;
  U[0] = u[0];
  U[1] = u[1];
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  for (unsigned i = 0; i < 2; ++i) {
    h.G[i] = G[i];
    h.F[i] = F[i];
  }
  if (order > 0)
    for (unsigned i = 0; i < 2; ++i)
      for (unsigned j = 0; j < 2; ++j) {
        // Row-major: entry (1, 0) goes to position 2.
        h.DG[2 * i + j] = DG(i, j);
        h.DF[2 * i + j] = DF(i, j);
      }
  if (!viscosity_) return;
  ConsLaw<2>::DMat B;
  ConsLaw<2>::Hessians DB;
  law_.evaluate(B, DB, U, order);
  // Read at each call, so a value the caller sets after construction takes effect.
  double const eps = *epsilon_;
  for (unsigned i = 0; i < 2; ++i)
    for (unsigned j = 0; j < 2; ++j) h.B[2 * i + j] = eps * B(i, j);
  if (order == 0) return;
  // DB[i](j, k) = dB(i, j)/dU_k; the holder's DB((2i + j) 2 + k) is the same.
  for (unsigned i = 0; i < 2; ++i)
    for (unsigned j = 0; j < 2; ++j)
      for (unsigned k = 0; k < 2; ++k) h.DB[(2 * i + j) * 2 + k] = eps * DB[i](j, k);
}

void TQXConsLaw::accumulationAndFlux(PhysicsDataHolder& h, Evaluation e, double* states, double* old,
                                     double const* p, double* v, double const* x, double t, unsigned long first,
                                     unsigned long count, double* G, double* F, double* DG, double* DF) {
  (void)h, (void)old, (void)p, (void)v, (void)x, (void)t;
  // Two values per cell: first = 3 starts reading at states[6]. The output pointers are passed on
  // unshifted.
  law_.evaluateStates(count, states + 2 * first, e == Evaluation::jet ? 1 : 0, G, F, DG, DF);
}
