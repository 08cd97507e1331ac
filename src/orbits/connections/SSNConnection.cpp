/*
 * Looks for a reference state between prevRefState_ and nextRefState_ whose connection ends at a
 * change point of its Hugoniot locus. make() first bisects with findOrbitIntersections(), which
 * takes the change point nearest to the guess as opposite state. If that finds no orbit,
 * makeUsingSSMethod() closes in on the limit between reference states whose saddle-saddle search
 * finds a bracket and those whose search does not. A trial is a new connection from the factory,
 * held in ssConnections_ and dropped after use unless recordConnections_ is set. The fallback
 * reads the outcome of its trials from the shared shockWave_.
 */
#include "orbits/connections/SSNConnection.h"

#include <iostream>
#include <utility>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Scene.h"
#include "helia/ScopedValue.h"
#include "orbits/OrbitsChannels.h"
#include "settings/EnumIO.h"

namespace {
bool ssnDebugging() { return Debug::debugging(OrbitsChannels::ssnConnection); }

// The complete searches made next to the limit by the SS method.
constexpr int FINAL_SS_STEPS = 5;

bool crossesBoth(TransitionalStatus s) {
  return s == TransitionalStatus::BothOrbitsCrossSL || s == TransitionalStatus::TransitionalOrbitFound;
}
}  // namespace

SSNConnection<2>::SSNConnection(Factory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                                Sense const& sense, DVec const& prevRefState, DVec const& nextRefState,
                                DVec const& guess, ProfileODEConfig<2> const& config, ShockWave<2>& shockWave)
    : TransitionalBisection<2>(config.ssGapTolerance, config.stepSize, config.minNormIncrement,
                               config.maxIntegSteps),
      factory_(factory),
      law_(law),
      scales_(scales),
      sense_(sense),
      guess_(guess),
      config_(config),
      prevRefState_(prevRefState),
      nextRefState_(nextRefState),
      shockWave_(shockWave) {}

std::string const& SSNConnection<2>::name() const {
  static std::string const text = "SSNConnection";
  return text;
}

// The settings of this search, not those of the construction.
void SSNConnection<2>::readTolerances() {
  ssGapTol_ = config_.ssGapTolerance;
  stepSize_ = config_.stepSize;
  minNormIncrement_ = config_.minNormIncrement;
  maxIterations_ = config_.maxIntegSteps;
}

void SSNConnection<2>::make() {
  bool const debug = ssnDebugging();
  if (debug) std::cerr << "\nSSNConnection<N>::make():\n" << "guess_ = " << guess_ << '\n';
  makeUsingSSNMethod();
  // The fallback clears the kept trials and sets status_ on each of its exits, so nothing of the
  // first method's result is left in either.
  if (status_ != TransitionalStatus::TransitionalOrbitFound) makeUsingSSMethod();
  if (debug)
    std::cerr << "status_ = " << status_ << '\n'
              << "prevRefState_ = " << prevRefState_ << '\n'
              << "nextRefState_ = " << nextRefState_ << '\n';
}

// The cast gives null if the factory returns another type, and nothing is added then. Callers must
// test for null before the pop_back() that undoes this push.
std::shared_ptr<StandaloneSSConnection<2>> SSNConnection<2>::newTrial() {
  auto trial = std::dynamic_pointer_cast<StandaloneSSConnection<2>>(factory_.create("SSConnection"));
  if (trial) ssConnections_.push_back(trial);
  return trial;
}

// Here x is a trial reference state, whereas the same function of the saddle-saddle search takes
// an opposite state. If there is no trial or no usable change point, crossVector and gap are not
// written and the status is BisectionIsNotPossible.
TransitionalStatus SSNConnection<2>::findOrbitIntersections(DVec const& x, DVec& crossVector, double& gap) {
  bool const debug = ssnDebugging();
  if (debug) std::cerr << "\nSSNConnection<N>::findOrbitIntersections():\n";
  auto const trial = newTrial();
  if (!trial) return status_ = TransitionalStatus::BisectionIsNotPossible;
  trial->setRefState(x);
  trial->setSense(sense_);
  trial->guess = lastChangePoint_;
  // The opposite state is a change point here and not a point chosen on a transitional branch, so
  // the eigenvalue sign test of the saddle-saddle search is switched off.
  trial->checkEquilibria_ = false;
  trial->connCalcMode_ = ConnCalcMode::Calculation;
  // Computed after the reference state and sense are set and before classification() is read. The
  // trial's own make() is not run, as one evaluation of the crossings is enough.
  trial->hugoniot->make();
  auto const& classification = trial->hugoniot->classification();
  // The change point nearest to the guess; a locus without one falls back
  // to its own reference state, which is no opposite state at all: nothing
  // is integrated for such a trial.
  DVec const change = classification.closestChangePoint(guess_, ViscSignsType::Unrecognized).coords_;
  bool const hasOpposite = !classification.changePointList().empty() &&
                           !Scales<2>::cancel(change, x, scales_.weakShockReltol_, scales_.weakShockAbstol_);
  if (hasOpposite) {
    // Updated only by a usable change point, so a failed trial leaves the last good one as the
    // guess for the next.
    lastChangePoint_ = change;
    if (debug)
      std::cerr << "refState = " << trial->hugoniot->inputRefState() << '\n'
                << "guess = " << guess_ << '\n'
                << "oppState = " << change << '\n'
                << "sense = " << trial->hugoniot->inputSense() << '\n';
    status_ = trial->findOrbitIntersections(lastChangePoint_, crossVector, gap);
    if (debug) std::cerr << "crossingVector = " << crossVector << '\n' << "gap = " << gap << '\n';
    trial->manifold().keepOrbits_ = true;
  } else {
    if (debug) std::cerr << "no change point apart from the reference state " << x << '\n';
    status_ = TransitionalStatus::BisectionIsNotPossible;
  }
  // Removes the trial that newTrial() added. The local pointer keeps it alive until the function
  // returns.
  if (!recordConnections_) ssConnections_.pop_back();
  if (debug) std::cerr << "this->status_ = " << status_ << '\n';
  return status_;
}

// Takes only the reference state from the connection. The opposite state comes from
// lastChangePoint_, which the caller has to set beforehand.
void SSNConnection<2>::setShockFrom(StandaloneSSConnection<2> const& connection) {
  shockWave_.refState_ = connection.hugoniot->inputRefState();
  shockWave_.oppState_ = lastChangePoint_;
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_opp_sense(law_, scales_, Family::Transitional);
}

void SSNConnection<2>::makeUsingSSNMethod() {
  bool const debug = ssnDebugging();
  ssConnections_.clear();
  readTolerances();
  if (debug) std::cerr << "\nSSNConnection<N>::bisectionUsingSSNMethod():\n";
  // Reads status_ when it is called, so the exits below assign the status before they return
  // through it.
  auto const errorLine = [this] {
    auto const text = ErrorLines::text("SSNConnection<N>::bisectionUsingSSNMethod(): ", "this->status() = ", status_,
                                       '\n');
    if (countsFailures_)
      ErrorLines::error(text);
    else
      ErrorLines::uncountedError(text);
  };
  prev_ = prevRefState_;
  next_ = nextRefState_;
  double gap = 0.0;
  if (!crossesBoth(findOrbitIntersections(prev_, prevCrossVector_, gap))) {
    // The two equilibrium statuses name the end of the bracket that failed, left for prev_ and
    // right for next_, and replace the status of the trial itself.
    status_ = TransitionalStatus::InvalidLeftEquilibrium;
    return errorLine();
  }
  if (!crossesBoth(findOrbitIntersections(next_, nextCrossVector_, gap))) {
    status_ = TransitionalStatus::InvalidRightEquilibrium;
    return errorLine();
  }
  // The crossings must lie in opposite order at the two ends. A product of zero does not show a
  // change and is refused too.
  if (prevCrossVector_ * nextCrossVector_ >= 0.0) {
    status_ = TransitionalStatus::BisectionIsNotPossible;
    return errorLine();
  }
  execute();
  if (status_ != TransitionalStatus::TransitionalOrbitFound) return errorLine();
  if (debug) std::cerr << "\nSSNConnection<N>::bisectionUsingSSNMethod(): Making the final orbit" << '\n';
  {
    // Recording is switched on for this one trial so that it stays in the list, for the picture
    // and for setShockFrom(). The former setting returns at the end of the block.
    ScopedValue<bool> const recording(recordConnections_, true);
    DVec crossVector(0.0);
    findOrbitIntersections(middlePoint_, crossVector, gap);
  }
  // The trial above has overwritten status_ with its own answer, so the result of the bisection is
  // restored.
  status_ = TransitionalStatus::TransitionalOrbitFound;
  if (!ssConnections_.empty()) {
    auto const& last = *ssConnections_.back();
    // Now chosen by distance to the last change point instead of the user's guess, and assigned
    // before setShockFrom() reads it.
    lastChangePoint_ =
        last.hugoniot->classification().closestChangePoint(lastChangePoint_, ViscSignsType::Unrecognized).coords_;
    setShockFrom(last);
    if (debug) std::cerr << "shockWave_:\n" << shockWave_ << '\n' << "this->status() = " << status_ << '\n';
  }
}

// Runs a complete saddle-saddle search for the reference state x from the guess g. Unlike
// findOrbitIntersections() it leaves status_ alone: the answer is returned, and the callers take
// the states from shockWave_.
TransitionalStatus SSNConnection<2>::ssTrial(DVec const& x, DVec const& g, ConnCalcMode m) {
  auto const trial = newTrial();
  if (!trial) return TransitionalStatus::BisectionIsNotPossible;
  trial->setRefState(x);
  trial->setSense(sense_);
  trial->guess = g;
  trial->connCalcMode_ = m;
  trial->make();
  TransitionalStatus const answer = trial->status_;
  if (ssnDebugging())
    std::cerr << "\nSSNConnection<N>:\nshockWave_:\n" << shockWave_ << '\n' << "status = " << answer << '\n';
  if (!recordConnections_) ssConnections_.pop_back();
  return answer;
}

void SSNConnection<2>::makeUsingSSMethod() {
  bool const debug = ssnDebugging();
  ssConnections_.clear();
  readTolerances();
  if (debug) std::cerr << "\nSSNConnection<N>::bisectionUsingSSMethod():\n";
  DVec A = prevRefState_;
  TransitionalStatus const a = ssTrial(A, guess_, ConnCalcMode::Search);
  // Copied at once, because the trial for the other end overwrites shockWave_.
  DVec oppA = shockWave_.oppState_;
  DVec B = nextRefState_;
  TransitionalStatus const b = ssTrial(B, guess_, ConnCalcMode::Search);
  DVec oppB = shockWave_.oppState_;
  bool const aBracket = a == TransitionalStatus::BisectionIsPossible;
  bool const bBracket = b == TransitionalStatus::BisectionIsPossible;
  // Exactly one end may have a bracket. If both or neither do, there is no limit between them to
  // close in on.
  if (aBracket == bBracket) {
    status_ = TransitionalStatus::BisectionIsNotPossible;
    return;
  }
  // B is the end whose search finds a bracket.
  if (aBracket) {
    std::swap(A, B);
    std::swap(oppA, oppB);
  }
  // A trial at the middle: the end on its side moves there. A search counts
  // as on B's side when it finds a bracket (Search) or the connection
  // itself (Calculation).
  auto const step = [&](ConnCalcMode mode, TransitionalStatus& answer) {
    // Halves the segment. With A = (0, 0) and B = (1, 0) the trial is at (0.5, 0); if it finds a
    // bracket, B moves there and the next trial is at (0.25, 0). The guess is averaged in the same
    // way from the opposite states.
    answer = ssTrial(0.5 * (A + B), 0.5 * (oppA + oppB), mode);
    bool const onB = answer == TransitionalStatus::BisectionIsPossible ||
                     answer == TransitionalStatus::TransitionalOrbitFound;
    (onB ? B : A) = shockWave_.refState_;
    (onB ? oppB : oppA) = shockWave_.oppState_;
    return onB;
  };
  TransitionalStatus answer = TransitionalStatus::BisectionIsNotPossible;
  std::uint64_t i = 0;
  double d = 0.0;
  // Makes at least one step, even if the ends are already close. From a distance of 1 and a limit
  // of 0.1 the distances are 0.5, 0.25, 0.125 and 0.0625, so four steps are made unless
  // maxIterations_ ends the loop earlier.
  do {
    step(ConnCalcMode::Search, answer);
    ++i;
    d = VecMat::norm(B - A);
    if (debug) std::cerr << "norm = " << d << '\n';
  } while (d > minNormIncrement_ && i < maxIterations_);

  // Only a final search that found its connection gives the shock.
  std::shared_ptr<StandaloneSSConnection<2>> found;
  {
    ScopedValue<bool> const recording(recordConnections_, true);
    // These steps still move an end, so a failed attempt brings the next one closer to the limit.
    // The trials are recorded and stay available for drawing.
    for (int k = 0; k < FINAL_SS_STEPS; ++k) {
      // Being on B's side is not enough here: a bracket whose bisection did not converge also
      // counts as B's side, but gives no shock.
      if (step(ConnCalcMode::Calculation, answer) && answer == TransitionalStatus::TransitionalOrbitFound) {
        found = ssConnections_.empty() ? nullptr : ssConnections_.back();
        break;
      }
    }
  }
  if (!found) {
    // The caller sees the answer of the last full search, which may be BisectionIsPossible.
    status_ = answer;
    return;
  }
  // Saved first, since setShockFrom() builds the opposite state from lastChangePoint_.
  lastChangePoint_ = shockWave_.oppState_;
  setShockFrom(*found);
  status_ = TransitionalStatus::TransitionalOrbitFound;
}

// Shows the trials still in the list, the locus and the connection's own picture for each. Without
// recording, a successful first method leaves its final trial and the fallback leaves its closing
// full searches.
plenar::GeomObj SSNConnection<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (auto const& connection : ssConnections_) {
    scene.add(connection->hugoniot->geomObj(space));
    scene.add(connection->geomObj(space));
  }
  return scene;
}
