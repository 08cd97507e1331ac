#pragma once
// "Cube": stops an orbit whose next point leaves the box between a lower
// and an upper corner (a coordinate outside its interval, or not a number).
// The bound is the crossing with the face that was left, pulled back by the
// factor 0.999 towards y0 (see LineCriterion); a step that starts on that
// face's line and does not cross it ends at its start y0.
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class CubeCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  CubeCriterion(OrbitState<N> const& state, DVecN const& lower, DVecN const& upper);

  DVecN bound() const override;
  bool check() const override;

private:
  DVecN const& lower_;
  DVecN const& upper_;
  // The coordinate found outside its interval by the last check.
  mutable std::size_t coordinate_ = 0;
};

extern template class CubeCriterion<2>;
