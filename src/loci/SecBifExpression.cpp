/*
 * Unpacks the node values of both states and hands them to the static values function, which holds
 * the formulas, so callers with vectors and matrices can use it directly.
 */
#include "loci/SecBifExpression.h"

void SecBifExpression::values(VecMat::FixedVector<double, 3>& value, ConsLaw<2>::DVec const& GL,
                              ConsLaw<2>::DVec const& FL, ConsLaw<2>::DVec const& GR, ConsLaw<2>::DVec const& FR,
                              ConsLaw<2>::DMat const& DGR, ConsLaw<2>::DMat const& DFR) {
  double const dG0 = GR[0] - GL[0], dG1 = GR[1] - GL[1];
  double const dF0 = FR[0] - FL[0], dF1 = FR[1] - FL[1];
  value[0] = dG1 * dF0 - dG0 * dF1;
  // Product rule on H for each component of U_R; G and F at U_L are constants here, so only the
  // right state's derivatives enter.
  for (std::size_t j = 0; j < 2; ++j)
    value[1 + j] = dG1 * DFR(0, j) + dF0 * DGR(1, j) - dG0 * DFR(1, j) - dF1 * DGR(0, j);
}

void SecBifExpression::evaluate(VecMat::FixedVector<double, 3>& value, VecMat::FixedVector<double, 6> const& left,
                                VecMat::FixedVector<double, 14> const& right) const {
  using DVec = ConsLaw<2>::DVec;
  using DMat = ConsLaw<2>::DMat;
  DVec const GL = VecMat::makeVector(left[2], left[3]);
  DVec const FL = VecMat::makeVector(left[4], left[5]);
  DVec const GR = VecMat::makeVector(right[2], right[3]);
  DVec const FR = VecMat::makeVector(right[4], right[5]);
  DMat DGR, DFR;
  // Row i, column j sits at offset 2i + j in each block: DG(1, 0) is right[8] and DF(1, 0) is
  // right[12].
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      DGR(i, j) = right[6 + 2 * i + j];
      DFR(i, j) = right[10 + 2 * i + j];
    }
  values(value, GL, FL, GR, FR, DGR, DFR);
}
