#include "extension/ExtensionExpression.h"

void ExtensionExpression::evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 5> const& a,
                                   VecMat::FixedVector<double, 4> const& b) const {
  double const sigma = a[4];
  for (std::size_t i = 0; i < 2; ++i) out[i] = (a[2 + i] - b[2 + i]) - sigma * (a[i] - b[i]);
}
