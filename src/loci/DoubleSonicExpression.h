#pragma once
// The double sonic equations from node quantities: at a left node
// (G_0, G_1, F_0, F_1, c_L) with c_L the left family's speed, at a right
// node the same with the right family's speed c_R,
//   value[k] = (F^L_k - F^R_k) - c_L (G^L_k - G^R_k),  k = 0, 1,
//   value[2] = c_L - c_R.
// Where the speeds are real its zero set is that of DoubleSonicJet (with the
// left speed in the Rankine-Hugoniot rows instead of the right one).
#include "concept/Expression.h"

class DoubleSonicExpression : public Expression<5, 5, 3> {
public:
  void evaluate(VecMat::FixedVector<double, 3>& value, VecMat::FixedVector<double, 5> const& left,
                VecMat::FixedVector<double, 5> const& right) const override;
};
