/*
 * Draws the recorded trials one per call, taking each off the connection's own lists, so a drawing
 * changes shared state although the method is const.
 */
#include "orbits/SSBisectionSteps.h"

#include <iostream>

#include "Scene.h"
#include "ErrorLines.h"

void SSBisectionSteps<2>::make() { connection_.manifold().keepOrbits_ = true; }

std::string const& SSBisectionSteps<2>::name() const {
  static std::string const text = "SSBisectionSteps";
  return text;
}

plenar::GeomObj SSBisectionSteps<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  auto& manifolds = connection_.manifoldSteps_;
  auto& eigenvectors = connection_.eigenvectorsSteps_;
  if (manifolds.empty()) {
    ErrorLines::warning("SSBisectionSteps<N>::geomObj(): invariant manifold list is empty\n");
    return scene;
  }
  bool const arrows = connection_.curveAttributes().test(CurveAttributes::Arrows);
  manifolds.front().showArrows_ = arrows;
  scene.add(manifolds.front().geomObj(space));
  if (arrows && !eigenvectors.empty()) scene.add(eigenvectors.front().geomObj(space));
  // Both lists advance even when arrows are off; otherwise a later drawing would pair a manifold
  // with another trial's eigenvectors.
  manifolds.pop_front();
  if (!eigenvectors.empty()) eigenvectors.pop_front();
  return scene;
}
