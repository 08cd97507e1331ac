#include "plot/Linear2dMap.h"

#include <array>

#include "numerics/basics/LinearAlgebra.h"
#include "plot/LinearMap.h"

namespace {
template <std::size_t N, class V>
VecMat::FixedMatrix<double, N, N> columns(std::array<V const*, N> const& cols) {
  VecMat::FixedMatrix<double, N, N> m;
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t i = 0; i < N; ++i) m(i, j) = (*cols[j])[i];
  return m;
}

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

// X Y^-1 through the LU decomposition of Y (pivot tolerance 1e-15).
VecMat::FixedMatrix<double, 3, 3> rightDivide(VecMat::FixedMatrix<double, 3, 3> X, VecMat::FixedMatrix<double, 3, 3> Y) {
  VecMat::FixedVector<unsigned long, 3> perm;
  VecMat::lu_decomp(Y, perm, 1e-15);
  VecMat::lu_solve_transpose_after_decomp(X, Y, perm);
  return X;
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
  M_ = product<2>(B, adjugateInverse(A));
  Minv_ = product<2>(A, adjugateInverse(B));
}

void Linear2dMap::apply(std::span<const double> in, std::span<double> out) const { applyMatrix<2>(M_, in, out); }
void Linear2dMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  applyMatrix<2>(Minv_, in, out);
}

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
