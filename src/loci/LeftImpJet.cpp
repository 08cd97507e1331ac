/*
 * Turns one evaluation of the law into the residual and, from order 1 up, its Jacobian, at the
 * holder's current speed.
 */
#include "loci/LeftImpJet.h"

void LeftImpJet<2>::evaluate(DVec& y, Jacobian& Dy, Hessians&, DVec const& U, unsigned order) const {
  DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  y = (F - Fref_) - speed_ * (G - Gref_);
  if (order >= 1)
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j) Dy(i, j) = DF(i, j) - speed_ * DG(i, j);
}
