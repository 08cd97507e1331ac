#pragma once
// "Polygon": stops an orbit whose next point lies outside a polygon, convex
// or not, by the even-odd rule: a horizontal ray from the point towards
// increasing x crosses the border of the polygon an odd number of times
// exactly when the point is inside. The vertex list is closed (its first
// vertex repeated at the end). The bound is y1.
#include <vector>

#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class PolygonCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  PolygonCriterion(OrbitState<N> const& state, std::vector<DVecN> vertices);

  DVecN bound() const override { return this->state_.nextPoint(); }
  bool check() const override;

private:
  std::vector<DVecN> vertices_;
};

extern template class PolygonCriterion<2>;
