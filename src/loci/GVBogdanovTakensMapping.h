#pragma once
// The Bogdanov-Takens function of BogdanovTakensJet<2> on the cached
// Jacobians of one grid node, with the identity in place of the viscosity
// matrix (sigma = trace DF / trace DG). The sign scan selects cells with
// it; the cells are then solved with the jet and the law's viscosity.
#include <cstddef>
#include <list>

#include "concept/Mapping.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class GVBogdanovTakensMapping;

template <>
class GVBogdanovTakensMapping<2> : public Mapping<16, 1> {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& values) const override;
  // The node groups read: JacAccumFlux.
  std::list<GridValuesGroup> gridValuesGroups() const { return {GridValuesGroup::JacAccumFlux}; }
};
