/*
 * Tests an orbit's latest step against a region and, for a step that leaves it, finds where on the
 * border the orbit ends.
 */
#include "orbits/BoundaryStoppingCriterion.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include "helia/ErrorLines.h"
#include "helia/ExceptionText.h"

// The boundary is held by reference, so it must outlive this criterion.
template <std::size_t N>
BoundaryStoppingCriterion<N>::BoundaryStoppingCriterion(OrbitState<N> const& state, Boundary<N> const& boundary)
    : StoppingCriterion<N>(state, "Boundary"), boundary_(boundary) {}

template <std::size_t N>
bool BoundaryStoppingCriterion<N>::check() const {
  // Only the step's end point is tested, not the segment leading to it.
  return !boundary_.inside(this->state_.nextPoint());
}

template <std::size_t N>
typename BoundaryStoppingCriterion<N>::DVecN BoundaryStoppingCriterion<N>::bound() const {
  DVecN const y0 = this->state_.currPoint();
  // A triangle that the step does not cross leaves the output as it is.
  DVecN out = y0;
  try {
    boundary_.segmentIntersection(y0, this->state_.nextPoint(), out);
  } catch (std::exception const& e) {
    ErrorLines::warning(describe(e), '\n');
    // Returns y0, not out, which the failed call may have partly written.
    return y0;
  }
  return out;
}

// Pairs with the header's extern template; another N needs its own line here.
template class BoundaryStoppingCriterion<2>;
