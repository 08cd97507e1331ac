/*
 * Evaluates the discriminant of the characteristic polynomial, its gradient and the double root,
 * all from 2 x 2 determinants of the flux and accumulation Jacobians.
 */
#include "loci/CoincidenceJet.h"

namespace {

using M2 = ConsLaw<2>::DMat;

double det(M2 const& X) { return X(0, 0) * X(1, 1) - X(0, 1) * X(1, 0); }

// det(X - lambda Y) = det X - lambda mix(X, Y) + lambda^2 det Y.
double mix(M2 const& X, M2 const& Y) {
  // Symmetric in X and Y, with mix(X, X) = 2 det X.
  return X(0, 0) * Y(1, 1) + X(1, 1) * Y(0, 0) - X(0, 1) * Y(1, 0) - X(1, 0) * Y(0, 1);
}

}  // namespace

void CoincidenceJet<2>::evaluate(DVecM& value, Jacobian& Dvalue, Hessians&, DVecN const& U, unsigned order) const {
  ConsLaw<2>::DVec G, F;
  M2 DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  // The gradient differentiates the Jacobians, so it needs the law's second derivatives; the value
  // alone needs only first ones.
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order >= 1 ? 2 : 1);
  double const p = mix(DF, DG);
  double const q = det(DG);
  double const r = det(DF);
  value[0] = p * p - 4 * q * r;
  if (order == 0) return;
  for (std::size_t k = 0; k < 2; ++k) {
    M2 const dDG = jacobianDerivative(D2G, k);
    M2 const dDF = jacobianDerivative(D2F, k);
    // The mixed determinant is bilinear, and d det X = mix(dX, X).
    double const dp = mix(dDF, DG) + mix(DF, dDG);
    double const dq = mix(dDG, DG);
    double const dr = mix(dDF, DF);
    Dvalue(0, k) = 2 * p * dp - 4 * r * dq - 4 * q * dr;
  }
}

double CoincidenceJet<2>::evaluateSpeed(DVecN const& U) const {
  ConsLaw<2>::DVec G, F;
  M2 DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  return mix(DF, DG) / (2 * det(DG));
}
