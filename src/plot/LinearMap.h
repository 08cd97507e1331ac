#pragma once
// x -> A x on a space, with A held by reference (owned by the creator) and
// its inverse kept here; `update_inverse` after every change of A.
#include <cstddef>

#include "plenar/Map.h"
#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class LinearMap : public plenar::Map {
public:
  using Matrix = VecMat::FixedMatrix<double, N, N>;

  LinearMap(plenar::Space const& space, Matrix const& A);
  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  void update_inverse();

  Matrix const& A_;
  Matrix Ainv_;
};

// out = M in, for the small matrices of the plot maps.
template <std::size_t N>
void applyMatrix(VecMat::FixedMatrix<double, N, N> const& M, std::span<const double> in, std::span<double> out);
// The inverse of a map matrix: closed form in the plane, LU in space.
template <std::size_t N>
void invertMatrix(VecMat::FixedMatrix<double, N, N> const& A, VecMat::FixedMatrix<double, N, N>& Ainv);

extern template class LinearMap<2>;
extern template class LinearMap<3>;
