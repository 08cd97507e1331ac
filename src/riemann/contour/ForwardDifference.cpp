/*
 * Computes (f(x + h) - f(x)) / h, first-order accurate, for nonzero h.
 */
#include "riemann/contour/ForwardDifference.h"

double ForwardDifference::evaluate(std::vector<double> v, double h) const { return (v[1] - v[0]) / h; }

std::vector<double> ForwardDifference::relativeStepSizes() const { return {0, 1}; }
