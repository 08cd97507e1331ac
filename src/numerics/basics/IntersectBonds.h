#pragma once
// The crossing of two closed segments ("bonds") of the plane.
#include "numerics/basics/FixedVector.h"

// Whether the bonds p0-p1 and q0-q1 meet, their end points included. When
// they do, s and t receive the parameters of the crossing on the first and
// on the second bond (p0 + s (p1 - p0) and q0 + t (q1 - q0)) and x the mean
// of those two points; otherwise the outputs are left alone. Parallel bonds
// never meet. No tolerance is applied.
bool intersectBonds(VecMat::FixedVector<double, 2> const& p0, VecMat::FixedVector<double, 2> const& p1,
                    VecMat::FixedVector<double, 2> const& q0, VecMat::FixedVector<double, 2> const& q1, double& s,
                    double& t, VecMat::FixedVector<double, 2>& x);
