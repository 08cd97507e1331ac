#pragma once
// The equations of the double sonic locus at a pair x = (U_L, U_R): with a
// the real part of the left family's speed at U_L and g + ih the right
// family's speed at U_R,
//   value[k] = F_k(U_R) - F_k(U_L) - g (G_k(U_R) - G_k(U_L)),  k = 0, 1,
//   value[2] = (g - a) + sigma |h|,  sigma = +1 for g - a > 0, else -1,
// so the pair is joined by a shock of speed g (Rankine-Hugoniot with the
// right state's speed) that is sonic at both states. A complex right speed
// moves value[2] away from zero whatever the sign of its imaginary part.
//
// Values only (derivative order mark 0): any other order throws
// std::logic_error "not implemented" after the values are written.
#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/NumericsEnums.h"

class DoubleSonicJet : public Jet<4, 3> {
public:
  DoubleSonicJet(ConsLaw<2> const& law, Family leftFamily, Family rightFamily)
      : Jet<4, 3>(0), law_(law), leftFamily_(leftFamily), rightFamily_(rightFamily) {}

  using Jet<4, 3>::evaluate;
  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& x, unsigned order) const override;

private:
  ConsLaw<2> const& law_;
  Family leftFamily_;
  Family rightFamily_;
};
