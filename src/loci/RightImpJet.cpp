/*
 * Makes one law call, derives the shock speed from its values, and builds both residuals and their
 * Jacobian from that speed.
 */
#include "loci/RightImpJet.h"

#include <limits>

#include "numerics/conslaw/ShockExpression.h"

void RightImpJet<2>::evaluate(DVec& y, Jacobian& Dy, Hessians&, DVec const& U, unsigned order) const {
  // The matrix M already needs first derivatives, so the law runs one order higher than asked; the
  // largest unsigned maps to 1 because adding 1 would wrap to 0.
  unsigned const lawOrder = order == std::numeric_limits<unsigned>::max() ? 1u : order + 1;
  DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, lawOrder);
  double const s = ShockExpression<2>::get(Gref_, G, Fref_, F);
  DVec const dG = G - Gref_;
  DVec const dF = F - Fref_;
  ConsLaw<2>::DMat M;
  for (std::size_t j = 0; j < 2; ++j)
    for (std::size_t k = 0; k < 2; ++k) M(j, k) = s * DG(j, k) - DF(j, k);
  // Zero exactly when dF and dG are parallel, so no division by a component of dG is needed.
  y[0] = dF[1] * dG[0] - dF[0] * dG[1];
  y[1] = M(0, 0) * M(1, 1) - M(0, 1) * M(1, 0);
  if (order < 1) return;
  double const A = dG * dG;
  double const FG = dF * dG;
  for (std::size_t i = 0; i < 2; ++i) {
    // The derivative of s = (dF . dG) / |dG|^2.
    double const dNum = dG[0] * DF(0, i) + dF[0] * DG(0, i) + dG[1] * DF(1, i) + dF[1] * DG(1, i);
    double const dDen = 2 * (dG[0] * DG(0, i) + dG[1] * DG(1, i));
    double const ds = (dNum * A - FG * dDen) / (A * A);
    Dy(0, i) = dG[0] * DF(1, i) + dF[1] * DG(0, i) - dG[1] * DF(0, i) - dF[0] * DG(1, i);
    // The speed depends on U, so each entry of M changes through ds as well as through the law's
    // second derivatives.
    ConsLaw<2>::DMat dM;
    for (std::size_t j = 0; j < 2; ++j)
      for (std::size_t k = 0; k < 2; ++k) dM(j, k) = ds * DG(j, k) + s * D2G[j](k, i) - D2F[j](k, i);
    Dy(1, i) = dM(0, 0) * M(1, 1) + M(0, 0) * dM(1, 1) - dM(0, 1) * M(1, 0) - M(0, 1) * dM(1, 0);
  }
}
