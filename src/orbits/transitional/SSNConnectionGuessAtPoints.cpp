/*
 * Runs the guess for A, then for B, then the connection; when both hit the same slot, B's point
 * replaces A's.
 */
#include "orbits/transitional/SSNConnectionGuessAtPoints.h"

void SSNConnectionGuessAtPoints<2>::make() {
  guess_.point_ = A;
  guess_.make();
  guess_.point_ = B;
  guess_.make();
  connection_.make();
}

std::string const& SSNConnectionGuessAtPoints<2>::name() const {
  static std::string const text = "SSNConnectionGuessAtPoints";
  return text;
}
