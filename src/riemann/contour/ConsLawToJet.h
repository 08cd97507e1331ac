#pragma once
// One field of a conservation law seen as a jet, so that the jet testers
// can check the law's derivatives: the accumulation G or the flux F with
// their Jacobians and second derivatives, or the viscosity matrix B tested
// as if it were the Jacobian of a field (B in the Jacobian slot, dB in the
// second-derivative slot, nothing in the value slot).
//
// The field is read from the referenced FieldMode at every evaluation.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ConsLawToJet;

template <>
class ConsLawToJet<2> : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;

  // Takes the law's derivative-order mark; keeps both references.
  ConsLawToJet(ConsLaw<2> const& law, FieldMode const& fieldMode)
      : Jet<2, 2>(law.max_order()), law_(law), fieldMode_(fieldMode) {}

  // Accumulation or Flux: the value, the Jacobian for order >= 1 and the
  // second derivatives for order >= 2. Viscosity: with order 0 nothing,
  // else B into Dy and, for order >= 2, dB into D2y laid out like the
  // second derivatives of a field whose Jacobian is B:
  // D2y[i](j, k) = dB(i, j)/dU_k.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& U, unsigned order) const override;

  ConsLaw<2> const& law() const { return law_; }
  FieldMode fieldMode() const { return fieldMode_; }

private:
  ConsLaw<2> const& law_;
  FieldMode const& fieldMode_;
};
