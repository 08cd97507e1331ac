#pragma once
// The coincidence discriminant Delta = mix(DF, DG)^2 - 4 det DG det DF
// (see CoincidenceJet) on the cached Jacobians of one grid node of
// ConsLawGridValues<2>, without evaluating the law.
#include <cstddef>
#include <list>

#include "concept/Mapping.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class GVCoincidenceMapping;

template <>
class GVCoincidenceMapping<2> : public Mapping<16, 1> {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& values) const override;
  // The node groups read: JacAccumFlux.
  std::list<GridValuesGroup> gridValuesGroups() const { return {GridValuesGroup::JacAccumFlux}; }
};
