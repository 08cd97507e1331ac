#pragma once
// The scalar field whose zero set is the coincidence locus of a system of
// two conservation laws, where the two characteristic speeds meet.
//
// The speeds at U are the roots of det(DF - lambda DG) = q lambda^2 - p
// lambda + r with q = det DG, r = det DF and p = mix(DF, DG), the mixed
// determinant X11 Y22 + X22 Y11 - X12 Y21 - X21 Y12. The value is the
// discriminant Delta = p^2 - 4 q r: positive where the speeds are real and
// distinct, zero where they coincide, negative where they form a complex
// pair. With order >= 1 the jet gives its gradient from the law's second
// derivatives; the second-derivative output is left untouched.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class CoincidenceJet;

template <>
class CoincidenceJet<2> : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;

  explicit CoincidenceJet(ConsLaw<2> const& law) : Jet<2, 1>(1), law_(law) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& U, unsigned order) const override;
  // The double root p / (2 det DG) of the characteristic polynomial, the
  // common speed of the two families where Delta = 0.
  double evaluateSpeed(DVecN const& U) const;

private:
  ConsLaw<2> const& law_;
};
