/*
 * Makes the found state current, then the shock speed interpolated at that same point.
 */
#include "search/ShockCurveClosestPoint.h"

void ShockCurveClosestPoint<2>::store(bool) {
  CurrentStateSpeed<2>::setState(outPoint_, "ShockCurveClosestPoint::store");
  CurrentStateSpeed<2>::setSpeed(solInterpolatedPoint().shockSpeed_, "ShockCurveClosestPoint::store");
}
