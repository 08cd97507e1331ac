/*
 * Unpacks a node's Jacobians and evaluates the slope for the family currently set, which is read
 * by reference at each call.
 */
#include "loci/GVConstEigenDirMapping.h"

#include "loci/ConstEigenDirJet.h"
#include "riemann/contour/ConsLawGridValues.h"

void GVConstEigenDirMapping::evaluate(VecMat::FixedVector<double, 1>& y,
                                      VecMat::FixedVector<double, 16> const& values) const {
  ConsLawGridValues<2>::DMat DG, DF;
  ConsLawGridValues<2>::get_first_order(values, DG, DF);
  y[0] = actual_evaluate(DG, DF, family_);
}
