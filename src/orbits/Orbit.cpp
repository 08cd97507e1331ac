/*
 * Integrates an orbit step by step and collects its points and arrows until a stopping criterion
 * applies. makeOrbit() builds the criteria, tests the start point and then repeats a cycle:
 * integrate to the next point, let shouldStop() judge the step, move orbitState_ forward. The
 * criteria read orbitState_, so it must hold the start point and times before makeOrbit() is
 * called and the new point before each test. Afterwards stoppingReason() tells which criterion
 * ended the run.
 */
#include "orbits/Orbit.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "helia/ExceptionText.h"
#include "results/GraphDebug.h"
#include "numerics/ode/LSODESolver.h"
#include "orbits/ConvexRegionCriterion.h"
#include "orbits/CubeCriterion.h"
#include "orbits/HomogeneousOrbitCriterion.h"
#include "orbits/MaxStepStoppingCriterion.h"
#include "orbits/MinNormRHSCriterion.h"
#include "orbits/SingularityCriterion.h"
#include "numerics/ode/ODESolverIntfc.h"
#include "orbits/OrbitsChannels.h"

namespace {

bool anyChannel(char const* a, char const* b) { return Debug::debugging(a) || Debug::debugging(b); }

}  // namespace

template <std::size_t N>
Orbit<N>::Orbit(Boundary<N> const& boundary, Scales<N> const& scales, Field<N> const& field, CriteriaList const& extra,
                OrbitConfig<N> const& config)
    : scales_(scales),
      field_(field),
      extraCriteria_(extra),
      config_(config),
      odeSolver_(boundary, field, config.odeIntegrator, config.absoluteTolerance, config.relativeTolerance) {}

// The criteria are shared with the source through their pointers and stay bound to the state they
// were built with. A call of setupStoppingCriteria(), as makeOrbit() does first, gives the copy
// its own.
template <std::size_t N>
Orbit<N>::Orbit(Orbit const& other)
    : backward(other.backward),
      points_(other.points_),
      arrows_(other.arrows_),
      scales_(other.scales_),
      field_(other.field_),
      extraCriteria_(other.extraCriteria_),
      config_(other.config_),
      minNormIncrementCriterion_(other.minNormIncrementCriterion_),
      criteria_(other.criteria_),
      orbitState_(other.orbitState_),
      odeSolver_(other.odeSolver_) {}

// Takes over the computed points but binds the orbit to another boundary, field and set of extra
// criteria, with a new solver that has the source's integrator and tolerances. The source's
// criteria are not taken over, as they belong to its own field, so stoppingReason() is null until
// adoptStoppingReason() or a new run fills the list.
template <std::size_t N>
Orbit<N>::Orbit(Orbit const& other, Boundary<N> const& boundary, Field<N> const& field, CriteriaList const& extra)
    : backward(other.backward),
      points_(other.points_),
      arrows_(other.arrows_),
      scales_(other.scales_),
      field_(field),
      extraCriteria_(extra),
      config_(other.config_),
      orbitState_(other.orbitState_),
      odeSolver_(boundary, field, other.config_.odeIntegrator, other.config_.absoluteTolerance,
                 other.config_.relativeTolerance) {}

// Builds this orbit's own criteria and copies the applied flags from the source by position, so
// that stoppingReason() names the same cause without a new integration.
template <std::size_t N>
void Orbit<N>::adoptStoppingReason(Orbit const& source) {
  setupStoppingCriteria();
  // Lengths and names are compared in full before the first flag is copied, so lists that do not
  // match leave the new criteria as they were built and never half marked.
  if (criteria_.size() != source.criteria_.size()) return;
  for (std::size_t i = 0; i < criteria_.size(); ++i)
    if (criteria_[i]->getName() != source.criteria_[i]->getName()) return;
  for (std::size_t i = 0; i < criteria_.size(); ++i) criteria_[i]->setApplied(source.criteria_[i]->wasApplied());
}

template <std::size_t N>
void Orbit<N>::setupStoppingCriteria() {
  // The order matters: shouldStop() takes the first criterion that applies, so when one step
  // satisfies several, the earliest in this list decides both the reason and the last point. The
  // extra criteria come last.
  criteria_.clear();
  criteria_.push_back(std::make_shared<CubeCriterion<N>>(orbitState_, config_.domain.lower(), config_.domain.upper()));
  criteria_.push_back(std::make_shared<ConvexRegionCriterion<N>>(orbitState_, config_.boundary));
  // Kept under a second pointer as well, because shouldStop() has to switch this one off and on.
  minNormIncrementCriterion_ = std::make_shared<MinNormIncrementCriterion<N>>(orbitState_, config_.minNormIncrement);
  criteria_.push_back(minNormIncrementCriterion_);
  criteria_.push_back(std::make_shared<MaxStepStoppingCriterion<N>>(orbitState_, config_.maxIntegSteps));
  // Both criteria below read the field through this one memo.
  auto const fieldValues = std::make_shared<FieldValueMemo<N> const>(field_.jet(), fieldFixedAlongRun());
  criteria_.push_back(std::make_shared<MinNormRHSCriterion<N>>(orbitState_, fieldValues, config_.minNormRHS));
  criteria_.push_back(std::make_shared<HomogeneousOrbitCriterion<N>>(orbitState_, fieldValues, config_.targetDistance,
                                                                     config_.minNormRHS, config_.steppingMode,
                                                                     config_.stepSize, 1));
  if (!config_.singularPoints.empty())
    criteria_.push_back(
        std::make_shared<SingularityCriterion<N>>(orbitState_, config_.singularPoints, config_.singularityDistance));
  criteria_.insert(criteria_.end(), extraCriteria_.begin(), extraCriteria_.end());
  if (Debug::debugging(OrbitsChannels::stoppingCriterion)) {
    std::ostringstream os;
    os << "Orbit<N>::setupStoppingCriteria(): stopping criterion list:\n";
    for (CriterionPtr const& c : criteria_) os << c->getName() << '\n';
    std::cerr << os.str();
  }
}

// Null when no criterion ended the orbit, for example after an integrator error.
template <std::size_t N>
typename Orbit<N>::CriterionPtr Orbit<N>::stoppingReason() const {
  auto const it = std::find_if(criteria_.begin(), criteria_.end(), [](CriterionPtr const& c) { return c->wasApplied(); });
  return it == criteria_.end() ? CriterionPtr() : *it;
}

// Asks the criteria in order and, at the first one that says to stop, appends its bound point, so
// that the orbit ends there and not at the end of the full step. Nothing is appended at the start
// point or when bound() throws. Each return switches the increment criterion on again, since it is
// needed for the steps that follow the initial test.
template <std::size_t N>
bool Orbit<N>::shouldStop(bool initial) {
  // At the start point no increment exists yet.
  if (initial) minNormIncrementCriterion_->setEnabled(false);
  bool const tracing = Debug::debugging(OrbitsChannels::stoppingCriterion);
  for (CriterionPtr const& criterion : criteria_) {
    if (tracing) std::cerr << "Orbit<N>::shouldStop():  trying stopping criterion " + criterion->getName() + '\n';
    if (!criterion->stop()) continue;
    if (Debug::debugging(ODETrace::channel)) {
      std::ostringstream os;
      os << "number of steps = " << orbitState_.numberOfSteps() << '\n';
      std::cerr << os.str();
    }
    if (tracing) std::cerr << "Orbit<N>::shouldStop():  stopping criterion " + criterion->getName() + " says to stop\n";
    // The start point is already in points_, and without a step there is no segment on which to
    // look for a bound.
    if (initial) {
      std::ostringstream os;
      os << "Orbit<N>::shouldStop(): stopping criterion '" << criterion->getName()
         << "' was applied to the initial point " << orbitState_.currPoint() << '\n';
      ErrorLines::warning(os.str());
      minNormIncrementCriterion_->setEnabled(true);
      return true;
    }
    DVecN bdryPoint;
    try {
      bdryPoint = criterion->bound();
    } catch (std::exception const& e) {
      ErrorLines::warning(describe(e), '\n');
      minNormIncrementCriterion_->setEnabled(true);
      return true;
    }
    if (tracing) {
      std::ostringstream os;
      os << "bdryPoint = " << bdryPoint << '\n';
      std::cerr << os.str();
    }
    points_.push_back(bdryPoint);
    prepareNextStep();
    minNormIncrementCriterion_->setEnabled(true);
    return true;
  }
  minNormIncrementCriterion_->setEnabled(true);
  return false;
}

template <std::size_t N>
void Orbit<N>::makeOrbit() {
  if (anyChannel(OrbitsChannels::connectionVerifier, OrbitsChannels::invariantManifold)) {
    std::ostringstream os;
    os << "Orbit<N>::makeOrbit():\norbitState().currPoint() = " << orbitState_.currPoint() << '\n';
    std::cerr << os.str();
  }
  setupStoppingCriteria();
  points_.clear();
  arrows_.clear();
  // The extra criteria outlive a single run, unlike those just built, and may still carry an
  // applied flag or, like LineCriterion, a remembered side.
  for (CriterionPtr const& criterion : criteria_) criterion->wasNotApplied();
  points_.push_back(orbitState_.currPoint());
  // A start point that already meets a criterion leaves an orbit of one point and no arrows.
  if (shouldStop(true)) return;

  double const arrowInterval = config_.arrowSpacing / double(scales_.max_n_points_);
  // Starting at half an interval puts the first arrow nearer the start. With arrowSpacing 10 and
  // max_n_points_ 100 the interval is 0.1: the first arrow comes once a length of 0.05 is covered,
  // later ones after at least 0.1 more.
  double sinceArrow = 0.5 * arrowInterval;
  // The first step is judged with a count of 1, and the steps of a call are added only after that
  // call has been accepted. If the first call took 3 steps, the second is judged with a count of
  // 4.
  orbitState_.setNumberOfSteps(1);
  odeSolver_.initialize();
  // The LSODE back end reports the steps since the orbit's start; the
  // others the steps of each call. The orbit counts each step once.
  bool const cumulativeCount = dynamic_cast<LSODESolver<N> const*>(odeSolver_.backEnd().get()) != nullptr;
  unsigned long lastCount = 0;
  double totalDistance = 0.0;
  // True for the first call only: the loop goes on just when shouldStop() has returned false, and
  // that result becomes the new value. Later calls thus continue the same problem.
  bool start = true;
  for (;;) {
    DVecN const y0 = orbitState_.currPoint();
    double const t0 = orbitState_.currTime();
    double const t1 = orbitState_.nextTime();
    DVecN next;
    unsigned long n = 1;
    int const status = odeSolver_.integrate_step(t0, y0, t1, start, next, n);
    if (status == ODESOLVER_ERROR) {
      std::ostringstream os;
      os << "Orbit<N>::makeOrbit(): odeSolver_.integrate_step() returned ODESOLVER_ERROR\n"
         << "current time = " << t0 << "; next time = " << t1 << '\n'
         << "current point = " << y0 << '\n';
      // The points found so far are kept, and the orbit ends with no stopping reason.
      ErrorLines::error(os.str());
      break;
    }
    unsigned long steps = n;
    if (cumulativeCount) {
      // Cumulative counts of 4, 9 and 15 give 4, 5 and 6 steps. A count below the last one means
      // that the back end has begun to count afresh, so it is taken whole: 3 after 15 gives 3.
      steps = n >= lastCount ? n - lastCount : n;
      lastCount = n;
    }
    // This has to come before shouldStop(), since the criteria judge the segment from the current
    // to the next point.
    orbitState_.setNextPoint(next);
    start = shouldStop(false);
    // shouldStop() has already appended the bound point, so the full step's end is left out and
    // the cut step gets no arrow.
    if (start) break;

    double const d = VecMat::norm(next - y0);
    totalDistance += d;
    sinceArrow += d;
    if (sinceArrow >= arrowInterval) {
      ArrowSetup<N> arrow;
      arrow.form = plenar::ArrowForm::ONLY_ARROW_HEAD;
      arrow.base = y0;
      arrow.direction = next - y0;
      arrow.reversedHead = true;
      arrow.backward = backward;
      arrows_.push_back(arrow);
      sinceArrow = 0.0;
    }
    // A criterion (the step-size control) may have changed the next time.
    double const t1Now = orbitState_.nextTime();
    // The next step is as long as the one just accepted, with any change a criterion made to it: a
    // step from 0.2 to 0.3 is followed by one to 0.4.
    double const dt = t1Now - t0;
    // The new current point also stands in for the next one until the following integration
    // replaces it.
    orbitState_.setUp(y0, next, next, t1Now, t1Now + dt, orbitState_.numberOfSteps() + steps);
    prepareNextStep();
    points_.push_back(next);
  }

  // points_ holds at least the start point here, so the average below never divides by zero and
  // front() and back() exist.
  if (anyChannel(ODETrace::channel, OrbitsChannels::invariantManifold)) {
    std::ostringstream os;
    os << "total distance = " << totalDistance << "\nsolution size = " << points_.size()
       << "\naverage spacing = " << totalDistance / double(points_.size()) << "\nnumber of arrows = " << arrows_.size()
       << '\n';
    std::cerr << os.str();
  }
  if (anyChannel(OrbitsChannels::graphicalODESolver, OrbitsChannels::graphicalInvariantManifold)) {
    GraphDebug::draw_polyline(points_, "DARKGREEN", "BIG_SQUARES", "THIN");
    GraphDebug::draw_point(points_.front(), "CYAN");
    GraphDebug::draw_point(points_.back(), "MAGENTA");
  }
}

template class Orbit<2>;
