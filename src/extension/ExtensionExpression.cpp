/*
 * Computes the two-component residual that vanishes where a state pair satisfies the jump
 * condition, and encloses it over boxes of node values. evaluate gives the value at one pair of
 * nodes, bound an interval that holds the values over a pair of boxes. An interval without 0 in
 * some component therefore rules out a solution there.
 */
#include "extension/ExtensionExpression.h"

#include <algorithm>
#include <cmath>

void ExtensionExpression::evaluate(VecMat::FixedVector<double, 2>& out, VecMat::FixedVector<double, 5> const& a,
                                   VecMat::FixedVector<double, 4> const& b) const {
  double const sigma = a[4];
  for (std::size_t i = 0; i < 2; ++i) out[i] = (a[2 + i] - b[2 + i]) - sigma * (a[i] - b[i]);
}

bool ExtensionExpression::bound(VecMat::FixedVector<double, 2>& lo, VecMat::FixedVector<double, 2>& hi,
                                VecMat::FixedVector<double, 5> const& aLo, VecMat::FixedVector<double, 5> const& aHi,
                                VecMat::FixedVector<double, 4> const& bLo,
                                VecMat::FixedVector<double, 4> const& bHi) const {
  // Relative widening for the roundings (see the header).
  constexpr double rounding = 1e-13;
  double const sLo = aLo[4], sHi = aHi[4];
  for (std::size_t i = 0; i < 2; ++i) {
    // p = F_a - F_b, q = G_a - G_b, out = p - sigma q.
    double const pLo = aLo[2 + i] - bHi[2 + i], pHi = aHi[2 + i] - bLo[2 + i];
    double const qLo = aLo[i] - bHi[i], qHi = aHi[i] - bLo[i];
    double const products[4] = {sLo * qLo, sLo * qHi, sHi * qLo, sHi * qHi};
    // sigma may change sign, so any of the four products can be extreme. For p in [1, 2], sigma in
    // [-1, 2] and q in [3, 4] they are -3, -4, 6 and 8, which gives [1 - 8, 2 + 4] = [-7, 6]
    // before widening.
    double const sqLo = *std::min_element(products, products + 4), sqHi = *std::max_element(products, products + 4);
    double const magnitude =
        std::max({std::fabs(aLo[2 + i]), std::fabs(aHi[2 + i]), std::fabs(bLo[2 + i]), std::fabs(bHi[2 + i])}) +
        std::max(std::fabs(sLo), std::fabs(sHi)) *
            std::max({std::fabs(aLo[i]), std::fabs(aHi[i]), std::fabs(bLo[i]), std::fabs(bHi[i])});
    double const slack = rounding * 4 * magnitude;
    lo[i] = pLo - sqHi - slack;
    hi[i] = pHi - sqLo + slack;
  }
  // An infinite or NaN end makes the sum non-finite, so one test covers all four ends; on false
  // the bounds must not be used.
  return std::isfinite(lo[0] + hi[0] + lo[1] + hi[1]);
}
