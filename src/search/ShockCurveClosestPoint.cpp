#include "search/ShockCurveClosestPoint.h"

void ShockCurveClosestPoint<2>::store(bool) {
  CurrentStateSpeed<2>::setState(outPoint_);
  CurrentStateSpeed<2>::setSpeed(solInterpolatedPoint().shockSpeed_);
}
