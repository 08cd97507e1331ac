/*
 * Tests an orbit's latest step for a meeting with a fixed pair of end points.
 */
#include "orbits/SegmentCriterion.h"

#include "numerics/basics/IntersectBonds.h"

template <std::size_t N>
SegmentCriterion<N>::SegmentCriterion(OrbitState<N> const& state, DVecN const& A, DVecN const& B, bool const& flag)
    : StoppingCriterion<N>(state, "Segment"), A_(A), B_(B), flag_(flag) {}

template <std::size_t N>
bool SegmentCriterion<N>::check() const {
  // Both are needed only for the call; bound() uses the crossing alone.
  double s = 0.0, t = 0.0;
  return intersectBonds(this->state_.currPoint(), this->state_.nextPoint(), A_, B_, s, t, crossing_);
}

template class SegmentCriterion<2>;
