#pragma once
// The profile of a sonic shock of a composite wave or an extension. The
// dispatch on the signs chooses start state and eigen-direction(s); a first
// pass with one state as the reference state of the profile equation is
// followed, when it fails, by a second pass with the other one.
#include "numerics/basics/Family.h"
#include "orbits/ConnectionVerifier.h"

template <std::size_t N>
class ExtensionConnectionVerifier;

template <>
class ExtensionConnectionVerifier<2> : public ConnectionVerifier<2> {
public:
  ExtensionConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                              Scales<2> const& scales, Boundary<2> const& boundary,
                              ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                              ShockWave<2> const& shock, Family const& family, bool const& stepwise);

  void make() override;
  bool defineManifold(ShockWave<2>& shockWave, bool& startFromLeft, unsigned long& evIndex,
                      ManifoldDirection& manifoldDirection) override;

  // Whether the last `make` ran a second pass.
  bool secondPassRan() const { return secondPassRan_; }

private:
  ShockWave<2> const& extensionShock_;
  Family const& family_;
  bool remake_ = false;
  bool in_remake_ = false;
  bool secondPassRan_ = false;
  ShockWave<2> savedShockWave_;
};
