/*
 * Collects consecutive inside states in run_ and hands the run to out_ as soon as a state falls
 * outside or the line ends.
 */
#include "extension/WorkAreaRuns.h"

#include <utility>

#include "numerics/basics/GeomUtilities.h"

// The rectangle is a closed ring with its first corner repeated: corners (0,0) and (2,1) give
// (0,0), (0,1), (2,1), (2,0), (0,0).
WorkAreaRuns::WorkAreaRuns(DVec const& lower, DVec const& upper, std::list<std::vector<DVec>>& out)
    : rectangle_{lower, VecMat::makeVector(lower[0], upper[1]), upper, VecMat::makeVector(upper[0], lower[1]), lower},
      out_(out) {}

void WorkAreaRuns::add(DVec const& x) {
  unsigned long edge = 0;
  if (GeomUtilities::pointInsideConvexPolygon(x, rectangle_, edge))
    run_.push_back(x);
  else
    end();
}

void WorkAreaRuns::end() {
  if (run_.size() >= 2) out_.push_back(std::move(run_));
  // Needed in both cases: it drops a run that is too short, and it makes the moved-from vector
  // definitely empty for the next run.
  run_.clear();
}
