#pragma once
// Moves a point B a small fixed distance (0.05) off the segment from A to
// B, perpendicular to it and on its left: P = B + 0.05 n / |n| with n the
// segment's direction turned a quarter turn counter-clockwise. It serves to
// start invariant manifolds slightly beside a state. With B and P the same
// object each make moves the point again. Coincident A and B give no
// direction: a warning, and P is left as it was.
#include <string>

#include "numerics/basics/FixedVector.h"
#include "results/Result.h"

class PerturbPointResult : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  PerturbPointResult(DVec const& A, DVec const& B, DVec& P) : A_(A), B_(B), P_(P) {}

  void make() override;
  std::string const& name() const override;

private:
  DVec const& A_;
  DVec const& B_;
  DVec& P_;
  double distance_ = 0.05;
};
