/*
 * Evaluates the locus's scalar field and its speed from the law's Jacobians and viscosity matrix.
 * evaluate() passes these matrices to the static value(), while evaluateSpeed() forms the quotient
 * directly.
 */
#include "loci/BogdanovTakensJet.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "loci/MixedDeterminant.h"

double BogdanovTakensJet<2>::value(DMat const& A, DMat const& DF, DMat const& B) {
  double const q = mixedDeterminant(A, B);
  if (q == 0.0) return std::numeric_limits<double>::quiet_NaN();
  // N = adj(A) DF.
  double const n11 = A(1, 1) * DF(0, 0) - A(0, 1) * DF(1, 0);
  double const n12 = A(1, 1) * DF(0, 1) - A(0, 1) * DF(1, 1);
  double const n21 = -A(1, 0) * DF(0, 0) + A(0, 0) * DF(1, 0);
  double const n22 = -A(1, 0) * DF(0, 1) + A(0, 0) * DF(1, 1);
  double const p = mixedDeterminant(DF, B);
  double const s = determinant(A) * p / q;
  double const v = (n11 - s) * (n22 - s) - n12 * n21;
  // The exact test on q misses a tiny q that makes s overflow; such results become NaN here too.
  return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

void BogdanovTakensJet<2>::evaluate(DVecM& v, Jacobian&, Hessians&, DVecN const& U, unsigned order) const {
  ConsLaw<2>::DVec G, F;
  DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  law_.evaluate(B, DB, U, 1);
  v[0] = value(DG, DF, B);
  // Order 0 alone is served; v[0] is already written when this throws.
  if (order != 0) throw std::logic_error("not implemented");
}

double BogdanovTakensJet<2>::evaluateSpeed(DVecN const& U) const {
  ConsLaw<2>::DVec G, F;
  DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  law_.evaluate(B, DB, U, 1);
  double const q = mixedDeterminant(DG, B);
  if (q == 0.0) return std::numeric_limits<double>::quiet_NaN();
  return mixedDeterminant(DF, B) / q;
}
