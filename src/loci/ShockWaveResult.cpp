/*
 * Copies the current settings into a ShockWave held by reference, lets it complete itself, and
 * draws its two states. The picture reads only that wave, so changed settings show after the next
 * make.
 */
#include "loci/ShockWaveResult.h"

#include <iostream>

#include "doral/Color.h"
#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "numerics/NumericsChannels.h"

void ShockWaveResult<2>::make() {
  // States and sense must be in place first, as the completing call receives only law, scales and
  // family.
  shockWave_.refState_ = refState_;
  shockWave_.oppState_ = oppState_;
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_opp_sense(law_, scales_, family_);
  if (Debug::debugging(NumericsChannels::shockWave))
    std::cerr << "ShockWaveResult<N>::make():\n" << "shockWave() = " << shockWave_ << '\n';
}

plenar::GeomObj ShockWaveResult<2>::shockPicture(plenar::Space const& space, ShockWave<2> const& wave) {
  plenar::Scene scene(space);
  plenar::Point left(space), right(space);
  DVec const& l = wave.leftState();
  DVec const& r = wave.rightState();
  left[0] = l[0];
  left[1] = l[1];
  right[0] = r[0];
  right[1] = r[1];
  left.color() = plenar::Color::CYAN;
  right.color() = plenar::Color::MAGENTA;
  scene.add(left);
  scene.add(right);
  return scene;
}

plenar::GeomObj ShockWaveResult<2>::geomObj(plenar::Space const& space) const {
  return shockPicture(space, shockWave_);
}
