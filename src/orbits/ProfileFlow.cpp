/*
 * Couples a profile ODE, which supplies the field and the orbit, to a grid flow, which drives that
 * orbit from its seeds. The curves are gathered by the flow, while the profile only prepares the
 * orbit. Storing hands the reference state and speed on as the current ones.
 */
#include "orbits/ProfileFlow.h"

#include "results/CurrentStateSpeed.h"

// The private base comes first in the class's base list, so `profile_` exists when the flow binds
// to its orbit. The reference state and speed are kept as references and must outlive the flow.
ProfileFlow<2>::ProfileFlow(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                            Boundary<2> const& boundary, Scales<2> const& scales, Grid<2> const& grid,
                            ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                            DVec const& refState, double const& speed, Line<2> const& section,
                            bool const& sectionEnabled, UVec const& resolution)
    : ProfileFlowBase(factory, law, boundary, scales, config, attributes, refState, speed, section,
                      sectionEnabled),
      OrbitFlow<2>(grid, resolution, config, profile_.orbit()),
      refState_(refState),
      speed_(speed) {}

// Binds to the shock's own members, so the shock must stay alive as long as the flow.
ProfileFlow<2>::ProfileFlow(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                            Boundary<2> const& boundary, Scales<2> const& scales, Grid<2> const& grid,
                            ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                            ShockWave<2> const& shock, Line<2> const& section, bool const& sectionEnabled,
                            UVec const& resolution)
    : ProfileFlow(factory, law, boundary, scales, grid, config, attributes, shock.refState_, shock.shockSpeed_,
                  section, sectionEnabled, resolution) {}

void ProfileFlow<2>::make() {
  // Must come before the flow: it rebuilds the orbit's stopping criteria for the present shock and
  // section, which the runs below then use.
  profile_.make();
  OrbitFlow<2>::make();
}

void ProfileFlow<2>::store(bool) {
  CurrentStateSpeed<2>::setState(refState_, "ProfileFlow::store");
  CurrentStateSpeed<2>::setSpeed(speed_, "ProfileFlow::store");
}

std::string const& ProfileFlow<2>::name() const {
  static std::string const n = "Profile Flow";
  return n;
}

plenar::GeomObj ProfileFlow<2>::geomObj(plenar::Space const& space) const { return MultiSpaceResult::geomObj(space); }
