/*
 * Computes the Bogdanov-Takens function at a grid node from Jacobians already stored there, so
 * that scanning a grid needs no law evaluation.
 */
#include "loci/GVBogdanovTakensMapping.h"

#include "loci/BogdanovTakensJet.h"
#include "riemann/contour/ConsLawGridValues.h"

void GVBogdanovTakensMapping<2>::evaluate(VecMat::FixedVector<double, 1>& y,
                                          VecMat::FixedVector<double, 16> const& values) const {
  ConsLawGridValues<2>::DMat DG, DF, I;
  ConsLawGridValues<2>::get_first_order(values, DG, DF);
  I(0, 0) = I(1, 1) = 1.0;
  I(0, 1) = I(1, 0) = 0.0;
  y[0] = BogdanovTakensJet<2>::value(DG, DF, I);
}
