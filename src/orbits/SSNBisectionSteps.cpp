/*
 * Draws the kept connections one per call, from the front of the list, until an empty list gives a
 * warning and an empty scene.
 */
#include "orbits/SSNBisectionSteps.h"

#include "ErrorLines.h"
#include "Scene.h"

std::string const& SSNBisectionSteps<2>::name() const {
  static std::string const text = "SSNBisectionSteps";
  return text;
}

plenar::GeomObj SSNBisectionSteps<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  auto& kept = connection_.ssConnections_;
  if (kept.empty()) {
    ErrorLines::warning("SSNBisectionSteps<N>::geomObj(): invariant manifold list is empty\n");
    return scene;
  }
  scene.add(kept.front()->geomObj(space));
  // Dropped only now, because the drawing needs the front entry.
  kept.pop_front();
  return scene;
}
