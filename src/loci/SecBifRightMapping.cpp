/*
 * Flattens one first-order evaluation of the law at U into a single 14-vector.
 */
#include "loci/SecBifRightMapping.h"

void SecBifRightMapping<2>::evaluate(VecMat::FixedVector<double, 14>& values,
                                     VecMat::FixedVector<double, 2> const& U) const {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  values[0] = U[0];
  values[1] = U[1];
  values[2] = G[0];
  values[3] = G[1];
  values[4] = F[0];
  values[5] = F[1];
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      // Each Jacobian fills four consecutive slots: (i, j) = (1, 0) puts DG in slot 8 and DF in
      // slot 12.
      values[6 + 2 * i + j] = DG(i, j);
      values[10 + 2 * i + j] = DF(i, j);
    }
}
