/*
 * Runs the connection's setInitialShockWave() alone and draws the opposite state that the shared
 * shock holds at drawing time, which a later step may have changed.
 */
#include "orbits/connections/SSConnectionGuess.h"

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "helia/ScopedValue.h"

void SSConnectionGuess<2>::make() {
  ScopedValue<ConnCalcMode> const search(connection_.connCalcMode_, ConnCalcMode::Search);
  connection_.setInitialShockWave();
}

std::string const& SSConnectionGuess<2>::name() const {
  static std::string const text = "SSConnectionGuess";
  return text;
}

plenar::GeomObj SSConnectionGuess<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  plenar::Point p(space);
  p[0] = shockWave_.oppState_[0];
  p[1] = shockWave_.oppState_[1];
  scene.add(p);
  return scene;
}
