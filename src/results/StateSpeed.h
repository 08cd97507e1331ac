#pragma once
// A state of the N-dimensional state space together with a speed: the value
// behind the current state and speed of a run.

#include <cstddef>

#include "numerics/basics/FixedVector.h"

template <std::size_t N>
struct StateSpeed {
  // All N + 1 numbers start at zero.
  VecMat::FixedVector<double, N> state_;
  double speed_ = 0.0;
};
