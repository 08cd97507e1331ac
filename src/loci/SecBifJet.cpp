/*
 * Splits the pair into its two states, evaluates the law at each and passes the results to the
 * shared formulas.
 */
#include "loci/SecBifJet.h"

#include <stdexcept>

#include "loci/SecBifExpression.h"

void SecBifJet::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& x, unsigned order) const {
  ConsLaw<2>::DVec GL, FL, GR, FR;
  ConsLaw<2>::DMat DGL, DFL, DGR, DFR;
  ConsLaw<2>::Hessians D2G, D2F;
  // Order 0 suffices at U_L, since the equations differentiate only in U_R.
  law_.evaluate(GL, DGL, D2G, FL, DFL, D2F, VecMat::makeVector(x[0], x[1]), 0);
  law_.evaluate(GR, DGR, D2G, FR, DFR, D2F, VecMat::makeVector(x[2], x[3]), 1);
  SecBifExpression::values(value, GL, FL, GR, FR, DGR, DFR);
  if (order != 0) throw std::logic_error("not implemented");
}
