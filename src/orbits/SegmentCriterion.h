#pragma once
// "Segment": stops an orbit whose step from y0 to y1 meets the segment from
// A to B (end points included). The bound is the crossing found by the
// check, (0, 0) before any. The flag is the owner's (a profile orbit's
// "crossed" switch); this criterion only keeps it.
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class SegmentCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  SegmentCriterion(OrbitState<N> const& state, DVecN const& A, DVecN const& B, bool const& flag);

  DVecN bound() const override { return crossing_; }
  bool check() const override;

  bool const& flag() const { return flag_; }

private:
  DVecN const& A_;
  DVecN const& B_;
  bool const& flag_;
  mutable DVecN crossing_;
};

extern template class SegmentCriterion<2>;
