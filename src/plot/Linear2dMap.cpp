/*
 * Builds the matrix of a linear map of the plane from two vectors and their images, together with
 * the inverse matrix, and applies either one to a point. setUp stores the vectors and init derives
 * both matrices from them, so init has to run again after the stored vectors change and before the
 * next apply.
 */
#include "plot/Linear2dMap.h"

#include <array>

#include "plot/LinearMap.h"
#include "plot/MapMatrices.h"

namespace {
template <std::size_t N>
VecMat::FixedMatrix<double, N, N> product(VecMat::FixedMatrix<double, N, N> const& X,
                                          VecMat::FixedMatrix<double, N, N> const& Y) {
  VecMat::FixedMatrix<double, N, N> m;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) {
      double s = 0.0;
      for (std::size_t k = 0; k < N; ++k) s += X(i, k) * Y(k, j);
      m(i, j) = s;
    }
  return m;
}

// The inverse by the adjugate, without a test of the determinant.
VecMat::FixedMatrix<double, 2, 2> adjugateInverse(VecMat::FixedMatrix<double, 2, 2> const& A) {
  double const det = A(0, 0) * A(1, 1) - A(1, 0) * A(0, 1);
  VecMat::FixedMatrix<double, 2, 2> inv;
  inv(0, 0) = A(1, 1) / det;
  inv(0, 1) = -A(0, 1) / det;
  inv(1, 0) = -A(1, 0) / det;
  inv(1, 1) = A(0, 0) / det;
  return inv;
}
}  // namespace

void Linear2dMap::setUp(Vector const& a1, Vector const& b1, Vector const& a2, Vector const& b2) {
  a1_ = a1, b1_ = b1, a2_ = a2, b2_ = b2;
  init();
}

void Linear2dMap::init() {
  Matrix const A = columns<2, Vector>({&a1_, &a2_});
  Matrix const B = columns<2, Vector>({&b1_, &b2_});
  // For a1 = (2, 0), a2 = (0, 1), b1 = (4, 0) and b2 = (0, 3), A is diag(2, 1), B is diag(4, 3)
  // and M_ becomes diag(2, 3). This step needs a1 and a2 linearly independent, the next one b1 and
  // b2.
  M_ = product<2>(B, adjugateInverse(A));
  Minv_ = product<2>(A, adjugateInverse(B));
}

void Linear2dMap::apply(std::span<const double> in, std::span<double> out) const { applyMatrix<2>(M_, in, out); }
void Linear2dMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  applyMatrix<2>(Minv_, in, out);
}
