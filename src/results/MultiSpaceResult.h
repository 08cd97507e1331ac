#pragma once
// A result with one picture operation per kind of plot space, chosen by the
// name of the space it is asked for (the naming rules of SpaceType): state
// space, state vs. speed, wave manifold, space-time, and the state-space
// picture for any other space.

#include "results/Result.h"

class MultiSpaceResult : public Result {
public:
  // The picture operation a space is given.
  enum class Picture { StateSpace, StateVsSpeed, WaveManifold, CharPath };
  static Picture pictureOf(plenar::Space const& space);

  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // Default: the general picture.
  virtual plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const;
  // Default: the general picture.
  virtual plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const;
  // Default: an empty scene of the space (a picture without objects).
  virtual plenar::GeomObj generalGeomObj(plenar::Space const& space) const;
  // Default: an empty scene of the space.
  virtual plenar::GeomObj stateVsSpeedGeomObj(plenar::Space const& space) const;
  // Default: an empty scene of the space.
  virtual plenar::GeomObj charPathGeomObj(plenar::Space const& space) const;
};
