#pragma once
// The general (contour) unclassified Hugoniot locus of a reference state that
// the locus owns itself: made by name from the result factory ("Contour
// Unclassified Hugoniot") by computations that need a locus of their own.
// The user writes the state through `ownRefState()` and makes.
#include "loci/ContourUnclassifiedHugoniotImpl.h"
#include "loci/StandaloneUnclassifiedHugoniot.h"

template <std::size_t N>
class StandaloneContourUnclassifiedHugoniot;

template <>
class StandaloneContourUnclassifiedHugoniot<2> : public StandaloneUnclassifiedHugoniot<2> {
public:
  StandaloneContourUnclassifiedHugoniot(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues,
                                        ParallelMode const& parallelMode, ContourAlgorithm const& contourAlgorithm)
      : impl(law, gridValues, ownRefState(), cCurve_, parallelMode, contourAlgorithm) {}
  StandaloneContourUnclassifiedHugoniot(StandaloneContourUnclassifiedHugoniot const&) = delete;
  StandaloneContourUnclassifiedHugoniot& operator=(StandaloneContourUnclassifiedHugoniot const&) = delete;

  // Empties the polylines, then contours the locus of the owned state.
  void make() override;
  // With the debug channel "HugoniotGrid": the locus and the crossed cells.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  ContourUnclassifiedHugoniotImpl<2> impl;
};
