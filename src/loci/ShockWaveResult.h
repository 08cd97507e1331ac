#pragma once
// Completes and shows one shock wave from a reference state and an opposite
// state (the settings), with the sense and family settings.
#include <cstddef>

#include "numerics/basics/Family.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/Result.h"

template <std::size_t N>
class ShockWaveResult;

template <>
class ShockWaveResult<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ShockWaveResult(ConsLaw<2> const& law, Scales<2> const& scales, DVec const& refState, DVec const& oppState,
                  Family const& family, Sense const& sense, ShockWave<2>& shockWave)
      : law_(law), scales_(scales), refState_(refState), oppState_(oppState), family_(family), sense_(sense),
        shockWave_(shockWave) {}

  void make() override;
  // The left state in cyan, the right state in magenta.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The two states of a shock as two points: left cyan, right magenta.
  static plenar::GeomObj shockPicture(plenar::Space const& space, ShockWave<2> const& wave);

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  DVec const& refState_;
  DVec const& oppState_;
  Family const& family_;
  Sense const& sense_;
  ShockWave<2>& shockWave_;
};
