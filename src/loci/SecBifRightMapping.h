#pragma once
// The node values of a right state for the secondary bifurcation locus:
// (U_0, U_1, G_0, G_1, F_0, F_1, then DG and DF row by row).
#include <cstddef>

#include "concept/Mapping.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class SecBifRightMapping;

template <>
class SecBifRightMapping<2> : public Mapping<2, 14> {
public:
  explicit SecBifRightMapping(ConsLaw<2> const& law) : law_(law) {}
  void evaluate(VecMat::FixedVector<double, 14>& values, VecMat::FixedVector<double, 2> const& U) const override;

private:
  ConsLaw<2> const& law_;
};
