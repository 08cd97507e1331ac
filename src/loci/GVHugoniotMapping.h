#pragma once
// The Hugoniot function of HugoniotJet<2> evaluated on the cached values of
// one grid node (ConsLawGridValues<2>: state, G, F, ...), so that a sign
// scan over a grid whose accumulation and flux are cached costs only the
// cross products when the reference state changes.
#include <cstddef>
#include <list>

#include "concept/Mapping.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class GVHugoniotMapping;

template <>
class GVHugoniotMapping<2> : public Mapping<16, 1> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  GVHugoniotMapping(ConsLaw<2> const& law, DVec const& refState);

  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& values) const override;
  // Re-reads the reference state and evaluates the law there.
  virtual void reset();
  // The node groups read: AccumFlux.
  std::list<GridValuesGroup> gridValuesGroups() const { return {GridValuesGroup::AccumFlux}; }

private:
  ConsLaw<2> const& law_;
  DVec const& refState_;
  DVec refStateCopy_;
  DVec G0_, F0_;
};

// The cached form of HugoniotJet<3> on the 30 values of a node of
// ConsLawGridValues<3>.
template <>
class GVHugoniotMapping<3> : public Mapping<30, 2> {
public:
  using DVec = VecMat::FixedVector<double, 3>;

  GVHugoniotMapping(ConsLaw<3> const& law, DVec const& refState);

  void evaluate(VecMat::FixedVector<double, 2>& y, VecMat::FixedVector<double, 30> const& values) const override;
  virtual void reset();
  std::list<GridValuesGroup> gridValuesGroups() const { return {GridValuesGroup::AccumFlux}; }

private:
  ConsLaw<3> const& law_;
  DVec const& refState_;
  DVec refStateCopy_;
  DVec G0_, F0_;
};
