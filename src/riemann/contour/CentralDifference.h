#pragma once
// The finite-difference rule (f(x + h) - f(x - h)) / 2h, second order.
#include "riemann/contour/FiniteDifference.h"

class CentralDifference : public FiniteDifference {
public:
  // The values at the offsets (1, -1) times h, in that order.
  double evaluate(std::vector<double> v, double h) const override;
  std::vector<double> relativeStepSizes() const override;
};
