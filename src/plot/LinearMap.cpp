/*
 * Applies a square matrix held by the caller, or its stored inverse, to the coordinates of a
 * point. The forward direction reads the caller's matrix at each call, while the inverse direction
 * reads a copy computed earlier by update_inverse, so the two agree just as long as that method
 * follows each change of the matrix.
 */
#include "plot/LinearMap.h"

#include <array>

#include "numerics/basics/LinearAlgebra.h"

template <std::size_t N>
void applyMatrix(VecMat::FixedMatrix<double, N, N> const& M, std::span<const double> in, std::span<double> out) {
  // A copy first, so that in and out may be the same run of doubles.
  std::array<double, N> x;
  for (std::size_t j = 0; j < N; ++j) x[j] = in[j];
  for (std::size_t i = 0; i < N; ++i) {
    double s = 0.0;
    for (std::size_t j = 0; j < N; ++j) s += M(i, j) * x[j];
    out[i] = s;
  }
}

template <std::size_t N>
void invertMatrix(VecMat::FixedMatrix<double, N, N> const& A, VecMat::FixedMatrix<double, N, N>& Ainv) {
  VecMat::inverse(A, Ainv);
}

template <std::size_t N>
LinearMap<N>::LinearMap(plenar::Space const& space, Matrix const& A) : plenar::Map(space, space), A_(A) {
  // The inverse is taken during construction, so A must already hold its final, invertible values
  // here, and it must outlive the map.
  update_inverse();
}

template <std::size_t N>
void LinearMap<N>::apply(std::span<const double> in, std::span<double> out) const {
  applyMatrix<N>(A_, in, out);
}

template <std::size_t N>
void LinearMap<N>::apply_inverse(std::span<const double> in, std::span<double> out) const {
  applyMatrix<N>(Ainv_, in, out);
}

template <std::size_t N>
void LinearMap<N>::update_inverse() {
  invertMatrix<N>(A_, Ainv_);
}

// The template bodies stand in this source file, so other sources can link just the sizes
// instantiated here; a new dimension needs its own lines.
template void applyMatrix<2>(VecMat::FixedMatrix<double, 2, 2> const&, std::span<const double>, std::span<double>);
template void applyMatrix<3>(VecMat::FixedMatrix<double, 3, 3> const&, std::span<const double>, std::span<double>);
template void invertMatrix<2>(VecMat::FixedMatrix<double, 2, 2> const&, VecMat::FixedMatrix<double, 2, 2>&);
template void invertMatrix<3>(VecMat::FixedMatrix<double, 3, 3> const&, VecMat::FixedMatrix<double, 3, 3>&);
template class LinearMap<2>;
template class LinearMap<3>;
