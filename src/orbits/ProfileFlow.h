#pragma once
// The grid flow of the viscous-profile field of a shock: orbits of the
// profile ODE of the reference state and speed from evenly spread seeds.
#include "numerics/conslaw/ShockWave.h"
#include "orbits/OrbitFlow.h"
#include "orbits/ProfileODE.h"

namespace profileflow_detail {

// Built before the flow, which drives the profile result's orbit.
struct ProfileFlowBase {
  ProfileFlowBase(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                  Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                  CurveAttributes const& attributes, VecMat::FixedVector<double, 2> const& refState,
                  double const& speed, Line<2> const& section, bool const& sectionEnabled)
      : profile_(factory, law, boundary, scales, config, attributes, refState, speed, section, sectionEnabled,
                 extra_) {}
  Orbit<2>::CriteriaList extra_;
  ProfileODE<2> profile_;
};

}  // namespace profileflow_detail

template <std::size_t N>
class ProfileFlow;

template <>
class ProfileFlow<2> : private profileflow_detail::ProfileFlowBase, public OrbitFlow<2> {
public:
  ProfileFlow(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
              Scales<2> const& scales, Grid<2> const& grid, ProfileODEConfig<2> const& config,
              CurveAttributes const& attributes, DVec const& refState, double const& speed, Line<2> const& section,
              bool const& sectionEnabled, UVec const& resolution);
  // The reference state and speed of the shock.
  ProfileFlow(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
              Scales<2> const& scales, Grid<2> const& grid, ProfileODEConfig<2> const& config,
              CurveAttributes const& attributes, ShockWave<2> const& shock, Line<2> const& section,
              bool const& sectionEnabled, UVec const& resolution);

  void make() override;
  // Makes the reference state and speed the current state and speed; the
  // result table is left alone.
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  ProfileODE<2> const& profile() const { return profile_; }

private:
  DVec const& refState_;
  double const& speed_;
};
