#pragma once
// Short forms of the plane and state-and-speed points of these tests.
#include "numerics/basics/FixedVector.h"

inline VecMat::FixedVector<double, 2> v(double x, double y) { return VecMat::makeVector(x, y); }
inline VecMat::FixedVector<double, 3> v(double x, double y, double z) { return VecMat::makeVector(x, y, z); }
