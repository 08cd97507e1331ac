/*
 * The weights match the offsets by position, so both lists must change together; polynomials up to
 * degree four are differentiated exactly, apart from rounding.
 */
#include "riemann/contour/FourthOrderCentralDifference.h"

double FourthOrderCentralDifference::evaluate(std::vector<double> v, double h) const {
  return (v[0] - 8 * v[1] + 8 * v[2] - v[3]) / (12 * h);
}

std::vector<double> FourthOrderCentralDifference::relativeStepSizes() const { return {-2, -1, 1, 2}; }
