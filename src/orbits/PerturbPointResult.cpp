/*
 * Offsets B along the left normal of the segment: A = (0, 0) and B = (2, 0) give n = (0, 2) and P
 * = (2, 0.05).
 */
#include "orbits/PerturbPointResult.h"

#include <iostream>
#include "helia/ErrorLines.h"
#include "results/StateSlots.h"

void PerturbPointResult::make() {
  DVec const d = B_ - A_;
  double const length = VecMat::norm(d);
  // Written as a negation so that a NaN length also ends here.
  if (!(length > 0.0)) {
    ErrorLines::warning("PerturbPointResult::make(): the two points coincide (", B_, "); the point is not moved\n");
    return;
  }
  DVec n;
  n[0] = -d[1];
  n[1] = d[0];
  P_ = B_ + (distance_ / length) * n;
  StateSlots::wrote(P_, "PerturbPointResult::make");
}

std::string const& PerturbPointResult::name() const {
  static std::string const text = "PerturbPointResult";
  return text;
}
