#include "riemann/simulation/RiemannSimulation.h"

#include <exception>
#include <iostream>
#include <ostream>
#include <span>

#include "helia/ErrorLines.h"
#include "helia/ExceptionText.h"
#include "plenar/Polyline.h"
#include "riemann/simulation/TQXSolver.h"

namespace {
std::string spaceName(ConsLaw<2> const& law) {
  auto const& v = law.varNames();
  return "(" + v.at(0) + ", " + v.at(1) + ") vs. x";
}
}  // namespace

RiemannSimulation::RiemannSimulation(ConsLaw<2> const& law, bool jointPlot)
    : law_(law), plotSpace_(spaceName(law), 3u),
      programBuffer_(programName_.c_str(), programName_.c_str() + programName_.size() + 1),
      argv_{programBuffer_.data(), nullptr}, jointPlot_(jointPlot),
      reporter(&argc_, argv_.data(), plotSpace_.name(), 2) {
  config = RiemannProblemConfig{};
  setDefaults();
}

void RiemannSimulation::setDefaults() {
  leftState[0] = 0;
  leftState[1] = 0;
  rightState[0] = 0.5;
  rightState[1] = 0.5;
  tolerances = {1e-6, 1e-10, 1.0};
  pdeConfig = simulationTerms();
  config.autoDomain = true;
  config.domainMode = 0;
  config.dxFromPoints = true;
  config.nPoints = 1000;
  config.adaptTimeStep = false;
  config.adaptationPeriod = 10;
  config.finalTime = 1000.0;
  config.convergenceInterval = 1000.0;
  config.cfl = 0.8;
  config.speedMargin = 0.5;
  // The serial discretisation by default. The parallel one ("Parallel")
  // gives the same profile, bit for bit, on every team, and each of its
  // regions sizes its team by the work it measured; but on one thread its
  // partitioned solve makes a run cost about twice the serial one
  // (bench_simulation), and at the largest mesh (10^4 cells) a pass of the
  // fused assembly or a solve of the scheme's law measures a few tenths of
  // a millisecond, below the millisecond a team needs
  // (ParallelLoop::serialBelowNs): the regions run on the calling thread and
  // nothing wins the partitioning back, so turning it on by default would
  // make the default run slower.
  config.parallel = false;
  config.speedScaledRange = false;
  config.leftState = {leftState[0], leftState[1]};
  config.rightState = {rightState[0], rightState[1]};
}

void RiemannSimulation::make() {
  states_.clear();
  speeds_.clear();
  try {
    TQXSolver solver(reporter, law_, leftState, rightState, states_, speeds_, jointPlot_);
    solver.aTol = tolerances[0];
    solver.bTol = tolerances[1];
    solver.cTol = tolerances[2];
    config.leftState = {leftState[0], leftState[1]};
    config.rightState = {rightState[0], rightState[1]};
    config.domainMode = pdeConfig.upwind ? 0 : 2;
    config.dxFromPoints = true;
    config.convergenceInterval = config.finalTime;
    solver.config = config;
    solver.pdeConfig = pdeConfig;
    solver.make();
  } catch (std::exception const& e) {
    // The solution read before the failure stays; the message keeps its
    // historical spelling, which scripts search for. A refused set-up is a
    // failed line.
    ErrorLines::report(ErrorLines::text("uWARNING: ", describe(e), '\n'));
  }
}

void RiemannSimulation::insert(std::ostream& os) const {
  os << "# " << name() << ":\n";
  os << "# leftState: " << config.leftState.at(0) << ' ' << config.leftState.at(1) << '\n';
  os << "# rightState: " << config.rightState.at(0) << ' ' << config.rightState.at(1) << '\n';
  os << "# state[0] state[1] speed\n";
  for (std::size_t i = 0; i < states_.size(); ++i)
    os << states_[i][0] << ' ' << states_[i][1] << ' ' << speeds_[i] << '\n';
}

std::string const& RiemannSimulation::name() const {
  static std::string const n = "Riemann Simulation";
  return n;
}

plenar::GeomObj RiemannSimulation::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Polyline line(space, states_.size());
  std::span<double> c = line.coords();
  for (std::size_t i = 0; i < states_.size(); ++i) {
    c[2 * i] = states_[i][0];
    c[2 * i + 1] = states_[i][1];
  }
  line.color() = plenar::Color::SANDYBROWN;
  return line;
}

plenar::GeomObj RiemannSimulation::stateVsSpeedGeomObj(plenar::Space const& space) const {
  plenar::Polyline line(space, states_.size());
  std::span<double> c = line.coords();
  for (std::size_t i = 0; i < states_.size(); ++i) {
    c[3 * i] = states_[i][0];
    c[3 * i + 1] = states_[i][1];
    c[3 * i + 2] = speeds_[i];
  }
  line.color() = plenar::Color::SANDYBROWN;
  return line;
}
