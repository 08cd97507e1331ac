#pragma once
// "ConvexRegion": stops an orbit whose next point lies outside the convex
// polygon of a boundary (its vertices in clockwise order, closed by the
// first vertex again); a point on an edge is inside. The bound is the
// crossing with the first edge that the point lies beyond, pulled back by
// the factor 0.999 towards y0 (see LineCriterion); a step that starts on
// that edge's line and does not cross it ends at its start y0.
#include <vector>

#include "numerics/basics/Boundary.h"
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class ConvexRegionCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  ConvexRegionCriterion(OrbitState<N> const& state, Boundary<N> const& boundary);

  DVecN bound() const override;
  bool check() const override;

  std::vector<DVecN> const& polygon() const { return polygon_; }

private:
  std::vector<DVecN> polygon_;
  // The edge found with the next point beyond it by the last check.
  mutable unsigned long edge_ = 0;
};

extern template class ConvexRegionCriterion<2>;
