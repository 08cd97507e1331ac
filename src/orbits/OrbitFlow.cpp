/*
 * Runs one shared orbit over each seed, first in positive and then in negative time. The next run
 * overwrites the orbit's points, so each run copies them into the curve list before returning.
 */
#include "orbits/OrbitFlow.h"

OrbitFlow<2>::OrbitFlow(Grid<2> const& grid, UVec const& resolution, OrbitConfig<2> const& config, Orbit<2>& orbit)
    : Flow<2>(grid, resolution, config.boundary), stepSize_(config.stepSize), orbit_(orbit) {}

void OrbitFlow<2>::make() {
  arrows_.clear();
  cellEntryCount_ = 0;
  Flow<2>::make();
}

void OrbitFlow<2>::make_curve(DVec const& seed, Curves& curves) {
  make_one_side_orbit(seed, false, curves);
  make_one_side_orbit(seed, true, curves);
}

void OrbitFlow<2>::make_one_side_orbit(DVec const& seed, bool backward, Curves& curves) {
  orbit_.orbitState().setUp(seed, seed, seed, 0.0, backward ? -stepSize_ : stepSize_, 0);
  orbit_.backward = false;
  orbit_.makeOrbit();
  curves.emplace_back(orbit_.points().begin(), orbit_.points().end());
}

void OrbitFlow<2>::make_onGridCellEntry(DVec const& point, DVec const& previousPoint, unsigned long curveIndex) {
  // The counter runs on across curves and advances even when no arrow is made, so entries 0, 3, 6
  // and so on get a head. Index 1 is the backward curve, which `make_curve` appends second.
  if (arrowsOn && cellEntryCount_ % 3 == 0) {
    ArrowSetup<2> arrow;
    arrow.form = plenar::ArrowForm::ONLY_ARROW_HEAD;
    arrow.base = point;
    arrow.direction = point - previousPoint;
    arrow.reversedHead = true;
    arrow.backward = curveIndex == 1;
    arrows_.push_back(arrow);
  }
  ++cellEntryCount_;
}
