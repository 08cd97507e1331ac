/*
 * Prepares a profile orbit so that it stops at the equilibria of its shock. Both initJet, on its
 * first call, and rebuildStoppingCriteria go through setupStoppingCriteria, which gets the
 * equilibria from findEquilibria and then lists the criteria. The equilibria are kept under a key
 * of everything they were computed for, while the field is refreshed on each initJet.
 */
#include "orbits/ProfileODEOrbit.h"

#include <iostream>
#include <span>

#include "helia/Debug.h"
#include "orbits/SingularityCriterion.h"
#include "orbits/StandaloneEquilibria.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

ProfileODEOrbit<2>::ProfileODEOrbit(ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
                                    Scales<2> const& scales, DVec const& refState, double const& shockSpeed,
                                    ProfileODEConfig<2> const& config, CriteriaList const& extra)
    : ProfileODEOrbit_pbase<2>(law, refState, shockSpeed, config.viscosityMatrixType, config.adjugateChoice),
      Orbit<2>(boundary, scales, profileField(), ownCriteria_, config),
      factory_(factory),
      boundary_(boundary),
      scales_(scales),
      refState_(refState),
      shockSpeed_(shockSpeed),
      config_(config),
      extraCriteria_(extra) {}

// The copy is bound to its own field and criteria list, not to those of the source. It takes over
// no equilibria, key or result object, so its first set-up computes them anew.
ProfileODEOrbit<2>::ProfileODEOrbit(ProfileODEOrbit const& other)
    : ProfileODEOrbit_pbase<2>(other),
      Orbit<2>(other, other.boundary_, profileField(), ownCriteria_),
      factory_(other.factory_),
      boundary_(other.boundary_),
      scales_(other.scales_),
      refState_(other.refState_),
      shockSpeed_(other.shockSpeed_),
      config_(other.config_),
      extraCriteria_(other.extraCriteria_),
      setUp_(true) {}

void ProfileODEOrbit<2>::initJet(bool useInverse) {
  if (setUp_) {
    setUp_ = false;
    setupStoppingCriteria();
  }
  // Runs on each call, so a changed speed reaches the field even when the criteria stay those of
  // an earlier set-up.
  profileJet().init(useInverse);
}

void ProfileODEOrbit<2>::rebuildStoppingCriteria() {
  setUp_ = false;
  setupStoppingCriteria();
}

void ProfileODEOrbit<2>::findEquilibria() {
  if (!equilibriaResult_) {
    equilibriaResult_ = std::dynamic_pointer_cast<StandaloneEquilibria<2>>(factory_.create("Equilibria"));
    if (!equilibriaResult_) {
      // Without a registry of equilibria the reference state is the one
      // equilibrium known.
      ErrorLines::warning(
          "ProfileODEOrbit<N>::setupStoppingCriteria(): no \"Equilibria\" result; "
          "the orbit stops only at the reference state\n");
      // No key is recorded on this path, so each later set-up asks the factory again and takes the
      // reference state of that moment.
      equilibria_.assign(1, refState_);
      return;
    }
  }
  std::span<double const> const params = jet().consLaw().params();
  EquilibriaKey key{refState_, shockSpeed_, std::vector<double>(params.begin(), params.end()), scales_.grid(),
                    equilibriaResult_->selector.selectorResult.calcMode()};
  // The speed is compared exactly: 0.5 and 0.5000001 count as different shocks.
  if (equilibriaKey_ && *equilibriaKey_ == key) return;
  equilibriaResult_->StandaloneEquilibria_pbase<2>::refState = refState_;
  equilibriaResult_->StandaloneEquilibria_pbase<2>::speed = shockSpeed_;
  equilibriaResult_->make();
  equilibria_.clear();
  for (ConsPoint<2> const& p : equilibriaResult_->equilibriumList()) equilibria_.push_back(p.coords_);
  // Stored last, so that if make throws, the old key still describes the old list and the new
  // shock is not taken as done.
  equilibriaKey_ = key;
}

void ProfileODEOrbit<2>::setupStoppingCriteria() {
  // Emptied in place, because the orbit base was constructed over this very vector.
  ownCriteria_.clear();
  findEquilibria();
  if (Debug::debugging(OrbitsChannels::singularityCriterion))
    std::cerr << "ProfileODEOrbit<N>: found " << equilibria_.size() << " singularities\n";
  ownCriteria_.push_back(
      std::make_shared<SingularityCriterion<2>>(orbitState(), equilibria_, config_.singularityDistance));
  // Only the pointers are copied; the criteria objects stay shared with the caller.
  for (auto const& c : extraCriteria_) ownCriteria_.push_back(c);
}
