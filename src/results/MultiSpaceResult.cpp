#include "results/MultiSpaceResult.h"

#include "Scene.h"
#include "results/SpaceType.h"

plenar::GeomObj MultiSpaceResult::geomObj(plenar::Space const& space) const {
  std::string const& name = space.name();
  if (SpaceType::isStateSpace(name)) return stateSpaceGeomObj(space);
  if (SpaceType::isStateVsSpeed(name)) return stateVsSpeedGeomObj(space);
  if (SpaceType::isWaveManifold(name)) return waveManifoldGeomObj(space);
  if (SpaceType::isCharPath(name)) return charPathGeomObj(space);
  return stateSpaceGeomObj(space);
}

plenar::GeomObj MultiSpaceResult::stateSpaceGeomObj(plenar::Space const& space) const {
  return generalGeomObj(space);
}

plenar::GeomObj MultiSpaceResult::waveManifoldGeomObj(plenar::Space const& space) const {
  return generalGeomObj(space);
}

plenar::GeomObj MultiSpaceResult::generalGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}

plenar::GeomObj MultiSpaceResult::stateVsSpeedGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}

plenar::GeomObj MultiSpaceResult::charPathGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}
