/*
 * Picks the picture of a result from the name of the plot space. geomObj() classifies the space
 * with pictureOf() and calls the matching virtual method, so a derived class overrides just the
 * pictures it has.
 */
#include "results/MultiSpaceResult.h"

#include "plenar/Scene.h"
#include "results/SpaceType.h"

auto MultiSpaceResult::pictureOf(plenar::Space const& space) -> Picture {
  std::string const& name = space.name();
  if (SpaceType::isStateSpace(name)) return Picture::StateSpace;
  if (SpaceType::isStateVsSpeed(name)) return Picture::StateVsSpeed;
  if (SpaceType::isWaveManifold(name)) return Picture::WaveManifold;
  if (SpaceType::isCharPath(name)) return Picture::CharPath;
  // A name that no rule matches is treated as state space.
  return Picture::StateSpace;
}

plenar::GeomObj MultiSpaceResult::geomObj(plenar::Space const& space) const {
  switch (pictureOf(space)) {
    case Picture::StateVsSpeed:
      return stateVsSpeedGeomObj(space);
    case Picture::WaveManifold:
      return waveManifoldGeomObj(space);
    case Picture::CharPath:
      return charPathGeomObj(space);
    case Picture::StateSpace:
      // Leaves the switch for the shared return below.
      break;
  }
  return stateSpaceGeomObj(space);
}

plenar::GeomObj MultiSpaceResult::stateSpaceGeomObj(plenar::Space const& space) const {
  return generalGeomObj(space);
}

plenar::GeomObj MultiSpaceResult::waveManifoldGeomObj(plenar::Space const& space) const {
  return generalGeomObj(space);
}

// Overriding this one method serves both the state-space and the wave-manifold picture; the speed
// and path pictures do not pass through it.
plenar::GeomObj MultiSpaceResult::generalGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}

plenar::GeomObj MultiSpaceResult::stateVsSpeedGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}

plenar::GeomObj MultiSpaceResult::charPathGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}
