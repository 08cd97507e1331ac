/*
 * Fixes a linear map of space by three vectors and their images: init puts each triple into the
 * columns of a matrix and divides one by the other, once in each order, to get the map and its
 * inverse.
 */
#include "plot/Linear3dMap.h"

#include "numerics/basics/LinearAlgebra.h"
#include "plot/LinearMap.h"
#include "plot/MapMatrices.h"

namespace {
// The pivot below which the map's matrix counts as singular.
constexpr double PIVOT_TOLERANCE = 1e-15;
}  // namespace

namespace {
// X Y^-1 through the LU decomposition of Y.
VecMat::FixedMatrix<double, 3, 3> rightDivide(VecMat::FixedMatrix<double, 3, 3> X, VecMat::FixedMatrix<double, 3, 3> Y) {
  // The decomposition replaces Y by its factors and fills perm, and the solve needs both before it
  // leaves the quotient in X. Both matrices come by value because init uses A and B again in its
  // second division.
  VecMat::FixedVector<unsigned long, 3> perm;
  VecMat::lu_decomp(Y, perm, PIVOT_TOLERANCE);
  VecMat::lu_solve_transpose_after_decomp(X, Y, perm);
  return X;
}
}  // namespace

void Linear3dMap::setUp(Vector const& a1, Vector const& b1, Vector const& a2, Vector const& b2, Vector const& a3,
                        Vector const& b3) {
  a1_ = a1, b1_ = b1, a2_ = a2, b2_ = b2, a3_ = a3, b3_ = b3;
  init();
}

void Linear3dMap::init() {
  Matrix const A = columns<3, Vector>({&a1_, &a2_, &a3_});
  Matrix const B = columns<3, Vector>({&b1_, &b2_, &b3_});
  M_ = rightDivide(B, A);
  Minv_ = rightDivide(A, B);
}

void Linear3dMap::apply(std::span<const double> in, std::span<double> out) const { applyMatrix<3>(M_, in, out); }
void Linear3dMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  applyMatrix<3>(Minv_, in, out);
}
