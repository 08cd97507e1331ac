/*
 * The samples lie 2h apart, hence the divisor: x squared at 3 with h = 1 gives (16 - 4) / 2 = 6.
 */
#include "riemann/contour/CentralDifference.h"

double CentralDifference::evaluate(std::vector<double> v, double h) const { return (v[0] - v[1]) / (2 * h); }

std::vector<double> CentralDifference::relativeStepSizes() const { return {1, -1}; }
