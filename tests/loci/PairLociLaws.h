#pragma once
// The laws and grids of the tests of the loci of pairs of states.
//
// GradientQuadraticLaw: G = U, F = grad C with C = u^3/3 + b u^2 v + u v^2
// (b = 0.3): a quadratic model with an umbilic point at the origin, whose
// double sonic and secondary bifurcation loci are not empty near it.
#include <cmath>

#include "LociLaws.h"
#include "numerics/basics/Grid.h"

class GradientQuadraticLaw : public LociLaw {
public:
  static constexpr double b = 0.3;
  GradientQuadraticLaw() : LociLaw(true) {}
  using LociLaw::evaluate;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = U;
    F = VecMat::makeVector(u * u + 2 * b * u * v + v * v, b * u * u + 2 * u * v);
    if (order >= 1) {
      DG = mat(1, 0, 0, 1);
      DF = mat(2 * u + 2 * b * v, 2 * b * u + 2 * v, 2 * b * u + 2 * v, 2 * u);
    }
    if (order >= 2) {
      D2G = Hessians();
      D2F[0] = mat(2, 2 * b, 2 * b, 2);
      D2F[1] = mat(2 * b, 2, 2, 0);
    }
  }
};

inline Grid<2> pairGrid(VecMat::FixedVector<double, 2> lower, VecMat::FixedVector<double, 2> upper, unsigned long n,
                        Shape shape = Shape::Rectangular) {
  return Grid<2>(Domain<2>(lower, upper, shape), VecMat::FixedVector<unsigned long, 2>(n),
                 VecMat::FixedVector<unsigned long, 2>(0ul));
}
