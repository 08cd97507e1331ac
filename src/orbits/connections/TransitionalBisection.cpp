/*
 * Narrows a bracket whose two ends have crossing vectors of opposite sense, evaluating one middle
 * point per pass and moving the end it can replace. The caller sets both ends and both vectors
 * before execute. The ends stay narrowed afterwards, so a fresh search has to set them again.
 */
#include "orbits/connections/TransitionalBisection.h"

#include <iostream>

#include "helia/Debug.h"
#include "settings/EnumIO.h"
#include "orbits/OrbitsChannels.h"

TransitionalBisection<2>::TransitionalBisection(double ssGapTol, double stepSize, double minNormIncrement,
                                                std::uint64_t maxIterations)
    : ssGapTol_(ssGapTol), stepSize_(stepSize), minNormIncrement_(minNormIncrement), maxIterations_(maxIterations) {}

TransitionalBisection<2>::DVec TransitionalBisection<2>::calculateMiddlePoint(DVec const& a, DVec const& b) {
  return 0.5 * (a + b);
}

void TransitionalBisection<2>::execute() {
  bool const debug = Debug::debugging(OrbitsChannels::ssConnection);
  if (debug) std::cerr << "\nTransitionalBisection<N>::execute():\n";
  middlePoints_ = 0;
  // Written as a negation so that a zero or NaN product is refused too; the bracket is then left
  // as it was.
  if (!(prevCrossVector_ * nextCrossVector_ < 0.0)) {
    status_ = TransitionalStatus::BisectionIsNotPossible;
    return;
  }
  // The "neither" case below changes these three, so they are saved here and put back after the
  // loop for the next run.
  double const savedStepSize = stepSize_;
  double const savedMinNormIncrement = minNormIncrement_;
  std::uint64_t const savedMaxIterations = maxIterations_;
  TransitionalStatus last = TransitionalStatus::BothOrbitsCrossSL;
  bool converged = false;
  int neither = 0;
  while (last == TransitionalStatus::BothOrbitsCrossSL && !converged && neither < 6 &&
         middlePoints_ < maxIterations_) {
    middlePoint_ = calculateMiddlePoint(prev_, next_);
    DVec v(0.0);
    double gap = 0.0;
    last = status_ = findOrbitIntersections(middlePoint_, v, gap);
    ++middlePoints_;
    // With prevCrossVector_ (0,1), nextCrossVector_ (0,-1) and v (0,1), the first product is 1 and
    // the second -1, so prev_ moves to the middle point.
    if (v * prevCrossVector_ < 0.0) {
      if (debug) std::cerr << "case: discarding next\n";
      nextCrossVector_ = v;
      next_ = middlePoint_;
    } else if (v * nextCrossVector_ < 0.0) {
      if (debug) std::cerr << "case: discarding prev\n";
      prevCrossVector_ = v;
      prev_ = middlePoint_;
    } else {
      // No end moves here, so the next pass has the same bracket and only finer settings can
      // change the answer. After five such cases the step size is 1/32 of its start and the cap 32
      // times larger.
      ++neither;
      if (debug) std::cerr << "case: neither\n" << "reduction_iteration = " << neither << '\n';
      stepSize_ *= 0.5;
      minNormIncrement_ *= 0.5;
      maxIterations_ *= 2;
    }
    // Measured after the move: a bracket of length 1 halves to 1/128 in seven passes, the first
    // length below an increment of 0.01.
    double const width = VecMat::norm(next_ - prev_);
    if (debug)
      std::cerr << "\ngap = " << gap << '\n'
                << "ssGapTol_ = " << ssGapTol_ << '\n'
                << "norm(next_ - prev_) = " << width << '\n'
                << "minNormIncrement_ = " << minNormIncrement_ << '\n';
    converged = gap < ssGapTol_ || width < minNormIncrement_;
  }
  // Also true when the cap is zero and the loop body never ran.
  bool const capped = !converged && neither < 6 && last == TransitionalStatus::BothOrbitsCrossSL;
  stepSize_ = savedStepSize;
  minNormIncrement_ = savedMinNormIncrement;
  maxIterations_ = savedMaxIterations;
  if (converged) {
    status_ = TransitionalStatus::TransitionalOrbitFound;
    // An end has usually moved since the last evaluation, so the middle is taken again from the
    // final bracket.
    middlePoint_ = calculateMiddlePoint(prev_, next_);
  } else if (neither >= 6) {
    status_ = TransitionalStatus::IntegrationProblem;
  } else if (capped) {
    status_ = TransitionalStatus::BisectionHasNotConverged;
  }
}
