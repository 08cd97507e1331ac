#pragma once
// x -> c + A (x - c) = A x + t with t = c - A c: the affine map with matrix A
// that keeps the centre c fixed. A and c are held by reference; after a
// change of c call `update_translation`, after a change of A
// `update_inverse` and then `update_translation`.
#include <cstddef>

#include "plenar/Map.h"
#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class AffineMap : public plenar::Map {
public:
  using Matrix = VecMat::FixedMatrix<double, N, N>;
  using Vector = VecMat::FixedVector<double, N>;

  AffineMap(plenar::Space const& space, Matrix const& A, Vector const& centre);
  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  void update_inverse();
  void update_translation();

  Matrix const& A_;
  Vector const& centre_;
  Matrix Ainv_;
  Vector translation_;
};

extern template class AffineMap<2>;
extern template class AffineMap<3>;
