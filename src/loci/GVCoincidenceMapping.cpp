/*
 * Computes at a grid node the discriminant of the quadratic det(DF - c DG) = 0 in c, which
 * vanishes where the two speeds coincide.
 */
#include "loci/GVCoincidenceMapping.h"

#include "loci/MixedDeterminant.h"
#include "riemann/contour/ConsLawGridValues.h"

void GVCoincidenceMapping<2>::evaluate(VecMat::FixedVector<double, 1>& y,
                                       VecMat::FixedVector<double, 16> const& values) const {
  ConsLawGridValues<2>::DMat DG, DF;
  ConsLawGridValues<2>::get_first_order(values, DG, DF);
  double const p = mixedDeterminant(DF, DG);
  y[0] = p * p - 4 * determinant(DG) * determinant(DF);
}
