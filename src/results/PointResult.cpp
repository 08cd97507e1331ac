/*
 * Draws the pointed-to point, which must outlive this object.
 */
#include "results/PointResult.h"

#include "plenar/Point.h"

plenar::GeomObj PointResult::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Point p(space);
  p[0] = (*point_)[0];
  p[1] = (*point_)[1];
  return p;
}
