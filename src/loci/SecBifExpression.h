#pragma once
// The secondary bifurcation equations of a pair (U_L, U_R): with
// dG = G(U_R) - G(U_L), dF = F(U_R) - F(U_L) the Hugoniot function of U_L
// at U_R is H = dG_1 dF_0 - dG_0 dF_1, and the equations are
//   value[0] = H,  value[1] = dH/d(U_R)_0,  value[2] = dH/d(U_R)_1,
// U_R a singular point of the Hugoniot locus of U_L. Here from the node
// values of SecBifLeftMapping (U, G, F) and SecBifRightMapping (U, G, F, DG
// and DF row by row); the left state itself is not used.
#include "concept/Expression.h"
#include "numerics/conslaw/ConsLaw.h"

class SecBifExpression : public Expression<6, 14, 3> {
public:
  void evaluate(VecMat::FixedVector<double, 3>& value, VecMat::FixedVector<double, 6> const& left,
                VecMat::FixedVector<double, 14> const& right) const override;

  // The three values from G, F at U_L and G, F, DG, DF at U_R.
  static void values(VecMat::FixedVector<double, 3>& value, ConsLaw<2>::DVec const& GL, ConsLaw<2>::DVec const& FL,
                     ConsLaw<2>::DVec const& GR, ConsLaw<2>::DVec const& FR, ConsLaw<2>::DMat const& DGR,
                     ConsLaw<2>::DMat const& DFR);
};
