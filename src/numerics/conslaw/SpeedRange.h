#pragma once
// The interval of characteristic speeds of a conservation law over the state
// domain: the least slow speed and the greatest fast speed, each found by
// NLopt's gradient-based MMA method over the domain polygon, then widened
// outwards to tick-friendly bounds. Where the speeds form a complex pair the
// slow objective is Re - |Im| and the fast one Re + |Im|.
#include "numerics/basics/Domain.h"
#include "numerics/conslaw/ConsLaw.h"

class SpeedRange {
public:
  SpeedRange(ConsLaw<2> const& law, Domain<2> const& domain) : law_(law), domain_(domain) {}

  // Computes both speeds. A failed optimisation throws std::logic_error
  // "ERROR in nlopt_optimize(min)" or "(max)"; the speeds are then not to be
  // relied on.
  void make();

  double minSpeed() const { return minSpeed_; }
  double maxSpeed() const { return maxSpeed_; }

  ConsLaw<2> const& law_;
  Domain<2> const& domain_;
  double minSpeed_ = 0.0;
  double maxSpeed_ = 1.0;
};
