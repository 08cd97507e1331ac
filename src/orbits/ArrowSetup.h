#pragma once
// One direction arrow of an orbit, kept for the drawing code of the result
// that owns the orbit (which turns it into a flexible arrow).
#include <cstddef>

#include "graphutil/FlexibleArrow.h"
#include "numerics/basics/FixedVector.h"

template <std::size_t N>
struct ArrowSetup {
  plenar::ArrowForm form = plenar::ArrowForm::ONLY_ARROW_HEAD;
  VecMat::FixedVector<double, N> base;
  VecMat::FixedVector<double, N> direction;
  // Orbit arrows: always true.
  bool reversedHead = true;
  // Orbit arrows: the orbit's `backward` flag.
  bool backward = false;
};
