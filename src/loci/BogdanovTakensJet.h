#pragma once
// The scalar field whose zero set is the Bogdanov-Takens locus: the states
// U at which the travelling-wave field B^-1 (DF - sigma DG) of a shock with
// U as equilibrium has a double zero eigenvalue. The speed sigma is the one
// at which the trace of that matrix vanishes,
//
//   sigma = mix(DF, B) / mix(DG, B),
//
// and the value is det(N - s I) with N = adj(DG) DF and s = det(DG) sigma,
// which equals det DG det(DF - sigma DG). Where mix(DG, B) vanishes sigma
// is not defined and the value is a quiet NaN, which no sign scan counts as
// a crossing. No derivatives are provided (derivative-order mark 0); asking
// for them throws std::logic_error "not implemented".
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class BogdanovTakensJet;

template <>
class BogdanovTakensJet<2> : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;
  using DMat = ConsLaw<2>::DMat;

  explicit BogdanovTakensJet(ConsLaw<2> const& law) : Jet<2, 1>(0), law_(law) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& U, unsigned order) const override;
  // The speed sigma = mix(DF, B) / mix(DG, B) at U (NaN where the
  // denominator vanishes).
  double evaluateSpeed(DVecN const& U) const;

  // The value from the Jacobians and a viscosity matrix, shared with the
  // cached form (which uses B = I).
  static double value(DMat const& DG, DMat const& DF, DMat const& B);

private:
  ConsLaw<2> const& law_;
};
