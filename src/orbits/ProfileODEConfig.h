#pragma once
// The numerical knobs of the viscous-profile computations (profile orbits,
// equilibria, eigen-directions, invariant manifolds and connection
// searches), in one record owned by the application.
//
// It is an orbit configuration (the first fifteen members, read by every
// profile orbit, and the flow resolution of the profile flows) extended by
// what only the profile computations read: the switches and choices of the
// profile field, shared with the settings that own them, and the tolerances
// of the eigen-directions and the connection searches. The settings
// "Profile ..." hold its members by reference, so a changed setting is seen
// by the next computation.
#include <cstdint>
#include <vector>

#include "orbits/OrbitConfig.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
struct ProfileODEConfig;

template <>
struct ProfileODEConfig<2> : OrbitConfig<2> {
  ProfileODEConfig(std::vector<DVecN> const& singular, Domain<2> const& dom, Boundary<2> const& bdry,
                   bool const& viaShockSpeed, ViscosityMatrixType const& viscType, AdjugateChoice const& adjChoice)
      : OrbitConfig<2>(singular, dom, bdry),
        setSystemViaShockSpeed(viaShockSpeed),
        viscosityMatrixType(viscType),
        adjugateChoice(adjChoice) {
    // Profile fields are stiff near saddles: an implicit method with the
    // field's own Jacobian.
    odeIntegrator = ODEIntegrator::CVODEJacobian;
  }

  // Whether the system is set up from the shock speed (the listeners of the
  // connections read it).
  bool const& setSystemViaShockSpeed;
  // The form of the profile field (identity, constant, variable viscosity).
  ViscosityMatrixType const& viscosityMatrixType;
  // Inverse or adjugate of a variable viscosity matrix in integration.
  AdjugateChoice const& adjugateChoice;
  // Distance from an equilibrium at which branches start and at which the
  // flow around it is tested.
  double equilibriumPerturbation = 0.025;
  // Eigenvalue magnitudes closer than this count as equal.
  double zeroTolerance = 0.001;
  // Bisection limit and gap tolerance of the saddle-saddle searches.
  std::uint64_t maxSSIterations = 25;
  double ssGapTolerance = 1e-5;
  // Step along the boundary of the transitional map.
  double transBdryStepSize = 0.005;

  // Takes every value of `source` (the references stay this record's own)
  // and fits the lengths to a shock whose states lie `shockSize` apart.
  // Near a weak shock the profile field behaves like k^2 g(y) in the scaled
  // state y = (U - U-)/k, so a shock k times weaker is the same problem with
  // lengths times k, field values times k^2 and times divided by k. With
  // k = min(1, shockSize / (4 equilibriumPerturbation)) the branches start
  // at most a quarter of the shock away from their equilibrium, which keeps
  // the start on the equilibrium's side of the other state and the field
  // there dominated by its linear part; shocks of four perturbations and
  // more keep the settings unchanged.
  void fitToShock(ProfileODEConfig const& source, double shockSize);
};
