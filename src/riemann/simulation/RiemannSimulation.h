#pragma once
// The Riemann problem of the model's law between a left and a right state
// solved by the finite-difference solver: the last run's profile as states
// against x/t, its text form and its pictures in the state space and in the
// state-speed space. The solver's reporter shows the profile while it runs.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "tqx/PDEMemberConfig.h"
#include "tqx/PlenarReporter.h"
#include "tqx/RiemannProblemConfig.h"
#include "plenar/Space.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/MultiSpaceResult.h"

class RiemannSimulation : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  RiemannSimulation(ConsLaw<2> const& law, bool jointPlot);
  RiemannSimulation(RiemannSimulation const&) = delete;
  RiemannSimulation& operator=(RiemannSimulation const&) = delete;

  // The defaults of the simulation's settings.
  void setDefaults();
  // Runs the solver with the current settings; a failure is reported on one
  // line of the error stream and leaves the solution empty.
  void make() override;
  void insert(std::ostream& os) const override;
  std::string const& name() const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj stateVsSpeedGeomObj(plenar::Space const& space) const override;

  std::vector<DVec> const& states() const { return states_; }
  std::vector<double> const& speeds() const { return speeds_; }

  // The tunable fields, watched by the application's settings.
  RiemannProblemConfig config;
  PDEMemberConfig pdeConfig;
  DVec leftState;
  DVec rightState;
  std::array<double, 3> tolerances{};  // the two Newton tolerances and the viscosity scale

private:
  ConsLaw<2> const& law_;
  plenar::Space plotSpace_;
  std::string programName_ = "TQX (from ZUL)";
  std::vector<char> programBuffer_;
  std::vector<char*> argv_;
  int argc_ = 1;
  bool jointPlot_;

public:
  PlenarReporter reporter;

private:
  std::vector<DVec> states_;
  std::vector<double> speeds_;
};
