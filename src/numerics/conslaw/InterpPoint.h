#pragma once
// A state of an interpolated curve; the polymorphic base of the points that
// the interpolants of wave curves hand out by shared pointer.
#include <cstddef>

#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class InterpPoint {
public:
  InterpPoint() = default;
  explicit InterpPoint(VecMat::FixedVector<double, N> const& state) : state_(state) {}
  virtual ~InterpPoint() = default;

  VecMat::FixedVector<double, N> const& state() const { return state_; }

  VecMat::FixedVector<double, N> state_;
};
