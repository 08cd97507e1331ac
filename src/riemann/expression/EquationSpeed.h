#pragma once
// Node quantities of a conservation law with a characteristic speed: at a
// state U, (G_0, G_1, F_0, F_1, lambda), lambda the real part of the
// family's root of det(DF - lambda DG) = 0 (the smaller root for Slow, the
// larger for any other family).
#include <cstddef>

#include "concept/Mapping.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class EquationSpeed;

template <>
class EquationSpeed<2> : public Mapping<2, 5> {
public:
  EquationSpeed(ConsLaw<2> const& law, Family family) : law_(law), family_(family) {}

  void evaluate(VecMat::FixedVector<double, 5>& out, VecMat::FixedVector<double, 2> const& U) const override;

private:
  ConsLaw<2> const& law_;
  Family family_;
};
