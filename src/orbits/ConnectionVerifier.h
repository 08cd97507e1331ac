#pragma once
// Whether a shock has a viscous profile: an orbit of the shock's profile
// field that leaves one of its two states and arrives at the other.
//
// From the shock's viscosity signs a concrete verifier chooses the state to
// start from, the eigen-direction whose invariant manifold is followed and
// the reference state of the profile equation (the sense of the working
// shock); the branches of that manifold are integrated one set-up after the
// other, and the shock is connected as soon as the last point of a new
// branch lies strictly nearer to the other state than max(equilibrium
// perturbation, minimum norm increment).
//
// A verifier that fits its series to the shock (the Lax verifier) starts
// the branches of a shock weaker than four equilibrium perturbations a
// quarter of the shock from their equilibrium, with the lengths, tolerances
// and times of the integration scaled alike (`ProfileODEConfig::fitToShock`),
// so that a weak shock is judged as a strong one is.
//
// Use: construct with a complete shock, `make()` once, read `isConnected()`.
// A verifier is never shared between threads; everything it borrows is only
// read. With the stepwise flag each `make()` integrates one set-up, and a
// series keeps the working shock of its first step. Off the GUI thread a
// verifier never prints its steps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "numerics/conslaw/ShockWave.h"
#include "orbits/InvariantManifolds.h"

template <std::size_t N>
struct ConnectionVerifier_pbase;

// Built before the manifold base, which is bound to the working shock and
// integrates with the verifier's own copy of the profile settings (taken
// afresh from the caller's at every series).
template <>
struct ConnectionVerifier_pbase<2> {
  explicit ConnectionVerifier_pbase(ProfileODEConfig<2> const& config) : seriesConfig_(config) {}
  Orbit<2>::CriteriaList noCriteria_;
  ShockWave<2> workingShock_;
  ProfileODEConfig<2> seriesConfig_;
};

template <std::size_t N>
class ConnectionVerifier;

template <>
class ConnectionVerifier<2> : private ConnectionVerifier_pbase<2>, public InvariantManifoldsBase<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                     Scales<2> const& scales, Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                     CurveAttributes const& attributes, ShockWave<2> const& shock, bool const& stepwise);
  ~ConnectionVerifier() override = default;

  void make() override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  // A state-space drawing of a search that failed clears the manifold, as
  // stateSpaceGeomObj does.
  void drawnUnseen(plenar::Space const& space) const override;
  // Integrates the branches and notes whether one of them reached the target.
  void makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs, std::uint64_t evIndex,
                    ManifoldDirection direction) override;
  using InvariantManifoldsBase<2>::makeManifold;

  // Chooses the start state, eigen-direction(s) and orientation for the
  // shock (whose sense it may change); false when there is nothing to
  // integrate (unrecognised signs, or a weak shock already connected).
  virtual bool defineManifold(ShockWave<2>& shockWave, bool& startFromLeft, unsigned long& evIndex,
                              ManifoldDirection& manifoldDirection) = 0;

  void make_init();
  void make_continue();
  // Whether one of the last `count` branches ends strictly nearer to the
  // target than the tolerance.
  bool isConnectedToEquilibrium(unsigned long count) const;
  void showResultIfDebugging() const;

  bool isConnected() const { return connected_; }
  ShockWave<2> const& workingShock() const { return workingShock_; }
  // Start and target of the last series (the zero vector before any).
  DVec startState() const { return start_ ? *start_ : DVec(0.0); }
  DVec targetState() const { return target_ ? *target_ : DVec(0.0); }

  // The settings of a set-up, under the debug channel.
  void dumpSettings(bool startFromLeft, unsigned long evIndex, ManifoldDirection direction) const;

protected:
  // The working shock of the series.
  ShockWave<2>& working() { return workingShock_; }
  static void setSense(ShockWave<2>& shock, Sense sense);
  static void flipSense(ShockWave<2>& shock);

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  ShockWave<2> const& boundShock_;
  bool const& stepwise_;
  // The caller's profile settings, copied (fitted to the shock when
  // `fitToShock_`) into the series' own at every `make_init`.
  ProfileODEConfig<2> const& sourceConfig_;
  bool fitToShock_ = false;
  bool connected_ = false;
  DVec const* start_ = nullptr;
  DVec const* target_ = nullptr;

private:
  // The reference state and speed for which the branches' equilibria were
  // last set up; a verifier that lives on for other shocks sets them up
  // again for each new shock.
  std::optional<DVec> setUpRef_;
  double setUpSpeed_ = 0.0;
};
