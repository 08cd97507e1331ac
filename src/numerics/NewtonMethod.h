#pragma once
// Newton's iteration for f(u) = 0 with a jet f from N to N values.
//
// Each round evaluates f and its Jacobian J at u, stops when |f| < zerotol,
// else solves J d = f, sets u -= d and stops when |d| < reltol |u|. A
// singular J is not an error: the 2x2 solve warns and the step keeps its
// previous value (zero in the first round).
#include "concept/Jet.h"

template <std::size_t N>
class NewtonMethod {
public:
  NewtonMethod(Jet<N, N> const& jet, double reltol, double zerotol, unsigned long maxIterations)
      : jet_(jet), reltol_(reltol), zerotol_(zerotol), maxIterations_(maxIterations) {}

  // u: the starting guess on entry, the last iterate on return. True on
  // convergence, false when the iteration limit is reached.
  bool make(VecMat::FixedVector<double, N>& u) const;

private:
  Jet<N, N> const& jet_;
  double reltol_;
  double zerotol_;
  unsigned long maxIterations_;
};

extern template class NewtonMethod<2>;
