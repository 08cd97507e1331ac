#pragma once
// The node values of a left state for the secondary bifurcation locus:
// (U_0, U_1, G_0, G_1, F_0, F_1).
#include <cstddef>

#include "concept/Mapping.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class SecBifLeftMapping;

template <>
class SecBifLeftMapping<2> : public Mapping<2, 6> {
public:
  explicit SecBifLeftMapping(ConsLaw<2> const& law) : law_(law) {}
  void evaluate(VecMat::FixedVector<double, 6>& values, VecMat::FixedVector<double, 2> const& U) const override;

private:
  ConsLaw<2> const& law_;
};
