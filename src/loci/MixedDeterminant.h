#pragma once
// Determinant and mixed determinant of 2 x 2 matrices:
//   det(X - lambda Y) = det X - lambda mix(X, Y) + lambda^2 det Y,
//   mix(X, Y) = X11 Y22 + X22 Y11 - X12 Y21 - X21 Y12,
// so that mix(X, I) = trace X and mix(X, X) = 2 det X.
#include "numerics/basics/FixedVector.h"

inline double determinant(VecMat::FixedMatrix<double, 2, 2> const& X) { return X(0, 0) * X(1, 1) - X(0, 1) * X(1, 0); }

inline double mixedDeterminant(VecMat::FixedMatrix<double, 2, 2> const& X, VecMat::FixedMatrix<double, 2, 2> const& Y) {
  return X(0, 0) * Y(1, 1) + X(1, 1) * Y(0, 0) - X(0, 1) * Y(1, 0) - X(1, 0) * Y(0, 1);
}
