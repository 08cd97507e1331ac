#pragma once
// A point of a composite curve: the state, the shock speed, and the
// rarefaction state from which the shock reached it (the speed is the
// characteristic speed there).
#include <cstddef>
#include <memory>

#include "numerics/conslaw/StateSpeedPoint.h"

template <std::size_t N>
class CompositePoint : public StateSpeedPoint<N> {
public:
  CompositePoint(VecMat::FixedVector<double, N> const& state, double speed,
                 VecMat::FixedVector<double, N> const& rarefactionState)
      : StateSpeedPoint<N>(state, speed), rarefactionState_(rarefactionState) {}

  VecMat::FixedVector<double, N> const& rarefactionState() const { return rarefactionState_; }

private:
  VecMat::FixedVector<double, N> rarefactionState_;
};
