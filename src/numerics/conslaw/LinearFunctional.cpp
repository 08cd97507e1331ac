/*
 * Scales the edge's perpendicular so that value(a) = 1; c must lie off the edge's line.
 */
#include "numerics/conslaw/LinearFunctional.h"

void LinearFunctional::init(Point const& c_, Point const& a_, Point const& b_) {
  c = c_;
  a = a_;
  b = b_;
  n = VecMat::makeVector(b[1] - a[1], -(b[0] - a[0]));
  n /= n * (a - c);
}
