#pragma once
// The two equations of the inflection locus over (u0, u1, t): with the
// direction r = (cos pi t, sin pi t) and its normal n = (-sin pi t,
// cos pi t),
//
//   value1 = n . (M r),  M = DG^-1 DF   (zero where r is an eigenvector),
//   value2 = l . a,      a_i = r^T (D2F[i] - w D2G[i]) r,
//
// with w = r . (M r) the Rayleigh quotient and l = r adj(DF - w DG), a left
// eigenvector of DF - w DG where value1 vanishes. Then value2 is, up to a
// non-zero factor, the derivative of the characteristic speed along r, so
// both vanish where the family of r loses genuine nonlinearity. For a
// trivial accumulation (G = U) the same formulas are evaluated with DG = I
// and without the inverse.
//
// No derivatives: derivative-order mark 0; asking for them throws
// std::logic_error "not implemented" after the values are written.
#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"

class InflectionJet : public Jet<3, 2> {
public:
  using Jet<3, 2>::evaluate;

  explicit InflectionJet(ConsLaw<2> const& law) : Jet<3, 2>(0), law_(law) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& X, unsigned order) const override;

  // The same on values already evaluated at the state (G = U when
  // `trivial`) and the direction r = (c, s) = (cos pi t, sin pi t), for
  // callers that evaluate the law once per state and the direction once
  // per angle.
  static void values(ConsLaw<2>::DMat const& DG, ConsLaw<2>::DMat const& DF, ConsLaw<2>::Hessians const& D2G,
                     ConsLaw<2>::Hessians const& D2F, bool trivial, double c, double s, DVecM& value);

private:
  ConsLaw<2> const& law_;
};
