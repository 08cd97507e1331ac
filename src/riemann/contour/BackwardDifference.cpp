/*
 * Divides the difference of two samples by their distance: x squared at 3 with h = 1 gives 9 - 4 =
 * 5.
 */
#include "riemann/contour/BackwardDifference.h"

double BackwardDifference::evaluate(std::vector<double> v, double h) const { return (v[0] - v[1]) / h; }

std::vector<double> BackwardDifference::relativeStepSizes() const { return {0, -1}; }
