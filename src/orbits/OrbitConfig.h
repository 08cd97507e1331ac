#pragma once
// The numerical knobs of an orbit, in one record owned by the application.
//
// Orbits, their solvers and their stopping criteria hold references into
// the record, so a changed setting takes effect at the next orbit. The
// first three members are references to what the application owns; the
// others are the values that the settings "Rarefaction ..." (or "Profile
// ...") edit. An orbit reads the first fifteen members; the flow resolution
// belongs to the grid flows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Domain.h"
#include "numerics/basics/FixedVector.h"
#include "settings/Defaults.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
struct OrbitConfig {
  using DVecN = VecMat::FixedVector<double, N>;

  OrbitConfig(std::vector<DVecN> const& singular, Domain<N> const& dom, Boundary<N> const& bdry)
      : singularPoints(singular), domain(dom), boundary(bdry) {}

  // Points near which an orbit must stop (equilibria of a profile field).
  std::vector<DVecN> const& singularPoints;
  // The box whose faces end an orbit ("Cube").
  Domain<N> const& domain;
  // The region whose edges end an orbit ("ConvexRegion").
  Boundary<N> const& boundary;
  ODEIntegrator odeIntegrator = ODEIntegrator::RungeKutta;
  double absoluteTolerance = 1e-4;
  double relativeTolerance = 1e-3;
  ODESteppingMode steppingMode = ODESteppingMode::ConstDistance;
  // The largest time increment of one orbit step.
  double stepSize = 1.0;
  // The distance between successive points in "ConstDistance" mode.
  double targetDistance = 0.01;
  double minNormIncrement = 1e-8;
  double singularityDistance = 0.005;
  double minNormRHS = 1e-6;
  std::uint64_t maxIntegSteps = 20000;
  double arrowSize = 1.0;
  // State-space distance between arrows, in units of the largest grid
  // spacing.
  double arrowSpacing = 25.0;
  VecMat::FixedVector<unsigned long, N> flowResolution{static_cast<unsigned long>(DEFAULT_FLOW_RESOLUTION())};
};
