/*
 * Turns a list of candidate opposite states into a bracket and then into a connection. make()
 * resets the status, lets the derived class set the first shock and search, and bisects in the
 * calculating modes. The search and makeBisection() judge a state through
 * findOrbitIntersections(), which builds the trial shock, follows a manifold branch from both of
 * its states to the section line and returns a status, a crossing vector and a gap. Two crossing
 * vectors with a negative product mean that the crossings have changed order, which is the test
 * for a bracket. The trials share shockWave_, manifold_ and eigenvectorsResult_, so a new trial
 * replaces the previous one.
 */
#include "orbits/connections/SSConnectionBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

namespace {
// A section direction or a gap between the manifolds' crossings shorter
// than this has no direction.
constexpr double ZERO_LENGTH = 1e-16;
}  // namespace

namespace {
bool debugging() { return Debug::debugging(OrbitsChannels::ssConnection); }
char const* tf(bool b) { return b ? "true" : "false"; }
// Zero and NaN both give 0, so a zero eigenvalue has a different sign from a nonzero one but the
// same sign as another zero.
int signOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
}  // namespace

// The configuration, reference state, sense, section line and shock are kept by reference. They
// must outlive this object, and a change to them is seen by the next make() without building the
// object again.
SSConnectionBase<2>::SSConnectionBase(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                                      Scales<2> const& scales, Boundary<2> const& boundary,
                                      ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                                      DVec const& refState, Sense const& sense, Line<2> const& sectionLine,
                                      ShockWave<2>& shockWave)
    : InvariantManifoldsLine<2>(factory, law, boundary, scales, config, attributes, shockWave, sectionLine),
      TransitionalBisection<2>(config.ssGapTolerance, config.stepSize, config.minNormIncrement,
                               config.maxSSIterations),
      factory_(factory),
      ssLaw_(law),
      ssScales_(scales),
      ssConfig_(config),
      connRefState_(refState),
      sense_(sense),
      sectionLine_(sectionLine),
      shockWave_(shockWave) {
  status_ = TransitionalStatus::BisectionIsNotPossible;
}

void SSConnectionBase<2>::make() {
  if (debugging()) std::cerr << "\nSSConnectionBase<N>::make(): " << "connCalcMode_ = " << connCalcMode_ << '\n';
  readTolerances();
  eigenvectorsSteps_.clear();
  manifoldSteps_.clear();
  // Set before the derived steps, because a makeSearch() that returns early reports its failure by
  // leaving this value in place.
  status_ = TransitionalStatus::BisectionIsNotPossible;
  setInitialShockWave();
  makeSearch();
  // Search mode stops at the bracket, with the status still saying whether a bisection could
  // follow.
  if (connCalcMode_ == ConnCalcMode::Calculation || connCalcMode_ == ConnCalcMode::AnimCalcul) makeBisection();
  manifold_.keepOrbits_ = true;
}

// The settings of this search, not those of the construction.
void SSConnectionBase<2>::readTolerances() {
  ssGapTol_ = ssConfig_.ssGapTolerance;
  stepSize_ = ssConfig_.stepSize;
  minNormIncrement_ = ssConfig_.minNormIncrement;
  maxIterations_ = ssConfig_.maxSSIterations;
}

void SSConnectionBase<2>::store(bool keep) { InvariantManifoldsBase<2>::store(keep); }

// The search and the bisection call this virtual function; an override can still reach the
// standard trial through findOrbitIntersectionsBase().
TransitionalStatus SSConnectionBase<2>::findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) {
  return findOrbitIntersectionsBase(state, crossVector, gap);
}

// Follows the branches on the two sides of the equilibrium until one crosses the section line. The
// points at -delta and +delta along the eigenvector decide which goes first: with L = 0.9 at
// -delta and 1.1 at +delta, L grows along the eigenvector and Backward is tried first. The other
// direction is integrated only if the first does not cross. On failure `crossing` is left as it
// was.
bool SSConnectionBase<2>::makeSingleOrbit(DVec const& equilibrium, Eigenpairs const& eigenpairs,
                                          std::uint64_t evIndex, DVec& crossing) {
  DVec const& v = eigenpairs[evIndex].rightReal;
  double const delta = ssConfig_.equilibriumPerturbation;
  DVec pMinus, pPlus;
  manifold_.perturbedPoint(equilibrium, v, -delta, pMinus);
  manifold_.perturbedPoint(equilibrium, v, delta, pPlus);
  auto const L = [&](DVec const& x) { return sectionLine_.normal_ * x + sectionLine_.constant_; };
  ManifoldDirection const first = L(pMinus) > L(pPlus) ? ManifoldDirection::Forward : ManifoldDirection::Backward;
  ManifoldDirection const second =
      first == ManifoldDirection::Forward ? ManifoldDirection::Backward : ManifoldDirection::Forward;
  for (ManifoldDirection const d : {first, second}) {
    // Cleared for both attempts, since a true value left by an earlier branch would be taken for a
    // crossing of this one.
    crossed_ = false;
    InvariantManifoldsBase<2>::make_init();
    // Counted after make_init(), so that the difference below is the number of orbits
    // makeManifold() added for this direction, whatever the list held before.
    std::size_t const before = manifold_.orbitList().size();
    InvariantManifoldsBase<2>::makeManifold(equilibrium, eigenpairs, evIndex, d);
    if (crossed_) {
      crossing = getIntersectionPoint(manifold_.orbitList().size() - before);
      return true;
    }
  }
  return false;
}

TransitionalStatus SSConnectionBase<2>::findOrbitIntersectionsBase(DVec const& state, DVec& crossVector,
                                                                   double& gap) {
  bool const debug = debugging();
  if (debug) std::cerr << "\nSSConnectionBase<N>::findOrbitIntersectionsBase():\n";
  eigenvectorsResult_.clear();
  manifold_.clearOrbits();
  shockWave_.refState_ = connRefState_;
  shockWave_.oppState_ = state;
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
  // The branches stop at the equilibria of this trial shock.
  if (!haveSetUp_ || VecMat::norm(setUpRef_ - shockWave_.refState_) != 0.0 ||
      setUpSpeed_ != shockWave_.shockSpeed_) {
    // Repeated only when the reference state or the speed differs from the last setup. The
    // comparison is exact, so even a tiny change sets the criteria up again, while a repeated
    // trial reuses them. haveSetUp_ covers the first trial, whose values could happen to equal the
    // initial zeros.
    manifold_.profileOrbit().initJet(false);
    manifold_.profileOrbit().rebuildStoppingCriteria();
    haveSetUp_ = true;
    setUpRef_ = shockWave_.refState_;
    setUpSpeed_ = shockWave_.shockSpeed_;
  }
  DVec const left = shockWave_.leftState();
  DVec const right = shockWave_.rightState();
  DVec leftCrossing(0.0), rightCrossing(0.0);
  eigenvectorsResult_.point_ = left;
  eigenvectorsResult_.make();
  manifold_.setEquilibrium(left);
  Eigenpairs const leftPairs = manifold_.eigenpairs();
  bool const crossesL = makeSingleOrbit(left, leftPairs, 1, leftCrossing);
  eigenvectorsResult_.point_ = right;
  eigenvectorsResult_.make();
  manifold_.setEquilibrium(right);
  Eigenpairs const rightPairs = manifold_.eigenpairs();
  // Integrated even when the left branch has missed the line, so that the status can tell one
  // missing crossing from two.
  bool const crossesR = makeSingleOrbit(right, rightPairs, 0, rightCrossing);

  // If a branch misses the line, (1, 0) stands in for the difference and the gap becomes 1.
  // Neither value then measures anything, so callers have to look at the status before using them.
  crossVector = crossesL && crossesR ? DVec(leftCrossing - rightCrossing) : VecMat::makeVector(1.0, 0.0);
  // The gap has to be taken here, before the vector is replaced by a direction that no longer
  // carries the distance.
  gap = VecMat::norm(crossVector);
  // Reduces the difference to a side of the section line. Crossings (1, 3) on the left and (1, 1)
  // on the right differ by (0, 2); with the direction (0, -1) the product is -2, so the result is
  // (0, 1). A zero difference gives the negative direction. If the line has no direction, the
  // difference itself is normalized, unless it is too short as well.
  DVec const& d = sectionLine_.direction_;
  if (VecMat::norm(d) > ZERO_LENGTH)
    crossVector = d * crossVector > 0 ? d : DVec(-1.0 * d);
  else if (gap > ZERO_LENGTH)
    crossVector = (1.0 / gap) * crossVector;
  manifold_.keepOrbits_ = true;
  if (recordSteps_) {
    // Copies, since the next trial reuses both objects. A whole manifold is copied per trial,
    // which is why recording is off by default.
    eigenvectorsSteps_.push_back(eigenvectorsResult_);
    manifoldSteps_.push_back(manifold_);
  }
  if (debug) {
    auto const L = [&](DVec const& x) { return sectionLine_.normal_ * x + sectionLine_.constant_; };
    std::cerr << "shockWave_:\n" << shockWave_ << '\n'
              << "orbitCrossesL = " << tf(crossesL) << '\n'
              << "orbitCrossesR = " << tf(crossesR) << '\n';
    if (crossesL && crossesR)
      std::cerr << "left intersection point = " << leftCrossing
                << ", evaluation at sotoLine (should be close to zero): " << L(leftCrossing) << '\n'
                << "right intersection point = " << rightCrossing
                << ", evaluation at sotoLine (should be close to zero): " << L(rightCrossing) << '\n'
                << "normalized crossVector = " << crossVector << '\n'
                << "gap = " << gap << '\n';
  }
  if (checkEquilibria_ && signOf(rightPairs[0].eigenvalue.real) == signOf(rightPairs[1].eigenvalue.real))
    return TransitionalStatus::InvalidLeftEquilibrium;
  if (crossesL && crossesR) return TransitionalStatus::BothOrbitsCrossSL;
  // Name the orbit that failed to reach the line.
  if (crossesR) return TransitionalStatus::LeftOrbitDoesNotCrossSL;
  if (crossesL) return TransitionalStatus::RightOrbitDoesNotCrossSL;
  return TransitionalStatus::NeitherOrbitCrossesSL;
}

// Evaluates K, then its two neighbours, and walks along the list if neither of them gives a
// bracket. During the walk vA and vB are the older and the newer crossing vector being compared,
// and a negative product ends it. In the neighbour cases prev_ has the lower index; after a walk
// prev_ lies behind next_ in walking direction, so a backward walk gives it the higher index.
void SSConnectionBase<2>::makeSearchBase(std::vector<DVec> const& states, std::size_t K) {
  bool const debug = debugging();
  if (debug) std::cerr << "\nSSConnectionBase<N>::makeSearchBase():\n";
  if (states.empty() || K >= states.size()) {
    ErrorLines::warning("SSConnectionBase<N>::makeSearchBase(): not enough points to calculate orbits\n");
    status_ = TransitionalStatus::BisectionIsNotPossible;
    return;
  }
  auto const n = static_cast<std::ptrdiff_t>(states.size());
  auto const k = static_cast<std::ptrdiff_t>(K);
  DVec lastState(0.0);
  // Also notes the evaluated state in lastState, from which the walk takes next_. An extra call
  // between the walk and that assignment would change the bracket.
  auto F = [&](std::ptrdiff_t i, DVec& v, double& g) {
    lastState = states[static_cast<std::size_t>(i)];
    return findOrbitIntersections(lastState, v, g);
  };
  DVec vK(0.0);
  double gK = 0.0;
  status_ = F(k, vK, gK);
  if (debug) std::cerr << "status: " << status_ << '\n';
  bool const first = k == 0, last = k == n - 1;
  // An interior starting point must have both crossings, since its neighbours are compared with
  // it. At an end of the list the walk goes on regardless.
  if (!first && !last && status_ != TransitionalStatus::BothOrbitsCrossSL) {
    status_ = TransitionalStatus::BisectionIsNotPossible;
    return;
  }
  std::ptrdiff_t dir = 1;
  DVec vA = vK, vB = vK;
  // From the last point the only way is backwards. A single state counts as first and last, keeps
  // dir = 1 and fails the range check, because position 1 is outside a list of length 1.
  if (last && !first) dir = -1;
  if (!first && !last) {
    DVec vP(0.0), vN(0.0);
    double gP = 0.0, gN = 0.0;
    TransitionalStatus const sP = F(k - 1, vP, gP);
    if (debug) std::cerr << "statusP: " << sP << '\n';
    if (vP * vK < 0 && sP == TransitionalStatus::BothOrbitsCrossSL) {
      prev_ = states[static_cast<std::size_t>(k - 1)];
      next_ = states[K];
      status_ = TransitionalStatus::BisectionIsPossible;
      return;
    }
    TransitionalStatus const sN = F(k + 1, vN, gN);
    if (debug) std::cerr << "statusN: " << sN << '\n';
    if (vN * vK < 0 && sN == TransitionalStatus::BothOrbitsCrossSL) {
      prev_ = states[K];
      next_ = states[static_cast<std::size_t>(k + 1)];
      status_ = TransitionalStatus::BisectionIsPossible;
      return;
    }
    bool const bothP = sP == TransitionalStatus::BothOrbitsCrossSL, bothN = sN == TransitionalStatus::BothOrbitsCrossSL;
    // With both neighbours usable the walk goes towards the smaller gap: gP = 0.3 and gN = 0.1
    // lead forward. With one usable neighbour it goes to that side, and with none it goes
    // backwards.
    bool const forward = bothP && bothN ? gP > gN : bothN;
    dir = forward ? 1 : -1;
    vA = vP;
    vB = forward ? vN : vP;
  }
  for (int pass = 0; pass < 2; ++pass) {
    std::ptrdiff_t pos = k + dir;
    // No state on this side. For a K at an end of the list this also stops the second pass, which
    // would leave the list.
    if (pos < 0 || pos >= n) {
      status_ = TransitionalStatus::BisectionIsNotPossible;
      return;
    }
    TransitionalStatus lastStatus = TransitionalStatus::BothOrbitsCrossSL;
    bool endEvaluated = false;
    while (vA * vB >= 0) {
      DVec vC(0.0);
      double gC = 0.0;
      lastStatus = F(pos, vC, gC);
      if (debug) std::cerr << "status: " << lastStatus << '\n';
      if (lastStatus == TransitionalStatus::BothOrbitsCrossSL) {
        // The pair moves on only at states where both branches cross, so after skipped states the
        // next usable vector is compared with the last usable one.
        vA = vB;
        vB = vC;
      } else if (lastStatus == TransitionalStatus::InvalidLeftEquilibrium ||
                 lastStatus == TransitionalStatus::InvalidRightEquilibrium) {
        break;
      }
      if (pos == 0 || pos == n - 1) {
        // Marks that pos was not advanced after its evaluation, which decides below how far back
        // prev_ lies.
        endEvaluated = true;
        break;
      }
      pos += dir;
    }
    bool const atEnd = pos == 0 || pos == n - 1;
    if ((atEnd || lastStatus == TransitionalStatus::BothOrbitsCrossSL) && vA * vB < 0) {
      next_ = lastState;
      // Normally pos has already moved past the evaluated state. If the change shows at state 7 in
      // a forward walk, pos is 8 and prev_ becomes state 8 - 2 = 6. If 7 is the end of the list,
      // pos is still 7 and one step back gives 6 again.
      std::ptrdiff_t const behind = endEvaluated ? pos - dir : pos - 2 * dir;
      prev_ = states[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(behind, 0, n - 1))];
      status_ = TransitionalStatus::BisectionIsPossible;
      return;
    }
    dir = -dir;
    // Starts again from K for the other direction. Equal vectors have a product that is not
    // negative, so the loop is entered.
    vA = vB = vK;
  }
  status_ = TransitionalStatus::BisectionIsNotPossible;
}

void SSConnectionBase<2>::makeBisection() {
  if (debugging()) std::cerr << "\nSSConnectionBase<N>::makeBisection():\n";
  if (status_ == TransitionalStatus::BisectionIsPossible) {
    double gap = 0.0;
    // The search keeps the states of the bracket but not their crossing vectors, so both ends are
    // evaluated again before execute(). The gaps are not used here.
    findOrbitIntersections(prev_, prevCrossVector_, gap);
    findOrbitIntersections(next_, nextCrossVector_, gap);
    execute();
  }
  if (debugging()) displayMessage(status_, prev_, next_);
}

// Reports and changes nothing. makeBisection() calls it in debug runs whether or not a bisection
// took place, so the status can also be one left by the search.
void SSConnectionBase<2>::displayMessage(TransitionalStatus status, DVec const& prev, DVec const& next) const {
  if (status == TransitionalStatus::TransitionalOrbitFound) {
    std::cerr << "Orbit found connecting\n"
              << "refState = " << shockWave_.refState_ << '\n'
              << "to oppState = " << next << '\n';
    return;
  }
  std::ostringstream os;
  os << "SSConnectionBase<N>: "
     << "connecting orbit not found for the given accuracy restriction.\n"
     << "status = " << status << '\n';
  if (status != TransitionalStatus::IntegrationProblem)
    os << (sense_ != Sense::Forward ? "refState" : "oppState") << " is between " << prev << " and " << next << ".\n";
  // Part of the debug trace: written in one piece, but not counted as a
  // failed line, since whether a run fails must not depend on a debug
  // channel (a search without a connection is an outcome, not a fault).
  ErrorLines::uncountedError(os.str());
}

plenar::GeomObj SSConnectionBase<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  if (connCalcMode_ != ConnCalcMode::Search) return InvariantManifoldsBase<2>::stateSpaceGeomObj(space);
  return bracketGeomObj(space);
}

plenar::GeomObj SSConnectionBase<2>::bracketGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // Read when drawing, so a status other than BisectionIsPossible gives red,
  // TransitionalOrbitFound included.
  plenar::Color const color = status_ == TransitionalStatus::BisectionIsPossible ? plenar::Color::GREEN
                                                                                 : plenar::Color::RED;
  // Both ends are drawn whatever the status. A search that fails does not assign prev_ and next_,
  // so the points may then come from an earlier run.
  for (DVec const& x : {prev_, next_}) {
    plenar::Point p(space);
    p[0] = x[0];
    p[1] = x[1];
    p.color() = color;
    scene.add(p);
  }
  return scene;
}
