#pragma once
// The general Hugoniot locus: the result part (UnclassifiedHugoniot<2>)
// whose polylines the contour machinery fills.
#include <cstddef>

#include "loci/ContourUnclassifiedHugoniotImpl.h"
#include "loci/UnclassifiedHugoniot.h"

template <std::size_t N>
class ContourUnclassifiedHugoniot;

template <>
class ContourUnclassifiedHugoniot<2> : public UnclassifiedHugoniot<2>, ContourUnclassifiedHugoniotImpl<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ContourUnclassifiedHugoniot(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues, DVec const& refState,
                              ParallelMode const& parallelMode, ContourAlgorithm const& contourAlgorithm)
      : UnclassifiedHugoniot<2>(refState),
        ContourUnclassifiedHugoniotImpl<2>(law, gridValues, refState, cCurve_, parallelMode, contourAlgorithm) {}

  void make() override {
    recycleOutput();
    UnclassifiedHugoniot<2>::make();
    ContourUnclassifiedHugoniotImpl<2>::make();
  }
  // With the debug channel "HugoniotGrid": the locus and the crossed cells.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  using ContourUnclassifiedHugoniotImpl<2>::crossedCells;
  using ContourUnclassifiedHugoniotImpl<2>::findFixedCoordinate;
};
