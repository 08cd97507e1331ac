#pragma once
// The finite-difference rule (f(x) - f(x - h)) / h, first order.
#include "riemann/contour/FiniteDifference.h"

class BackwardDifference : public FiniteDifference {
public:
  // The values at the offsets (0, -1) times h, in that order.
  double evaluate(std::vector<double> v, double h) const override;
  std::vector<double> relativeStepSizes() const override;
};
