#pragma once
// The profile of a Lax shock: a 1-shock ("++-+" and its sonic and complex
// variants) is followed from the right state along its first eigen-direction
// with the left state as reference; a 2-shock ("-+--" and variants) from the
// left state along its second one with the right state as reference. A weak
// shock whose states coincide counts as connected. A shock of any strength
// is judged with its series fitted to its size (see `ConnectionVerifier`).
#include "orbits/ConnectionVerifier.h"

template <std::size_t N>
class LaxShockConnectionVerifier;

template <>
class LaxShockConnectionVerifier<2> : public ConnectionVerifier<2> {
public:
  LaxShockConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                             Scales<2> const& scales, Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                             CurveAttributes const& attributes, ShockWave<2> const& shock, bool const& stepwise);

  bool defineManifold(ShockWave<2>& shockWave, bool& startFromLeft, unsigned long& evIndex,
                      ManifoldDirection& manifoldDirection) override;
};
