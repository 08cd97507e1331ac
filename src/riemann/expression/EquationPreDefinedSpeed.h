#pragma once
// Node quantities of a conservation law with a speed given as a third
// coordinate: at (U_0, U_1, s), (G_0, G_1, F_0, F_1, s).
#include <cstddef>

#include "concept/Mapping.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class EquationPreDefinedSpeed;

template <>
class EquationPreDefinedSpeed<2> : public Mapping<3, 5> {
public:
  explicit EquationPreDefinedSpeed(ConsLaw<2> const& law) : law_(law) {}

  void evaluate(VecMat::FixedVector<double, 5>& out, VecMat::FixedVector<double, 3> const& x) const override;

private:
  ConsLaw<2> const& law_;
};
