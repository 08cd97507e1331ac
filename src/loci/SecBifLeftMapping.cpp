/*
 * Evaluates the law at order 0 and packs state, G and F in the order SecBifExpression reads them.
 */
#include "loci/SecBifLeftMapping.h"

void SecBifLeftMapping<2>::evaluate(VecMat::FixedVector<double, 6>& values,
                                    VecMat::FixedVector<double, 2> const& U) const {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
  values = VecMat::makeVector(U[0], U[1], G[0], G[1], F[0], F[1]);
}
