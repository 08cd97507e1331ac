/*
 * Plays back the trials recorded in the connection's lists. A drawing and an unseen drawing both
 * check for a trial first and drop it last, so each uses up one trial.
 */
#include "orbits/connections/SSBisectionSteps.h"

#include <iostream>

#include "plenar/Scene.h"
#include "helia/ErrorLines.h"

// Computes no trials and leaves the recorded ones in place.
void SSBisectionSteps<2>::make() { connection_.manifold().keepOrbits_ = true; }

std::string const& SSBisectionSteps<2>::name() const {
  static std::string const text = "SSBisectionSteps";
  return text;
}

bool SSBisectionSteps<2>::stepLeft() const {
  if (!connection_.manifoldSteps_.empty()) return true;
  ErrorLines::warning("SSBisectionSteps<N>::geomObj(): invariant manifold list is empty\n");
  return false;
}

// Needs a manifold entry, so callers ask stepLeft() first; the eigenvector list may run out
// earlier and is tested here.
void SSBisectionSteps<2>::dropStep() const {
  connection_.manifoldSteps_.pop_front();
  if (!connection_.eigenvectorsSteps_.empty()) connection_.eigenvectorsSteps_.pop_front();
}

plenar::GeomObj SSBisectionSteps<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (!stepLeft()) return scene;
  auto& manifold = connection_.manifoldSteps_.front();
  auto const& eigenvectors = connection_.eigenvectorsSteps_;
  bool const arrows = connection_.curveAttributes().test(CurveAttributes::Arrows);
  manifold.showArrows_ = arrows;
  scene.add(manifold.geomObj(space));
  if (arrows && !eigenvectors.empty()) scene.add(eigenvectors.front().geomObj(space));
  // Must come last: `manifold` refers to the front entry, which this removes.
  dropStep();
  return scene;
}

void SSBisectionSteps<2>::drawnUnseen(plenar::Space const&) const {
  if (stepLeft()) dropStep();
}
