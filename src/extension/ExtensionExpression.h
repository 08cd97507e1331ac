#pragma once
// The residual of a curve extension from node quantities of two grids.
//
// With a = (G_a, F_a, sigma) at a node of one grid and b = (G_b, F_b) at a
// node of the other, the residual is (F_a - F_b) - sigma (G_a - G_b): zero
// where the two states are joined by a discontinuity of speed sigma. The
// speed travels with the state whose characteristic speed is used, so the
// expression comes in two argument orders: a first (the state grid carries
// the speed) and b first (the parameter grid carries it). Both are
// stateless and called concurrently by the contour's scans.
//
// Over boxes of a and b the residual is bounded by interval arithmetic:
// each difference by the ends of its boxes, sigma times a difference by the
// four products of their ends, widened by a relative 1e-13 of the largest
// magnitude involved, which covers the four roundings of an evaluation and
// those of the bounds themselves (each below 2^-53 of a magnitude).
#include "concept/Expression.h"

class ExtensionExpression : public Expression<5, 4, 2> {
public:
  void evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 5> const& a,
                VecMat::FixedVector<double, 4> const& b) const override;
  bool bound(VecMat::FixedVector<double, 2>& lo, VecMat::FixedVector<double, 2>& hi,
             VecMat::FixedVector<double, 5> const& aLo, VecMat::FixedVector<double, 5> const& aHi,
             VecMat::FixedVector<double, 4> const& bLo, VecMat::FixedVector<double, 4> const& bHi) const override;
};

// The same residual with the node of the speed-less quantities first.
class ExtensionExpressionReversed : public Expression<4, 5, 2> {
public:
  void evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 4> const& b,
                VecMat::FixedVector<double, 5> const& a) const override {
    expression_.evaluate(out, a, b);
  }
  bool bound(VecMat::FixedVector<double, 2>& lo, VecMat::FixedVector<double, 2>& hi,
             VecMat::FixedVector<double, 4> const& bLo, VecMat::FixedVector<double, 4> const& bHi,
             VecMat::FixedVector<double, 5> const& aLo, VecMat::FixedVector<double, 5> const& aHi) const override {
    return expression_.bound(lo, hi, aLo, aHi, bLo, bHi);
  }

private:
  ExtensionExpression expression_;
};
