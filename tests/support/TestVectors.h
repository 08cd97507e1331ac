#pragma once
// Short spellings of the small vectors and matrices of the tests.
#include <cmath>

#include "numerics/basics/FixedVector.h"

using V2 = VecMat::FixedVector<double, 2>;
using U2 = VecMat::FixedVector<unsigned long, 2>;
using M2 = VecMat::FixedMatrix<double, 2, 2>;

inline V2 v2(double x, double y) { return VecMat::makeVector(x, y); }
// The same for the sources that spell it vec: they declare it with
// `using test_vectors::vec;`, so that sources compiled in one batch share
// the one function.
namespace test_vectors {
inline V2 vec(double x, double y) { return VecMat::makeVector(x, y); }
}  // namespace test_vectors
inline U2 u2(unsigned long x, unsigned long y) { return VecMat::makeVector(x, y); }
// [[a, b], [c, d]]
inline M2 m2(double a, double b, double c, double d) {
  M2 m;
  m(0, 0) = a;
  m(0, 1) = b;
  m(1, 0) = c;
  m(1, 1) = d;
  return m;
}

// The distance of p from the straight line through a and b.
inline double lineDistance(V2 const& p, V2 const& a, V2 const& b) {
  V2 const d = b - a;
  return std::fabs((p[0] - a[0]) * d[1] - (p[1] - a[1]) * d[0]) / std::hypot(d[0], d[1]);
}
