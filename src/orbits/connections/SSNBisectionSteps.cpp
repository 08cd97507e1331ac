/*
 * Uses up the connection's own list of kept trials: geomObj() draws and drops the front one,
 * drawnUnseen() drops it undrawn, and both ask stepLeft() first, because front() and pop_front()
 * need a list that is not empty.
 */
#include "orbits/connections/SSNBisectionSteps.h"

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"

std::string const& SSNBisectionSteps<2>::name() const {
  static std::string const text = "SSNBisectionSteps";
  return text;
}

bool SSNBisectionSteps<2>::stepLeft() const {
  if (!connection_.ssConnections_.empty()) return true;
  ErrorLines::warning("SSNBisectionSteps<N>::geomObj(): invariant manifold list is empty\n");
  return false;
}

plenar::GeomObj SSNBisectionSteps<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (!stepLeft()) return scene;
  auto& kept = connection_.ssConnections_;
  // Drawn before the removal, which may release the last owner of the trial.
  scene.add(kept.front()->geomObj(space));
  kept.pop_front();
  return scene;
}

void SSNBisectionSteps<2>::drawnUnseen(plenar::Space const&) const {
  if (stepLeft()) connection_.ssConnections_.pop_front();
}
