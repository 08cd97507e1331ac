#include "orbits/ConvexRegionCriterion.h"

#include "numerics/basics/GeomUtilities.h"
#include "orbits/LineCriterion.h"

template <std::size_t N>
ConvexRegionCriterion<N>::ConvexRegionCriterion(OrbitState<N> const& state, Boundary<N> const& boundary)
    : StoppingCriterion<N>(state, "ConvexRegion"), polygon_(boundary.vertices(0.0)) {
  if (!polygon_.empty()) polygon_.push_back(polygon_.front());
}

template <std::size_t N>
bool ConvexRegionCriterion<N>::check() const {
  // Outside when the point is strictly on the left of a clockwise edge.
  return !GeomUtilities::pointInsideConvexPolygon(this->state_.nextPoint(), polygon_, edge_);
}

template <std::size_t N>
typename ConvexRegionCriterion<N>::DVecN ConvexRegionCriterion<N>::bound() const {
  DVecN const& v0 = polygon_[edge_];
  DVecN const d = polygon_[edge_ + 1] - v0;
  DVecN w;
  w[0] = -d[1];
  w[1] = d[0];
  double const k = -(w * v0);
  bool crossed = false;
  LineCriterion<N> const edge(this->state_, w, k, crossed);
  // A step that does not cross the edge's line starts on it (or, by
  // rounding, just beyond it): it ends where it started, on the boundary,
  // and never at y1, which lies outside.
  return edge.stop() ? edge.bound() : this->state_.currPoint();
}

template class ConvexRegionCriterion<2>;
