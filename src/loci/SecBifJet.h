#pragma once
// The secondary bifurcation equations (see SecBifExpression) evaluated from
// the law at the pair x = (U_L, U_R). Values only (derivative order mark
// 0): any other order throws std::logic_error "not implemented" after the
// values are written.
#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"

class SecBifJet : public Jet<4, 3> {
public:
  explicit SecBifJet(ConsLaw<2> const& law) : Jet<4, 3>(0), law_(law) {}

  using Jet<4, 3>::evaluate;
  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& x, unsigned order) const override;

private:
  ConsLaw<2> const& law_;
};
