#include "orbits/PolygonCriterion.h"

#include <algorithm>
#include <utility>

template <std::size_t N>
PolygonCriterion<N>::PolygonCriterion(OrbitState<N> const& state, std::vector<DVecN> vertices)
    : StoppingCriterion<N>(state, "Polygon"), vertices_(std::move(vertices)) {}

template <std::size_t N>
bool PolygonCriterion<N>::check() const {
  DVecN const y1 = this->state_.nextPoint();
  double const xi = y1[0], eta = y1[1];
  unsigned long crossings = 0;
  for (std::size_t i = 1; i < vertices_.size(); ++i) {
    double const p0 = vertices_[i - 1][0], q0 = vertices_[i - 1][1];
    double const p1 = vertices_[i][0], q1 = vertices_[i][1];
    // The edge counts when the ray y = eta, x >= xi meets it: eta within
    // the edge's height (the lower end excluded, so a vertex on the ray is
    // counted once), a non-horizontal edge, and the crossing not left of xi.
    if (eta > std::min(q0, q1) && eta <= std::max(q0, q1) && xi <= std::max(p0, p1) && q0 != q1 &&
        (p0 == p1 || xi <= (eta - q0) * (p1 - p0) / (q1 - q0) + p0))
      ++crossings;
  }
  return crossings % 2 == 0;
}

template class PolygonCriterion<2>;
