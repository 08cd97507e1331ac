/*
 * Both picks must be resolved before the boundary is made, since it starts from the samples and
 * guess they select.
 */
#include "orbits/transitional/TransitionalBoundaryAtPoints.h"

void TransitionalBoundaryAtPoints<2>::make() {
  guess_.point_ = first;
  guess_.make();
  guess_.point_ = second;
  guess_.make();
  boundary_.make();
}
