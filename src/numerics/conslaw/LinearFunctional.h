#pragma once
// The affine function of one edge of a convex polygon: value(x) = n.(x - c),
// 0 at the centre c and 1 on the line through the edge's ends a and b; for c
// inside the polygon the normal n points outwards.
#include "numerics/basics/FixedVector.h"

class LinearFunctional {
public:
  using Point = VecMat::FixedVector<double, 2>;

  void init(Point const& c, Point const& a, Point const& b);
  double value(Point const& x) const { return n * (x - c); }

  Point c;
  Point a;
  Point b;
  Point n;
};
