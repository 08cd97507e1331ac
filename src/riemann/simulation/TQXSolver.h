#pragma once
// One run of the finite-difference solver on the Riemann problem of the
// model's law between two states: the self-similar profile at the run's end
// as one state and one speed x/t per cell.
#include <vector>

#include "tqx/PDEMemberConfig.h"
#include "tqx/PlotReporter.h"
#include "tqx/RiemannProblemConfig.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"

// The PDE terms of a simulation run: upwind flux, no diffusion, reaction or
// constraint terms, half-implicit flux and diffusion.
PDEMemberConfig simulationTerms();

class TQXSolver {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  TQXSolver(PlotReporter& reporter, ConsLaw<2> const& law, DVec const& uL, DVec const& uR,
            std::vector<DVec>& states, std::vector<double>& speeds, bool jointPlot);

  // Runs the solver and fills states and speeds. A set-up the solver refuses
  // (which it reports itself) and a run that leaves no solution are reported
  // on one line of the error stream and leave both lists empty; the solver's
  // exceptions pass on.
  void make();

  double aTol = 1e-10;  // Newton tolerances
  double bTol = 1e-8;
  double cTol = 1.0;    // viscosity scale in units of the space step
  RiemannProblemConfig config;
  PDEMemberConfig pdeConfig;

private:
  PlotReporter& reporter_;
  ConsLaw<2> const& law_;
  std::vector<DVec>& states_;
  std::vector<double>& speeds_;
  bool jointPlot_;
};
