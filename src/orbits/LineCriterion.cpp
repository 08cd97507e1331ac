/*
 * Stops an orbit at a line by comparing the signs of g at the two ends of a step. bound() relies
 * on the sign change that check() has found, which makes its divisor nonzero.
 */
#include "orbits/LineCriterion.h"

template <std::size_t N>
LineCriterion<N>::LineCriterion(OrbitState<N> const& state, DVecN const& normal, double const& offset, bool& crossed)
    : StoppingCriterion<N>(state, "Line"), normal_(normal), offset_(offset), crossed_(crossed) {}

template <std::size_t N>
void LineCriterion<N>::wasNotApplied() {
  // A side kept from an earlier run could wrongly stop a new orbit that starts on the line.
  StoppingCriterion<N>::wasNotApplied();
  side_ = 0.0;
}

template <std::size_t N>
bool LineCriterion<N>::check() const {
  double const g0 = g(this->state_.currPoint());
  // With g equal to 2, 0 and -1 at successive points, the first step gives 1 * 0 and goes on; the
  // second keeps side 1, gives -1 and stops.
  if (g0 != 0) side_ = g0 > 0 ? 1.0 : -1.0;
  if (side_ * g(this->state_.nextPoint()) < 0) {
    crossed_ = true;
    return true;
  }
  return false;
}

template <std::size_t N>
typename LineCriterion<N>::DVecN LineCriterion<N>::bound() const {
  DVecN const y0 = this->state_.currPoint();
  DVecN const y1 = this->state_.nextPoint();
  double const g0 = g(y0);
  // With g0 = 3 and g(y1) = -1, t is 0.999 * 3 / 4 = 0.74925, just short of the crossing at 0.75.
  double const t = 0.999 * g0 / (g0 - g(y1));
  return y0 + t * (y1 - y0);
}

template class LineCriterion<2>;
