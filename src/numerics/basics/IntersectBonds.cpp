#include "numerics/basics/IntersectBonds.h"

#include <cmath>

bool intersectBonds(VecMat::FixedVector<double, 2> const& p0, VecMat::FixedVector<double, 2> const& p1,
                    VecMat::FixedVector<double, 2> const& q0, VecMat::FixedVector<double, 2> const& q1, double& s,
                    double& t, VecMat::FixedVector<double, 2>& x) {
  VecMat::FixedVector<double, 2> const d1 = p1 - p0;
  VecMat::FixedVector<double, 2> const d2 = q1 - q0;
  VecMat::FixedVector<double, 2> const r = q0 - p0;
  // Cramer's rule for p0 + s d1 = q0 + t d2: s = A / D, t = B / D. Each
  // parameter lies in [0, 1] exactly when its numerator has the sign of D
  // (or is 0) and is not larger in magnitude; D = 0 (parallel bonds) fails
  // the second test for every A and B but 0, and then the first.
  double const D = d2[0] * d1[1] - d2[1] * d1[0];
  double const A = d2[0] * r[1] - d2[1] * r[0];
  if (D * A < 0 || std::fabs(A) > std::fabs(D)) return false;
  double const B = d1[0] * r[1] - d1[1] * r[0];
  if (D * B < 0 || std::fabs(B) > std::fabs(D)) return false;
  if (D == 0) return false;
  s = A / D;
  t = B / D;
  x = 0.5 * ((p0 + s * d1) + (q0 + t * d2));
  return true;
}
