#pragma once
// What the connection verifiers of the viscous-profile admissibility
// criteria are built on, held by reference: the result factory of the
// profile orbits, the law, the scales, the boundary, the profile-equation
// configuration and the curve attributes of the profile orbits.
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "orbits/ProfileODEConfig.h"
#include "orbits/ProfileODEOrbit.h"
#include "settings/FlagSets.h"

struct ProfileVerifierInputs {
  ProfileODEOrbit<2>::ResultFactory const& factory;
  ConsLaw<2> const& law;
  Scales<2> const& scales;
  Boundary<2> const& boundary;
  ProfileODEConfig<2> const& config;
  CurveAttributes const& attributes;

  // Makes, once on the calling thread, the unclassified Hugoniot locus of
  // the state that the profile orbits' equilibria contour (the factory's
  // "Equilibria" in the current "Calculation Mode"): in the General mode
  // this brings the shared grid-value cache up to date, so that the
  // verifiers that run afterwards on worker threads only read it.
  void prepareLoci(VecMat::FixedVector<double, 2> const& state) const;
};
