#include "RiemannProblem.h"

#include "DiscretizationParallelized.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <limits>
#include <utility>

namespace {

bool positive(double x) { return std::isfinite(x) && x > 0; }

// Knobs of the driver, by role (values as they always were).
// Mesh and step counts come from ratios of lengths; beyond this the
// conversion to an integer is not exact any more and no run could end.
constexpr double largestCount = 9.0e15;
// A largest characteristic speed outside [SPEED_FLOOR, SPEED_CEILING] in
// magnitude is replaced by 1, with a warning.
constexpr double SPEED_FLOOR = 1e-15;
constexpr double SPEED_CEILING = 1e10;
// A count of time levels within this fraction of a whole number is that
// number.
constexpr double WHOLE_LEVELS_TOLERANCE = 1e-9;
// The initial jump is smoothed over this fraction of the domain.
constexpr double JUMP_WIDTH = 1e-6;
// A step that ends within this fraction of itself before the final time
// lands on the final time.
constexpr double LANDING_FRACTION = 1e-6;
// A time this close to the final time is the final time.
constexpr double FINAL_TIME_TOLERANCE = 1e-18;
// The boundary watch starts after this fraction of the final time, and a
// wave reaches the boundary when it comes within this fraction of a cell.
constexpr double BOUNDARY_WATCH_START = 0.05;
constexpr double BOUNDARY_REACH_CELLS = 0.001;
// A state component whose mid value is below this is scaled by 1.
constexpr double SCALE_FLOOR = 1e-16;
// The speeds are sampled only at cells whose scaled mean square difference
// from the preceding cell exceeds this.
constexpr double SAMPLE_DISTANCE = 1e-6;
// A profile is steady when its relative change falls below this.
constexpr double STEADY_CHANGE = 1e-6;

void warnLargestSpeed(double& largest) {
  if (std::fabs(largest) < SPEED_FLOOR) {
    std::cerr << "Warning: Getting maximum eigenvalue close to zero. Roundint it to 1." << std::endl;
    largest = 1;
  } else if (largest > SPEED_CEILING) {
    std::cerr << "Warning: Getting maximum eigenvalue close to infinity. Roundint it to 1." << std::endl;
    largest = 1;
  }
}

}  // namespace

RiemannProblem::RiemannProblem(PhysicsTQX& physics_, Reporter& reporter_, unsigned long nEq_, unsigned long nCst_,
                               bool withPressure_, bool withVelocity_)
    : physics(physics_), reporter(reporter_), nEq(nEq_), nCst(nCst_), n(nEq_ + nCst_),
      nUnknowns(n + (withPressure_ ? 1 : 0) + (withVelocity_ ? 1 : 0)), withPressure(withPressure_),
      withVelocity(withVelocity_), boundaries(&ownBoundaries) {
  construct();
}

RiemannProblem::RiemannProblem(const std::vector<Bdry*>& callerList, PhysicsTQX& physics_, Reporter& reporter_,
                               unsigned long nEq_, unsigned long nCst_, bool withPressure_, bool withVelocity_)
    : physics(physics_), reporter(reporter_), nEq(nEq_), nCst(nCst_), n(nEq_ + nCst_),
      nUnknowns(n + (withPressure_ ? 1 : 0) + (withVelocity_ ? 1 : 0)), withPressure(withPressure_),
      withVelocity(withVelocity_), callerBoundaries(true), boundaries(&callerList) {
  construct();
}

RiemannProblem::~RiemannProblem() {
  // The Newton solver refers to the discretisation, which refers to the
  // boundary conditions.
  newton.reset();
  discretization.reset();
}

void RiemannProblem::construct() {
  ownBoundaries.assign(5, nullptr);
  if (config.leftState.size() < nUnknowns) config.leftState.resize(nUnknowns, 0.0);
  if (config.rightState.size() < nUnknowns) config.rightState.resize(nUnknowns, 0.0);
  setUpBdryConditions();
}

// ------------------------------------------------------------------ set-up

bool RiemannProblem::derive(RiemannProblemConfig& c) {
  auto refuse = [](const char* why) {
    std::cerr << "RiemannProblem::setRPC(): " << why << "; the set-up is refused." << std::endl;
    return false;
  };
  if (!positive(c.finalTime)) return refuse("the final time must be positive");
  if (c.autoDomain && !positive(c.cfl)) return refuse("the CFL number must be positive with an automatic domain");
  if (c.autoDomain && c.adaptTimeStep && c.adaptationPeriod == 0)
    return refuse("the period of the time-step adaptation must be at least 1");
  if (c.dxFromPoints && c.nPoints < 3) return refuse("a mesh needs at least 3 points");
  if (!c.dxFromPoints && !positive(c.dx)) return refuse("the space step must be positive");
  if (!c.autoDomain) {
    if (c.dtFromSteps && c.nSteps < 2)
      return refuse("at least 2 time levels are needed when the time step comes from their number");
    if (!c.dtFromSteps && !positive(c.dt)) return refuse("the time step must be positive");
    if (!(std::isfinite(c.xLeft) && std::isfinite(c.xRight) && c.xRight > c.xLeft))
      return refuse("the right end of the domain must lie right of its left end");
  }
  // The states carry the pressure and velocity entries the speeds read.
  if (c.leftState.size() < nUnknowns) c.leftState.resize(nUnknowns, 0.0);
  if (c.rightState.size() < nUnknowns) c.rightState.resize(nUnknowns, 0.0);

  if (c.autoDomain) {
    setUpSpeedLimits(c);
    if (!std::isfinite(minSpeed) || !std::isfinite(maxSpeed))
      return refuse("the characteristic speeds of the states are not finite");
    c.xLeft = std::min(minSpeed, 0.0) * c.finalTime;
    c.xRight = std::max(maxSpeed, 0.0) * c.finalTime;
    if (c.domainMode == 2) {
      const double m = std::fabs(c.xRight) > std::fabs(c.xLeft) ? std::fabs(c.xRight) : std::fabs(c.xLeft);
      c.xLeft = -m;
      c.xRight = m;
    }
    c.xJump = 0;
    if (!(c.xRight > c.xLeft)) return refuse("the domain is empty: every speed of the problem vanishes");
  } else {
    c.domainMode = 2;
  }

  const double width = c.xRight - c.xLeft;
  if (c.dxFromPoints) {
    c.dx = width / static_cast<double>(c.nPoints - 1);
    if (!positive(c.dx)) return refuse("the space step must be positive");
  } else {
    const double cells = width / c.dx;
    if (!(cells < largestCount)) return refuse("the space step is too small for the domain");
    c.nPoints = static_cast<std::uint64_t>(cells) + 1;
    if (c.nPoints < 3) return refuse("a mesh needs at least 3 points: the space step is too large for the domain");
  }

  if (c.autoDomain) {
    c.dt = c.dx * c.cfl / maxAbsSpeed;
    c.dtFromSteps = false;
  } else if (c.dtFromSteps) {
    c.dt = c.finalTime / static_cast<double>(c.nSteps - 1);
  }
  if (!positive(c.dt)) return refuse("the time step must be positive");
  if (c.autoDomain || !c.dtFromSteps) {
    double levels = c.finalTime / c.dt;
    if (!(levels < largestCount)) return refuse("the time step is too small for the final time");
    // A final time that is a whole number of steps keeps its last step
    // when the quotient rounds below that number.
    const double whole = std::round(levels);
    if (std::fabs(levels - whole) <= WHOLE_LEVELS_TOLERANCE * std::max(1.0, whole)) levels = whole;
    c.nSteps = static_cast<std::uint64_t>(levels) + 1;
  }
  return true;
}

bool RiemannProblem::setRPC(RiemannProblemConfig c) {
  if (!derive(c)) {
    accepted = false;
    return false;
  }
  accepted = true;
  // A discretisation is built for one mesh: a new point count, space step or
  // kind of assembly needs a new one (built by the next `load_dct`).
  if (c.nPoints != config.nPoints || c.parallel != config.parallel || c.dx != config.dx) {
    newton.reset();
    discretization.reset();
    config = std::move(c);
    setUpBdryConditions();
    return true;
  }
  const RiemannProblemConfig old = std::move(config);
  config = std::move(c);
  bool statesChanged = false;
  for (unsigned long j = 0; j < nUnknowns; ++j)
    if (!(config.leftState[j] == old.leftState[j]) || !(config.rightState[j] == old.rightState[j]))
      statesChanged = true;
  if (statesChanged) {
    setInitialSolution();
  } else if (discretization) {
    for (unsigned long i = 0; i < discretization->cellCount(); ++i)
      discretization->x[i] = config.xLeft + i * discretization->spaceStep();
  }
  setUpBdryConditions();
  return true;
}

void RiemannProblem::setPDEMC(PDEMemberConfig c) {
  pdeConfig = c;
  if (discretization) discretization->setUpPDEMembers(pdeConfig);
  setUpBdryConditions();
}

void RiemannProblem::getEigenvalues(PhysicsDataHolder& h, Eigenproblem& e, std::vector<double>& state, double p,
                                    double v, std::vector<double>& leftVectors, std::vector<double>& rightVectors,
                                    std::vector<double>& re, std::vector<double>& im, std::vector<bool>& finite) {
  const double x = 0.0, time = 1.0;
  const unsigned long cell = 0;
  physics.jet(h, state.data(), state.data(), p, v, x, time, cell);
  if (nEq < 2) {
    // One equation: the speed is F'(u)/G'(u), finite only where G' is not 0.
    re.assign(1, 0.0);
    im.assign(1, 0.0);
    finite.assign(1, false);
    if (nEq == 1 && h.DG[0] != 0.0) {
      re[0] = h.DF[0] / h.DG[0];
      finite[0] = std::isfinite(re[0]);
    }
    return;
  }
  const unsigned long k = nEq * nEq;
  std::vector<double> A(h.DF.begin(), h.DF.begin() + k), B(h.DG.begin(), h.DG.begin() + k);
  // The solver writes only the finite eigenvalues: start from none.
  re.clear();
  im.clear();
  finite.clear();
  e.solve(A, B, leftVectors, rightVectors, re, im, finite);
}

double RiemannProblem::shockSpeed(const std::vector<double>& GL, const std::vector<double>& GR,
                                  const std::vector<double>& FL, const std::vector<double>& FR) const {
  double num = 0.0, den = 0.0;
  for (unsigned long r = 0; r < nEq; ++r) {
    const double dG = GR[r] - GL[r];
    num += (FR[r] - FL[r]) * dG;
    den += dG * dG;
  }
  return den > 0.0 ? num / den : std::numeric_limits<double>::quiet_NaN();
}

void RiemannProblem::setUpSpeedLimits(const RiemannProblemConfig& c) {
  PhysicsDataHolder h;
  h.allocate(nEq, nCst);
  physics.setConstantValues(h);
  Eigenproblem e;
  std::vector<double> leftVectors, rightVectors, re, im;
  std::vector<bool> finite;

  auto pressureAndVelocity = [&](const std::vector<double>& s, double& p, double& v) {
    p = withPressure && s.size() > n ? s[n] : 0.0;
    const unsigned long iv = withPressure ? n + 1 : n;
    v = withVelocity && s.size() > iv ? s[iv] : 0.0;
  };
  double p = 0, v = 0;

  std::vector<double> state = c.leftState;
  state.resize(std::max<std::size_t>(state.size(), n), 0.0);
  pressureAndVelocity(c.leftState, p, v);
  getEigenvalues(h, e, state, p, v, leftVectors, rightVectors, re, im, finite);
  minSpeed = 0.0;
  maxAbsSpeed = 0.0;
  bool first = true;
  for (std::size_t k = 0; k < re.size(); ++k) {
    if (!finite[k]) continue;
    if (first) {
      minSpeed = re[k];
      maxAbsSpeed = std::fabs(re[k]);
      first = false;
    } else {
      minSpeed = std::min(minSpeed, re[k]);
      maxAbsSpeed = std::max(maxAbsSpeed, std::fabs(re[k]));
    }
  }
  const std::vector<double> GL(h.G.begin(), h.G.begin() + nEq), FL(h.F.begin(), h.F.begin() + nEq);

  state = c.rightState;
  state.resize(std::max<std::size_t>(state.size(), n), 0.0);
  pressureAndVelocity(c.rightState, p, v);
  getEigenvalues(h, e, state, p, v, leftVectors, rightVectors, re, im, finite);
  maxSpeed = 0.0;
  first = true;
  for (std::size_t k = 0; k < re.size(); ++k) {
    if (!finite[k]) continue;
    maxSpeed = first ? re[k] : std::max(maxSpeed, re[k]);
    first = false;
    maxAbsSpeed = std::max(maxAbsSpeed, std::fabs(re[k]));
  }
  const std::vector<double> GR(h.G.begin(), h.G.begin() + nEq), FR(h.F.begin(), h.F.begin() + nEq);

  if (maxSpeed < minSpeed) std::swap(minSpeed, maxSpeed);
  // The shock between the two states must lie inside the limits; equal
  // accumulations give no shock speed.
  const double s = shockSpeed(GL, GR, FL, FR);
  const double lo = std::isfinite(s) ? std::min(minSpeed, s) : minSpeed;
  const double hi = std::isfinite(s) ? std::max(maxSpeed, s) : maxSpeed;
  // The margin widens the limits outward whatever their signs.
  const double m = std::fabs(c.speedMargin);
  minSpeed = lo - m * std::fabs(lo);
  maxSpeed = hi + m * std::fabs(hi);
  warnLargestSpeed(maxAbsSpeed);
}

void RiemannProblem::setInitialSolution() {
  if (!discretization) return;
  Discretization& d = *discretization;
  const unsigned long N = d.cellCount();
  for (unsigned long i = 0; i < N; ++i) d.x[i] = config.xLeft + i * d.spaceStep();
  // A jump smoothed over a millionth of the domain.
  const double eps = JUMP_WIDTH * (config.xRight - config.xLeft);
  const std::vector<double>& L = config.leftState;
  const std::vector<double>& R = config.rightState;
  for (unsigned long i = 0; i < N; ++i) {
    const double b = (std::tanh((d.x[i] - config.xJump) / eps) + 1) / 2;
    for (unsigned long j = 0; j < n; ++j) d.u[i * n + j] = L[j] != R[j] ? L[j] * (1 - b) + R[j] * b : L[j];
  }
  // The boundary conditions address three cells at each end: those carry
  // the states exactly.
  for (unsigned long i = 0; i < 3 && i < N; ++i)
    for (unsigned long j = 0; j < n; ++j) {
      d.u[i * n + j] = L[j];
      d.u[(N - 1 - i) * n + j] = R[j];
    }
}

void RiemannProblem::setUpBdryConditions() {
  if (callerBoundaries) return;
  std::array<std::unique_ptr<Bdry>, 5> fresh;
  const std::vector<double> a(n, 1.0), b(n, 0.0);
  std::vector<double> c(n);
  for (unsigned long j = 0; j < n; ++j) c[j] = -config.leftState[j];
  fresh[0] = std::make_unique<PDE_RobinBC_FO_L>(nEq, nCst, config.dx, a, b, c, 1.0);
  if (pdeConfig.flux && pdeConfig.upwind && !pdeConfig.diffusion) {
    fresh[1] = std::make_unique<NoBoundaryCondition>();
  } else {
    for (unsigned long j = 0; j < n; ++j) c[j] = -config.rightState[j];
    fresh[1] = std::make_unique<PDE_RobinBC_FO_R>(nEq, nCst, config.dx, a, b, c, 1.0);
  }
  if (withPressure) {
    auto left = std::make_unique<Pressure_RobinBC_FO_L>(config.dx);
    left->alpha = 1.0, left->beta = 0.0, left->gamma = config.leftState[n];
    auto right = std::make_unique<Pressure_RobinBC_FO_R>(config.dx);
    right->alpha = 1.0, right->beta = 0.0, right->gamma = config.rightState[n];
    fresh[2] = std::move(left);
    fresh[3] = std::move(right);
  } else if (withVelocity) {
    auto velocity = std::make_unique<Velocity_WithoutPressure_L>();
    velocity->value = config.leftState[n];
    fresh[2] = std::move(velocity);
  }
  for (unsigned long i = 0; i < 5; ++i) ownBoundaries[i] = fresh[i].get();
  // An existing discretisation is re-wired to the new conditions before the
  // old ones go.
  if (discretization) discretization->replaceBoundaryConditions(ownBoundaries);
  owned = std::move(fresh);
}

bool RiemannProblem::load_dct() {
  if (!accepted) {
    std::cerr << "RiemannProblem::load_dct(): the problem has no accepted configuration." << std::endl;
    return false;
  }
  if (discretization && discretization->cellCount() == config.nPoints) return true;
  newton.reset();
  discretization.reset();
  try {
    if (config.parallel)
      discretization = std::make_unique<DiscretizationParallelized>(physics, *boundaries, nEq, nCst, config.nPoints,
                                                                    config.dx, withPressure, withVelocity);
    else
      discretization = std::make_unique<Discretization>(physics, *boundaries, nEq, nCst, config.nPoints, config.dx,
                                                        withPressure, withVelocity);
  } catch (const std::exception& e) {
    std::cerr << "RiemannProblem::load_dct(): the discretisation could not be built: " << e.what() << std::endl;
    discretization.reset();
    return false;
  }
  newton = std::make_unique<Newton>(*discretization, 500);
  // Simplified Newton: the time loop's steps share one step length for long
  // stretches, and old factors serve while they contract (Newton.h).
  newton->reuseJacobian = true;
  // Each step starts from the extrapolation of the last two levels.
  newton->predict = true;
  newton->estimateConvergence = true;
  setInitialSolution();
  discretization->setUpPDEMembers(pdeConfig);
  if (!discretization->SetInitialPressureAndVelocity()) {
    std::cerr << "RiemannProblem::load_dct(): the initial pressure and velocity could not be computed." << std::endl;
    newton.reset();
    discretization.reset();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- time loop

unsigned long RiemannProblem::stepCap() const {
  const unsigned long levels = std::max<unsigned long>(config.nSteps, 2);
  const unsigned long largest = std::numeric_limits<unsigned long>::max();
  return levels > largest / std::max<unsigned long>(stepCapFactor, 1) ? largest
                                                                      : levels * std::max<unsigned long>(stepCapFactor, 1);
}

int RiemannProblem::startCalc(std::string, double t0, double tol1, double tol2, bool checkBoundary) {
  steps = 0;
  if (!accepted) {
    std::cerr << "RiemannProblem::startCalc(): the configuration was refused or never set; the calculation does "
                 "not run."
              << std::endl;
    stopReason = StopReason::refused;
    return 0;
  }
  if (t0 == 0) {
    checkCounter = 1;
    converged = false;
  }
  if (!load_dct()) {
    std::cerr << "RiemannProblem::startCalc(): the calculation does not run." << std::endl;
    stopReason = StopReason::refused;
    return 0;
  }
  if (config.autoDomain) setUpSpeedLimits(config);
  // The solution may have been set or shrunk since the last run.
  newton->forgetLevels();
  Discretization& d = *discretization;
  const double finalTime = config.finalTime;
  const unsigned long cap = stepCap();
  t = t0;
  dt = config.dt;
  stopReason = StopReason::none;
  reporter.start();
  makeReport(false);

  int result = 1;
  unsigned long step = 0;
  bool done = false;
  while (!done) {
    // The last step is shortened (or, by the rounding the sum of the steps
    // has gathered, lengthened) to land on the final time exactly.
    bool landing = false;
    if (!(config.autoDomain && config.dtFromSteps) && t + dt >= finalTime - LANDING_FRACTION * dt) {
      dt = finalTime - t;
      landing = true;
      if (!(dt > 0)) {
        stopReason = StopReason::finalTime;
        break;
      }
      d.DT(dt);
    }
    if (withPressure && d.p) goodPressure.assign(d.p, d.p + d.cellCount());
    if (withVelocity) goodVelocity = d.v;

    const int r = newton->TimeStep(dt, t, tol1, tol2);
    if (r != 1) {
      if (r == -1) {
        std::cerr << "Looping is finished because the maximum number " << "of iterations was reached.\n";
        stopReason = StopReason::iterationLimit;
        result = -1;
      } else {
        std::cerr << "Looping is finished because solving " << "the linear system failed.\n";
        stopReason = StopReason::newtonFailed;
        result = 0;
      }
      // The failed iterate is no solution: back to the last good level.
      d.u = d.uOld;
      if (withPressure && d.p) std::copy(goodPressure.begin(), goodPressure.end(), d.p);
      if (withVelocity) d.v = goodVelocity;
      std::cerr << "The solution stays at the last good time level t = " << t << ".\n";
      done = true;
    } else {
      ++step;
      t = landing ? finalTime : t + dt;
      if (std::fabs(t - finalTime) <= FINAL_TIME_TOLERANCE) {
        done = true;
        stopReason = StopReason::finalTime;
      }
      if (!done) adaptTimeMeshStpSize(step, t, finalTime);
      if (checkBoundary && !done && t > BOUNDARY_WATCH_START * finalTime &&
          reachedBoundary(BOUNDARY_REACH_CELLS * config.dx)) {
        done = true;
        stopReason = StopReason::boundary;
      }
      if (!done && t > checkCounter * config.convergenceInterval) {
        done = converged = checkConvergence();
        if (done) stopReason = StopReason::converged;
        ++checkCounter;
      }
      if (!done && !config.autoDomain && step + 1 >= config.nSteps) {
        done = true;
        stopReason = StopReason::stepCount;
      }
      if (!done && step >= cap) {
        std::cerr << "Looping is finished because the step limit of " << cap << " steps was reached at t = " << t
                  << ".\n";
        done = true;
        stopReason = StopReason::stepCap;
        result = -1;
      }
    }
    makeReport(done);
  }
  steps = step;
  reporter.finish();
  return result;
}

void RiemannProblem::adaptTimeMeshStpSize(unsigned long step, double time, double finalTime) {
  if (!config.autoDomain) return;
  if (config.adaptTimeStep) {
    if (config.adaptationPeriod > 0 && step % config.adaptationPeriod == 0) updateCFLCondition(time, finalTime);
    return;
  }
  // The configuration's step holds the CFL number at the speeds of the two
  // end states only. The waves between them can be faster (two slow end
  // states whose solution holds a fast fan); there the implicit step would
  // run far above the CFL number asked for, and its profile can converge
  // to a jump that no viscous profile admits. So the step is shortened
  // wherever the profile is faster, checked as often as the adaptation
  // would recompute it (every step for a period 0).
  if (step % std::max<unsigned long>(config.adaptationPeriod, 1) == 0) limitTimeStep();
}

double RiemannProblem::largestProfileSpeed() {
  PhysicsDataHolder h;
  h.allocate(nEq, nCst);
  physics.setConstantValues(h);
  Eigenproblem e;
  std::vector<double> scale(n);
  for (unsigned long j = 0; j < n; ++j) {
    scale[j] = (config.rightState[j] + config.leftState[j]) / 2;
    if (std::fabs(scale[j]) < SCALE_FLOOR) scale[j] = 1;
  }
  double largest = std::numeric_limits<double>::lowest();
  if (!discretization) return largest;
  const Discretization& d = *discretization;

  std::vector<double> leftVectors, rightVectors, re, im, u(n);
  std::vector<bool> finite;
  std::vector<double> previous(n, std::numeric_limits<double>::max());
  const double p = withPressure ? config.rightState[n] : 0.0;
  const double v = withVelocity ? config.rightState[withPressure ? n + 1 : n] : 0.0;
  for (unsigned long i = 0; i < d.cellCount(); ++i) {
    std::copy(d.u.begin() + i * n, d.u.begin() + (i + 1) * n, u.begin());
    // Only where the state differs noticeably from the preceding cell's.
    double distance = 0.0;
    for (unsigned long j = 0; j < n; ++j) {
      const double q = (previous[j] - u[j]) / scale[j];
      distance += q * q;
    }
    if (distance / n > SAMPLE_DISTANCE) {
      getEigenvalues(h, e, u, p, v, leftVectors, rightVectors, re, im, finite);
      for (std::size_t k = 0; k < re.size(); ++k)
        if (finite[k]) largest = std::max(largest, std::fabs(re[k]));
    }
    previous = u;
  }
  return largest;
}

void RiemannProblem::updateCFLCondition(double time, double finalTime) {
  if (!discretization) return;
  double largest = largestProfileSpeed();
  warnLargestSpeed(largest);
  if (largest > 0) {
    dt = config.dx * config.cfl / largest;
    if (dt + time > finalTime) dt = finalTime - time;
    discretization->DT(dt);
  }
}

void RiemannProblem::limitTimeStep() {
  if (!discretization) return;
  // The step of the end states, or the CFL number's step at the profile's
  // largest speed where that is shorter; a speed outside the range the
  // warnings of the end states guard leaves the step as it is.
  const double largest = largestProfileSpeed();
  double step = config.dt;
  if (largest >= SPEED_FLOOR && largest <= SPEED_CEILING) step = std::min(step, config.dx * config.cfl / largest);
  if (step != dt) {
    dt = step;
    discretization->DT(dt);
  }
}

bool RiemannProblem::reachedBoundary(double tol) {
  if (!discretization) return false;
  const Discretization& d = *discretization;
  const unsigned long N = d.cellCount();
  const unsigned long iv = withPressure ? n + 1 : n;
  auto moved = [&](unsigned long i, const std::vector<double>& s) {
    for (unsigned long j = 0; j < n; ++j)
      if (std::fabs(d.u[i * n + j] - s[j]) > tol) return true;
    if (withPressure && d.p && std::fabs(d.p[i] - s[n]) > tol) return true;
    if (withVelocity && std::fabs(d.v[i] - s[iv]) > tol) return true;
    return false;
  };
  for (unsigned long i = 0; i < std::min<unsigned long>(N, 3); ++i)
    if (moved(i, config.leftState)) return true;
  if (N >= 3)
    for (unsigned long i = N - 3; i < N; ++i)
      if (moved(i, config.rightState)) return true;
  return false;
}

// Trapezoidal sums of squares, without the square root.
double RiemannProblem::norm(const std::vector<double>& a) const {
  const std::size_t m = a.size();
  if (m < 2) return 0.0;
  const double h = discretization ? discretization->spaceStep() : 1.0;
  double s = (a[0] * a[0] + a[m - 1] * a[m - 1]) / 2;
  for (std::size_t i = 1; i + 1 < m; ++i) s += a[i] * a[i];
  return h * s;
}

double RiemannProblem::norm(const std::vector<double>& a, const std::vector<double>& b) const {
  const std::size_t m = std::min(a.size(), b.size());
  if (m < 2) return 0.0;
  std::vector<double> difference(m);
  for (std::size_t i = 0; i < m; ++i) difference[i] = a[i] - b[i];
  return norm(difference);
}

double RiemannProblem::norm(const std::vector<std::vector<double>>& A) const {
  double largest = 0.0;
  for (const auto& a : A) largest = std::max(largest, norm(a));
  return largest;
}

double RiemannProblem::norm(const std::vector<std::vector<double>>& A,
                            const std::vector<std::vector<double>>& B) const {
  double largest = 0.0;
  for (std::size_t k = 0; k < std::min(A.size(), B.size()); ++k) largest = std::max(largest, norm(A[k], B[k]));
  return largest;
}

bool RiemannProblem::checkConvergence() {
  if (!discretization) return false;
  const Discretization& d = *discretization;
  const unsigned long N = d.cellCount();
  const unsigned long P = config.nPoints;
  std::swap(profiles[0], profiles[1]);
  std::vector<std::vector<double>>& current = profiles[1];
  current.assign(nUnknowns, std::vector<double>(P, 0.0));

  // The value of component k (first the nEq unknowns, then the pressure and
  // the velocity) at cell i.
  const unsigned long iPressure = nEq, iVelocity = nEq + (withPressure ? 1 : 0);
  auto sample = [&](unsigned long s, unsigned long i0, unsigned long i1, double x) {
    auto put = [&](unsigned long k, double y0, double y1) {
      current[k][s] = i0 == i1 ? y0 : linear_interp(y0, y1, x, d.x[i0], d.x[i1]);
    };
    for (unsigned long k = 0; k < nEq; ++k) put(k, d.u[i0 * n + k], d.u[i1 * n + k]);
    if (withPressure && d.p) put(iPressure, d.p[i0], d.p[i1]);
    if (withVelocity) put(iVelocity, d.v[i0], d.v[i1]);
  };
  const double from = t * minSpeed, to = t * maxSpeed;
  const double h = d.spaceStep();
  for (unsigned long s = 0; s < P; ++s) {
    const double x = P > 1 ? from + s * (to - from) / static_cast<double>(P - 1) : from;
    if (x < config.xLeft || x <= d.x[0]) {
      sample(s, 0, 0, x);
    } else if (x > config.xRight || x >= d.x[N - 1]) {
      sample(s, N - 1, N - 1, x);
    } else {
      unsigned long i = static_cast<unsigned long>((x - d.x[0]) / h);
      i = std::min(i, N - 2);
      while (i > 0 && d.x[i] > x) --i;
      while (i + 2 < N && d.x[i + 1] < x) ++i;
      sample(s, i, i + 1, x);
    }
  }

  if (checkCounter > 1) {
    const double change = norm(profiles[0], current);
    return referenceNorm > 0 ? change / referenceNorm < STEADY_CHANGE : change == 0.0;
  }
  referenceNorm = norm(current);
  return false;
}

void RiemannProblem::shrinkSolution() {
  if (!discretization) return;
  Discretization& d = *discretization;
  const unsigned long N = d.cellCount(), M = N / 2;

  // One field of `stride` values per cell; left and right the states' values.
  auto shrink = [&](double* f, unsigned long stride, const double* left, const double* right) {
    std::vector<double> compressed(M * stride);
    for (unsigned long i = 0; i < M; ++i)
      std::copy(f + 2 * i * stride, f + (2 * i + 1) * stride, compressed.begin() + i * stride);
    auto fill = [&](unsigned long first, unsigned long last, const double* value) {
      for (unsigned long i = first; i <= last && i < N; ++i) std::copy(value, value + stride, f + i * stride);
    };
    auto place = [&](unsigned long first) {
      for (unsigned long i = 0; i < M && first + i < N; ++i)
        std::copy(compressed.begin() + i * stride, compressed.begin() + (i + 1) * stride, f + (first + i) * stride);
    };
    if (config.domainMode == 2) {
      fill(0, N / 4, left);
      fill((3 * N) / 4 - 1, N - 1, right);
      place(N / 4);
    } else if (config.domainMode == 1) {
      fill(0, M, left);
      fill(2 * M - 1, N - 1, right);
      place(M - 1);
    } else {
      fill(N / 2 - 1, N - 1, right);
      place(0);
    }
  };
  shrink(d.u.data(), n, config.leftState.data(), config.rightState.data());
  if (withPressure && d.p) shrink(d.p, 1, &config.leftState[n], &config.rightState[n]);
  if (withVelocity) {
    const unsigned long iv = withPressure ? n + 1 : n;
    shrink(d.v.data(), 1, &config.leftState[iv], &config.rightState[iv]);
  }
}

int RiemannProblem::continueCalc(std::string name, double tol1, double tol2) {
  shrinkSolution();
  checkCounter = checkCounter / 2;
  return startCalc(std::move(name), t / 2, tol1, tol2, true);
}

int RiemannProblem::solve(std::string name, double tol1, double tol2) {
  converged = false;
  int result = startCalc(name, 0.0, tol1, tol2, false);
  unsigned long restarts = 0;
  while (!converged && result == 1) {
    if (restarts >= maxRestarts) {
      std::cerr << "RiemannProblem::solve(): the profile did not converge after " << restarts << " restarts."
                << std::endl;
      return -1;
    }
    ++restarts;
    result = continueCalc(name, tol1, tol2);
  }
  return result;
}

void RiemannProblem::makeReport(bool final) {
  // Asked every time, so that a timed reporter restarts its clock.
  const bool due = reporter.timetomake();
  if (!due && !final) return;
  if (config.autoDomain && config.speedScaledRange)
    reporter.spaceRange(t * minSpeed, t * maxSpeed);
  else
    reporter.spaceRange();
  double time = 0;
  getSolution(reportSolution, time);
  getSpcMesh(reportMesh);
  reporter.make(reportSolution, reportMesh, t, final);
}

void RiemannProblem::getSolution(std::vector<std::vector<double>>& solution, double& time) const {
  time = t;
  if (!discretization) return;
  const Discretization& d = *discretization;
  const unsigned long N = d.cellCount();
  solution.resize(nUnknowns);
  for (auto& component : solution) component.resize(N);
  for (unsigned long i = 0; i < N; ++i)
    for (unsigned long j = 0; j < n; ++j) solution[j][i] = d.u[i * n + j];
  unsigned long k = n;
  if (withPressure) {
    for (unsigned long i = 0; i < N; ++i) solution[k][i] = d.p ? d.p[i] : 0.0;
    ++k;
  }
  if (withVelocity) std::copy(d.v.begin(), d.v.begin() + N, solution[k].begin());
}

void RiemannProblem::getSpcMesh(std::vector<double>& mesh) const {
  if (!discretization) return;
  mesh.assign(discretization->x.begin(), discretization->x.begin() + discretization->cellCount());
}
