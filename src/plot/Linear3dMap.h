#pragma once
// The linear maps of the plane and of space fixed by vectors and their
// images: after setUp(a1, b1, a2, b2[, a3, b3]) the map M sends every ai to
// bi, M = B A^-1 with A the matrix of columns ai and B that of columns bi.
#include "plenar/Map.h"
#include "numerics/basics/FixedVector.h"

class Linear3dMap : public plenar::Map {
public:
  using Vector = VecMat::FixedVector<double, 3>;
  using Matrix = VecMat::FixedMatrix<double, 3, 3>;

  explicit Linear3dMap(plenar::Space const& space) : plenar::Map(space, space) {}
  void setUp(Vector const& a1, Vector const& b1, Vector const& a2, Vector const& b2, Vector const& a3,
             Vector const& b3);
  void init();
  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;

  Vector a1_, a2_, a3_, b1_, b2_, b3_;
  Matrix M_, Minv_;
};
