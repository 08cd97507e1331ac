/*
 * Turns the Jacobians at a state into the slope of one family's right eigenvector, the scalar
 * whose level curves are drawn.
 */
#include "loci/ConstEigenDirJet.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "numerics/basics/EigenProblem.h"

double actual_evaluate(ConsLaw<2>::DMat const& DG, ConsLaw<2>::DMat const& DF, Family family) {
  Eigenpair<2> ep;
  EigenProblem<2>().find_eigenpair(DF, DG, family, ep);
  if (ep.eigenvalue.imag != 0.0 || std::isnan(ep.eigenvalue.imag)) return std::numeric_limits<double>::quiet_NaN();
  // The ratio does not depend on the eigenvector's scale or sign: (1, 2) and (-2, -4) both give 2.
  return ep.rightReal[1] / ep.rightReal[0];
}

void ConstEigenDirJet::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& U, unsigned order) const {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order + 1);
  value[0] = actual_evaluate(DG, DF, family_);
  if (order != 0) throw std::logic_error("not implemented");
}
