#pragma once
// A state with a speed: the point of interpolated wave curves.
#include <cstddef>
#include <memory>

#include "numerics/conslaw/InterpPoint.h"

template <std::size_t N>
class StateSpeedPoint : public InterpPoint<N> {
public:
  StateSpeedPoint() = default;
  StateSpeedPoint(VecMat::FixedVector<double, N> const& state, double speed)
      : InterpPoint<N>(state), speed_(speed) {}

  double speed() const { return speed_; }

  double speed_ = 0.0;
};

using StateSpeedPointPtr = std::shared_ptr<StateSpeedPoint<2>>;
