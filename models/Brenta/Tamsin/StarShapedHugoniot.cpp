/*
 * Runs the closed-form Hugoniot computation for a reference state owned elsewhere.
 */
#include "StarShapedHugoniot.h"

StarShapedHugoniot::StarShapedHugoniot(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid,
                                       DVec const& refState)
    : UnclassifiedHugoniot<2>(refState), StarShapedHugoniotImpl(law, scales, grid, refState, cCurve_) {}

void StarShapedHugoniot::make() {
  // Must come first, as the closed form appends to the polylines emptied here.
  UnclassifiedHugoniot<2>::make();
  StarShapedHugoniotImpl::make();
}
