#pragma once
// The finite-difference rule (f(x - 2h) - 8 f(x - h) + 8 f(x + h) - f(x + 2h)) / 12h, fourth order.
#include "riemann/contour/FiniteDifference.h"

class FourthOrderCentralDifference : public FiniteDifference {
public:
  // The values at the offsets (-2, -1, 1, 2) times h, in that order.
  double evaluate(std::vector<double> v, double h) const override;
  std::vector<double> relativeStepSizes() const override;
};
