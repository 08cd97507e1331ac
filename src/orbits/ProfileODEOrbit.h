#pragma once
// An orbit of the viscous-profile field of a shock that stops at the
// field's equilibria.
//
// Beside the criteria of every orbit it has a "Singularity" criterion at
// the equilibria of the bound reference state and speed (computed by the
// result factory's "Equilibria", the reference state first) followed by the
// caller's criteria. These are built at the object's first `initJet` and
// again by every `rebuildStoppingCriteria`, which the owners call whenever
// the shock or their own criteria may have changed; without it an orbit
// object would keep stopping at the equilibria of the first shock it saw.
// Owners call `initJet` before each integration: it refreshes the field
// from the bound reference state and speed. The equilibria are computed
// again only when the shock, the law's parameters, the grid or the
// "Calculation Mode" changed since the last set-up.
#include <memory>
#include <optional>
#include <vector>

#include "results/Factory.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "orbits/Orbit.h"
#include "orbits/ProfileODEConfig.h"
#include "orbits/ProfileODEField.h"
#include "results/Result.h"
#include "results/UnrecognizedResult.h"
#include "settings/LociEnums.h"

template <std::size_t N>
class ProfileODEOrbit_pbase;

// The field and the orbit's own extra criteria, built before the orbit that
// refers to them.
template <>
class ProfileODEOrbit_pbase<2> : public ProfileODEField<2> {
public:
  using ProfileODEField<2>::ProfileODEField;
  // A copy has its own field and no criteria of its own yet.
  ProfileODEOrbit_pbase(ProfileODEOrbit_pbase const& other) : ProfileODEField<2>(other) {}

  std::vector<std::shared_ptr<StoppingCriterion<2>>> ownCriteria_;
};

template <std::size_t N>
class ProfileODEOrbit;
template <std::size_t N>
class StandaloneEquilibria;

template <>
class ProfileODEOrbit<2> : private ProfileODEOrbit_pbase<2>, public Orbit<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using ResultFactory = FactoryShared<Result, UnrecognizedResult>;

  ProfileODEOrbit(ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
                  Scales<2> const& scales, DVec const& refState, double const& shockSpeed,
                  ProfileODEConfig<2> const& config, CriteriaList const& extra);
  // Integrates the same field (same reference state, speed and settings);
  // its criteria are built at its own first `initJet`.
  ProfileODEOrbit(ProfileODEOrbit const& other);
  ProfileODEOrbit& operator=(ProfileODEOrbit const&) = delete;

  // Builds the criteria the first time, then refreshes the field.
  void initJet(bool useInverse);
  // The equilibria of the current shock and the caller's current criteria.
  void setupStoppingCriteria();
  // Rebuilds them now, whatever was built before.
  void rebuildStoppingCriteria();

  ProfileODEJet<2>& jet() { return profileJet(); }
  ProfileODEJet<2> const& jet() const { return profileJet(); }
  // The equilibria found by the last set-up, the reference state first.
  std::vector<DVec> const& equilibria() const { return equilibria_; }
  ProfileODEConfig<2> const& profileConfig() const { return config_; }
  DVec const& refState() const { return refState_; }
  double const& shockSpeed() const { return shockSpeed_; }
  Boundary<2> const& boundary() const { return boundary_; }

protected:
  // The field is set by `initJet` before a run and not touched during it.
  bool fieldFixedAlongRun() const override { return true; }

private:
  // What the equilibria of the last set-up were computed for.
  struct EquilibriaKey {
    DVec refState;
    double shockSpeed;
    std::vector<double> params;
    Grid<2> grid;
    CalcMode calcMode;
    bool operator==(EquilibriaKey const&) const = default;
  };
  // The current equilibria, computed again only when their key changed.
  void findEquilibria();

  ResultFactory const& factory_;
  Boundary<2> const& boundary_;
  Scales<2> const& scales_;
  DVec const& refState_;
  double const& shockSpeed_;
  ProfileODEConfig<2> const& config_;
  CriteriaList const& extraCriteria_;
  bool setUp_ = true;
  std::vector<DVec> equilibria_;
  std::shared_ptr<StandaloneEquilibria<2>> equilibriaResult_;
  std::optional<EquilibriaKey> equilibriaKey_;
};
