/*
 * Runs the closed-form Hugoniot computation on a reference state held by the locus itself, after
 * the base make has prepared the polylines.
 */
#include "StandaloneStarShapedHugoniot.h"

StandaloneStarShapedHugoniot::StandaloneStarShapedHugoniot(ConsLaw<2> const& law, Scales<2> const& scales,
                                                           Grid<2> const& grid)
    : StarShapedHugoniotImpl(law, scales, grid, ownRefState(), cCurve_) {}

void StandaloneStarShapedHugoniot::make() {
  UnclassifiedHugoniot<2>::make();
  StarShapedHugoniotImpl::make();
}
