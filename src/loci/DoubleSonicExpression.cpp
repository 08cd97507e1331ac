/*
 * Evaluates the double sonic equations from ready node quantities alone, so no law or eigenvalue
 * is computed here.
 */
#include "loci/DoubleSonicExpression.h"

void DoubleSonicExpression::evaluate(VecMat::FixedVector<double, 3>& value, VecMat::FixedVector<double, 5> const& left,
                                     VecMat::FixedVector<double, 5> const& right) const {
  // Entry 4 is the speed; entries 0 and 1 are accumulation, 2 and 3 flux.
  double const cL = left[4];
  for (std::size_t k = 0; k < 2; ++k) value[k] = (left[2 + k] - right[2 + k]) - cL * (left[k] - right[k]);
  value[2] = cL - right[4];
}
