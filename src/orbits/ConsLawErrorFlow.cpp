/*
 * Plots the finite-difference error of one conservation-law entry by acting as the jet that the
 * error mapping samples, with the level-curve flow drawn from that mapping. The order held in the
 * list starts at 0 and gets its working value in make(), just before the flow runs.
 */
#include "orbits/ConsLawErrorFlow.h"

ConsLawErrorFlow<2>::ConsLawErrorFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary,
                                      ConsLaw<2>& law, FiniteDifference const& rule, DVec const& stepPoint,
                                      unsigned const& order, FieldMode const& fieldMode,
                                      MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry,
                                      ParallelMode const& parallelMode)
    : ConsLawToJet<2>(law, fieldMode),
      fieldMode_(fieldMode),
      orders_{0u},
      mapping_(*this, rule, stepPoint, orders_.front(), matrixEntry, tensorEntry),
      flow_(grid, resolution, boundary, mapping_, parallelMode),
      order_(order) {}

void ConsLawErrorFlow<2>::make() {
  // With order_ 1 this gives 2 for the viscosity and 1 for the other fields.
  orders_.front() = order_ + (fieldMode_ == FieldMode::Viscosity ? 1u : 0u);
  flow_.Flow<2>::make();
}

std::string const& ConsLawErrorFlow<2>::name() const {
  static std::string const n = "ConsLaw Error Flow";
  return n;
}

plenar::GeomObj ConsLawErrorFlow<2>::geomObj(plenar::Space const& space) const { return flow_.geomObj(space); }
