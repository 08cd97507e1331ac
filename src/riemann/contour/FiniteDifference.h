#pragma once
// A finite-difference rule for a first derivative: the function is sampled
// at x + s_m h for the stencil offsets s_m of `relativeStepSizes`, and
// `evaluate` turns those values (in the same order) into the approximation
// of f'(x). Rules hold no data; evaluation is const and may run on several
// threads at once.
#include <vector>

class FiniteDifference {
public:
  virtual ~FiniteDifference() = default;
  virtual double evaluate(std::vector<double> values, double h) const = 0;
  virtual std::vector<double> relativeStepSizes() const = 0;
};
