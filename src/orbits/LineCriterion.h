#pragma once
// "Line": stops an orbit whose step crosses the line w . x + k = 0, that is
// when g(x) = w . x + k changes sign strictly between y0 and y1. A step that
// ends on the line does not stop; the next one, which starts on it, is
// judged by the side of the last point off the line, so that an orbit that
// passes through the line by way of a point on it still stops. The check
// also sets the caller's crossed flag. The bound is the crossing pulled back
// towards y0: y0 + t (y1 - y0) with t = 0.999 g(y0) / (g(y0) - g(y1)), so
// that the last point stays on the start's side (y0 itself when it lies on
// the line).
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class LineCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  LineCriterion(OrbitState<N> const& state, DVecN const& normal, double const& offset, bool& crossed);

  DVecN bound() const override;
  // Also forgets the side of the last point off the line.
  void wasNotApplied() override;
  bool check() const override;

private:
  double g(DVecN const& x) const { return normal_ * x + offset_; }

  DVecN const& normal_;
  double const& offset_;
  bool& crossed_;
  // The sign of g at the last point off the line seen by a check (0 for
  // none yet).
  mutable double side_ = 0.0;
};

extern template class LineCriterion<2>;
