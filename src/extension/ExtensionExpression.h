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
#include "concept/Expression.h"

class ExtensionExpression : public Expression<5, 4, 2> {
public:
  void evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 5> const& a,
                VecMat::FixedVector<double, 4> const& b) const override;
};

// The same residual with the node of the speed-less quantities first.
class ExtensionExpressionReversed : public Expression<4, 5, 2> {
public:
  void evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 4> const& b,
                VecMat::FixedVector<double, 5> const& a) const override {
    expression_.evaluate(out, a, b);
  }

private:
  ExtensionExpression expression_;
};
