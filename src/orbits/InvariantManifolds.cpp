/*
 * Computes, collects and draws the orbits that leave or enter equilibria along their
 * eigen-directions. A derived make first fills eigenvectorsResult_ and rebuilds the stopping
 * criteria; the base make then turns those points into a queue and works through it. For each
 * entry, configOrbit reads the time signs of both sides from the field, makeManifold picks the
 * sides worth following, and constructOrbit hands sign, colour and direction to manifold_, whose
 * make integrates and appends one branch. The sign travels through stepSign_, which manifold_ sees
 * by reference. Derived classes judge or search the result by looking at the tail of the orbit
 * list.
 */
#include "orbits/InvariantManifolds.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "plenar/Attribute.h"
#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "graphutil/FlexibleArrow.h"
#include "orbits/LineCriterion.h"
#include "orbits/OrbitsChannels.h"

namespace {

// Bit positions tested in the curve attributes: colours by time sign, arrows, and solid rather
// than dotted lines.
constexpr std::size_t COLOR = 0;
constexpr std::size_t ARROWS = 1;
constexpr std::size_t LINE = 4;

bool manifoldDebug() {
  return Debug::debugging(OrbitsChannels::connectionVerifier) || Debug::debugging(OrbitsChannels::invariantManifold);
}

char const* directionName(ManifoldDirection d) {
  switch (d) {
    case ManifoldDirection::Forward:
      return "Forward";
    case ManifoldDirection::Backward:
      return "Backward";
    default:
      return "Bidirectional";
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// One manifold's branches.

InvariantManifold<2>::InvariantManifold(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                                        CurveAttributes const& attributes, Orbit<2>& orbit, double const& delta,
                                        int const& stepSign, double const& stepSize)
    : color_(1.0f, 1.0f, 1.0f, 1.0f),
      law_(law),
      boundary_(boundary),
      scales_(scales),
      attributes_(attributes),
      orbit_(orbit),
      delta_(delta),
      stepSign_(stepSign),
      stepSize_(stepSize) {}

// The settings stay bound to the same objects as in the source, the time sign included, so a copy
// still follows the sign set by the source's owner. Only the orbit is replaced; the lists are
// copied and grow separately from then on.
InvariantManifold<2>::InvariantManifold(InvariantManifold const& other, Orbit<2>& orbit)
    : MultiSpaceResult(other),
      showArrows_(other.showArrows_),
      keepOrbits_(other.keepOrbits_),
      equilibrium_(other.equilibrium_),
      eigenvector_(other.eigenvector_),
      color_(other.color_),
      law_(other.law_),
      boundary_(other.boundary_),
      scales_(other.scales_),
      attributes_(other.attributes_),
      orbit_(orbit),
      delta_(other.delta_),
      stepSign_(other.stepSign_),
      stepSize_(other.stepSize_),
      startEquilibria_(other.startEquilibria_),
      startEigenvectors_(other.startEigenvectors_),
      orbitList_(other.orbitList_),
      colorList_(other.colorList_),
      arrowLists_(other.arrowLists_),
      eigenpairs_(other.eigenpairs_) {}

std::string const& InvariantManifold<2>::name() const {
  static std::string const text = "InvariantManifold";
  return text;
}

// The Jacobian comes from whatever field the orbit holds at the moment, so a caller that needs
// another form of the field must switch it before this call. equilibrium_ is also the point from
// which make later starts.
void InvariantManifold<2>::setEquilibrium(DVec const& U) {
  DVec f;
  Jet<2, 2>::Jacobian J;
  Jet<2, 2>::Hessians H;
  orbit_.field().jet().evaluate(f, J, H, U, 1);
  eigenpairs_ = jacobianEigenpairs(J);
  equilibrium_ = U;
}

// The moved point is written to out even when it lies outside. From (0, 0) with v = (1, 0) and
// delta 0.01, out is (0.01, 0).
bool InvariantManifold<2>::perturbedPoint(DVec const& equilibrium, DVec const& v, double delta, DVec& out) const {
  out = equilibrium + delta * v;
  return boundary_.inside(out);
}

// Needs equilibrium_, eigenvector_, color_ and the bound time sign to be set beforehand. A
// rejected start returns before any list is touched, so callers can tell from the length of
// orbitList_ whether a branch was added.
void InvariantManifold<2>::make() {
  bool const debug = manifoldDebug();
  if (debug)
    std::cerr << "\nInvariantManifold<N>::make():\n"
              << "equilibrium_ = " << equilibrium_ << '\n'
              << "eigenvector_ = " << eigenvector_ << '\n'
              << "step_sign_ = " << stepSign_ << '\n';
  DVec start;
  if (!perturbedPoint(equilibrium_, eigenvector_, delta_, start)) {
    if (debug) std::cerr << "start = " << start << " is not inside the domain\n";
    return;
  }
  if (debug) std::cerr << "start = " << start << '\n';
  // The five lists grow together, so that one index describes one branch in each of them.
  startEquilibria_.push_back(equilibrium_);
  startEigenvectors_.push_back(eigenvector_);
  // The sign goes into the time increment: step size 0.01 with sign -1 starts with an increment of
  // -0.01. All three point arguments are the start, and time begins at 0.
  orbit_.orbitState().setUp(start, start, start, 0.0, stepSign_ * stepSize_, 0);
  // The flag must agree with the sign of the increment and be set before the orbit runs.
  orbit_.backward = (stepSign_ == -1);
  orbit_.makeOrbit();
  if (debug && !orbit_.points().empty()) std::cerr << "end = " << orbit_.points().back() << '\n';
  // The orbit is used again for the next branch, so the points have to be stored here before
  // another make.
  orbitList_.push_back(orbit_.points());
  colorList_.push_back(color_);
  arrowLists_.push_back(orbit_.arrows());
}

bool InvariantManifold<2>::orbitReturnedToEquilibrium() const {
  auto const& points = orbit_.points();
  if (points.empty()) return false;
  return scales_.weightedNorm(points.front() - equilibrium_) >= scales_.weightedNorm(points.back() - equilibrium_);
}

// Const because the lists are mutable; the current equilibrium, eigenvector and eigenpairs are
// kept.
void InvariantManifold<2>::clear() const {
  startEquilibria_.clear();
  startEigenvectors_.clear();
  orbitList_.clear();
  colorList_.clear();
  arrowLists_.clear();
}

// Keeps the start equilibria and start eigenvectors, so after this call those two lists can be
// longer than the other three and an index no longer matches across all five.
void InvariantManifold<2>::clearOrbits() {
  orbitList_.clear();
  colorList_.clear();
  arrowLists_.clear();
}

// Removes the latest branch. Each list is tested by itself because clearOrbits can leave them with
// different lengths, and pop_back on an empty vector is undefined.
void InvariantManifold<2>::pop_back() {
  if (!startEquilibria_.empty()) startEquilibria_.pop_back();
  if (!startEigenvectors_.empty()) startEigenvectors_.pop_back();
  if (!orbitList_.empty()) orbitList_.pop_back();
  if (!colorList_.empty()) colorList_.pop_back();
  if (!arrowLists_.empty()) arrowLists_.pop_back();
}

// The argument is ignored: keepOrbits_ alone decides whether branches survive into the next make.
void InvariantManifold<2>::store(bool) {
  if (!keepOrbits_) clear();
}

// Draws one polyline per branch, with the arrow heads added after all the lines. Both loops use
// the branch index to look up colorList_, which therefore must be at least as long as the lists
// they walk.
plenar::GeomObj InvariantManifold<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (std::size_t k = 0; k < orbitList_.size(); ++k) {
    std::vector<DVec> const& orbit = orbitList_[k];
    plenar::Polyline polyline(space, orbit.size());
    for (std::size_t i = 0; i < orbit.size(); ++i) {
      polyline[i][0] = orbit[i][0];
      polyline[i][1] = orbit[i][1];
    }
    // Without the colour attribute the line keeps the polyline's own colour, whereas the arrow
    // heads below take the stored branch colour in either case.
    if (attributes_.test(COLOR)) polyline.color() = colorList_[k];
    polyline.attributes().push_back(
        plenar::Attribute(attributes_.test(LINE) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
    scene.add(polyline);
  }
  if (showArrows_)
    for (std::size_t k = 0; k < arrowLists_.size(); ++k)
      for (ArrowSetup<2> const& a : arrowLists_[k]) {
        plenar::FlexibleArrow<2> arrow(space, a.base, a.direction, a.form, a.reversedHead, a.backward, 1.0, 0.3, 20);
        arrow.setupOnlyArrowHead(a.base, a.direction, a.backward, 1.0);
        arrow.color() = colorList_[k];
        scene.add(arrow);
      }
  return scene;
}

// ---------------------------------------------------------------------------
// A manifold with its own profile orbit.

ProfileODEInvariantManifold<2>::ProfileODEInvariantManifold(
    ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
    Scales<2> const& scales, ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
    DVec const& refState, double const& speed, Orbit<2>::CriteriaList const& extra, int const& stepSign)
    : ProfileODEOrbit<2>(factory, law, boundary, scales, refState, speed, config, extra),
      InvariantManifold<2>(law, boundary, scales, attributes, static_cast<Orbit<2>&>(*this),
                           config.equilibriumPerturbation, stepSign, config.stepSize) {}

// Written out because a memberwise copy would leave orbit_ bound to the source's orbit. The orbit
// base is listed first in the class, so it is already built when the manifold base receives the
// reference to it.
ProfileODEInvariantManifold<2>::ProfileODEInvariantManifold(ProfileODEInvariantManifold const& other)
    : ProfileODEOrbit<2>(other), InvariantManifold<2>(other, static_cast<Orbit<2>&>(*this)) {}

// Switches the jet for the eigenpairs only. The second initJet call puts back the form that
// make_init also selects, so that the branches are integrated with that one.
void ProfileODEInvariantManifold<2>::setEquilibrium(DVec const& U) {
  initJet(true);
  InvariantManifold<2>::setEquilibrium(U);
  initJet(false);
}

// ---------------------------------------------------------------------------
// All branches at a set of equilibria.

InvariantManifoldsBase<2>::InvariantManifoldsBase(ProfileODEOrbit<2>::ResultFactory const& factory,
                                                  ConsLaw<2> const& law, Boundary<2> const& boundary,
                                                  Scales<2> const& scales, ProfileODEConfig<2> const& config,
                                                  CurveAttributes const& attributes, DVec const& refState,
                                                  double const& speed, CriteriaList const& extra)
    : law_(law),
      boundary_(boundary),
      scales_(scales),
      config_(config),
      attributes_(attributes),
      refState_(refState),
      speed_(speed),
      equilibriumPerturbation_(config.equilibriumPerturbation),
      eigenvectorsResult_(law, scales, refState, speed, config),
      manifold_(factory, law, boundary, scales, config, attributes, refState, speed, extra, stepSign_),
      negativeColor_(plenar::Color::YELLOW),
      positiveColor_(plenar::Color::DARKVIOLET) {}

std::string const& InvariantManifoldsBase<2>::name() const {
  static std::string const text = "InvariantManifolds";
  return text;
}

// Expects eigenvectorsResult_ to be filled already, with points and eigenpairs matching by index.
// Each point gives two entries, one per eigen-direction: two equilibria queue (p0, 0), (p0, 1),
// (p1, 0), (p1, 1). Setting inProgress_ lets a caller run this first, edit the queue through
// setUps() and then call make without the edits being overwritten.
void InvariantManifoldsBase<2>::make_init() {
  if (manifoldDebug()) std::cerr << "InvariantManifoldsBase<2>::make_init():\n";
  manifold_.profileOrbit().initJet(false);
  inProgress_ = true;
  setUps_.clear();
  auto const& points = eigenvectorsResult_.points();
  auto const& pairs = eigenvectorsResult_.eigenpairs();
  for (std::size_t i = 0; i < points.size(); ++i) {
    setUps_.push_back(ManifoldSetUp<2>{points[i], pairs[i], 0, ManifoldDirection::Bidirectional});
    setUps_.push_back(ManifoldSetUp<2>{points[i], pairs[i], 1, ManifoldDirection::Bidirectional});
  }
}

void InvariantManifoldsBase<2>::make() {
  if (Debug::debugging(OrbitsChannels::ssConnection)) std::cerr << "InvariantManifoldsBase<N>::make():\n";
  if (!inProgress_) make_init();
  while (!setUps_.empty()) {
    // Copied, so the set-up does not depend on the deque while its branches are made; the entry
    // itself is removed only afterwards.
    ManifoldSetUp<2> const setUp = setUps_.front();
    // Must come before makeManifold: the branches start from the equilibrium stored in manifold_,
    // while the one passed along with the set-up serves to find the signs.
    manifold_.setEquilibrium(setUp.equilibrium);
    makeManifold(setUp);
    setUps_.pop_front();
  }
  inProgress_ = false;
}

// The inner call is virtual, so a derived class that overrides the four-argument form takes over
// every queued set-up.
void InvariantManifoldsBase<2>::makeManifold(ManifoldSetUp<2> const& setUp) {
  makeManifold(setUp.equilibrium, setUp.eigenpairs, setUp.evIndex, setUp.direction);
}

// Projects the field at equilibrium -+ delta r onto the left eigenvector l and compares the result
// with the side it was taken on. This presumes that l and r point the same way (l * r > 0) and
// that delta is positive. For the field (2x, -y) at the origin with l = r = (1, 0) and delta 0.01,
// the minus side gives -0.02 and the plus side 0.02, so both signs are +1: the flow moves away on
// either side.
void InvariantManifoldsBase<2>::configOrbit(DVec const& equilibrium, Eigenpair<2> const& eigenpair, std::uint64_t,
                                            int& step_sign_minus, int& step_sign_plus) {
  bool const debug = manifoldDebug();
  if (debug) std::cerr << "\nInvariantManifoldsBase<N>::configOrbit():\n" << "EIGENVALUE_FREE_METHOD\n";
  DVec const& r = eigenpair.rightReal;
  DVec const& l = eigenpair.leftReal;
  double const delta = equilibriumPerturbation_;
  DVec uMinus, uPlus, directionMinus(0.0), directionPlus(0.0);
  bool const minusInside = manifold_.perturbedPoint(equilibrium, -1.0 * r, delta, uMinus);
  bool const plusInside = manifold_.perturbedPoint(equilibrium, r, delta, uPlus);
  Jet<2, 2> const& jet = manifold_.profileOrbit().jet();
  // Zero is the value that makes the caller skip a side, and it stays in place when the moved
  // point is outside the domain.
  step_sign_minus = 0;
  step_sign_plus = 0;
  if (minusInside) {
    jet.evaluate(directionMinus, uMinus);
    double const c = l * directionMinus;
    // On the minus side a negative component points away from the equilibrium, hence the order
    // opposite to the plus side.
    step_sign_minus = c < 0 ? 1 : (c > 0 ? -1 : 0);
  }
  if (plusInside) {
    jet.evaluate(directionPlus, uPlus);
    double const c = l * directionPlus;
    step_sign_plus = c > 0 ? 1 : (c < 0 ? -1 : 0);
  }
  if (debug) {
    std::cerr << "equilibrium = " << equilibrium << '\n'
              << "leftEvect = " << l << '\n'
              << "rightEvect = " << r << '\n'
              << "u_minus = " << uMinus << '\n'
              << "isUMinusInside = " << minusInside << '\n';
    if (minusInside) std::cerr << "direction_minus = " << directionMinus << '\n';
    std::cerr << "step_sign_minus = " << step_sign_minus << '\n'
              << "u_plus = " << uPlus << '\n'
              << "isUPlusInside = " << plusInside << '\n';
    if (plusInside) std::cerr << "direction_plus = " << directionPlus << '\n';
    std::cerr << "step_sign_plus = " << step_sign_plus << '\n';
  }
}

void InvariantManifoldsBase<2>::makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs,
                                             std::uint64_t evIndex, ManifoldDirection direction) {
  bool const debug = manifoldDebug();
  if (debug)
    std::cerr << "\nInvariantManifoldsBase<2>::makeManifold():\n"
              << "equilibrium = " << equilibrium << '\n'
              << "evIndex = " << evIndex << '\n'
              << "manifoldDirection = " << directionName(direction) << '\n';
  // Works only for index 0 or 1, the two eigen-directions of a planar field.
  std::uint64_t const opp = 1 - evIndex;
  double const lambda = eigenpairs[evIndex].eigenvalue.real;
  double const mu = eigenpairs[opp].eigenvalue.real;
  DVec const& r = eigenpairs[evIndex].rightReal;
  // Weak means that the other eigenvalue is strictly larger in size; equal sizes leave both
  // directions eligible. For a node with 1 and 3, the direction of 1 has lambda = 1, mu = 3 and
  // sign +1, so sign * mu = 3 > 0 and it is dropped, while the direction of 3 is kept. For a
  // saddle with 1 and -3 the product is -3, and the weak direction is kept as well.
  bool const weak = std::abs(mu) > std::abs(lambda);
  int sMinus = 0, sPlus = 0;
  configOrbit(equilibrium, eigenpairs[evIndex], evIndex, sMinus, sPlus);
  // A side along the weak direction whose flow has the sign of the strong
  // eigenvalue is one of the many orbits of a node, not a separatrix.
  bool const minusSeparatrix = !(sMinus * mu > 0 && weak);
  bool const plusSeparatrix = !(sPlus * mu > 0 && weak);
  // Also true when just one side is 0, for instance because it lies outside the domain. It lifts
  // the direction filter further down and permits a second try from the opposite side.
  bool const unreliable = sMinus != sPlus;
  if (debug) {
    std::cerr << "eigenvalue[evIndex] = " << lambda << '\n';
    if (unreliable) std::cerr << "NOTE: the sign of this eigenvalue is unreliable\n";
    std::cerr << "right_eigenvector[evIndex] = " << r << '\n'
              << "left_eigenvector[evIndex] = " << eigenpairs[evIndex].leftReal << '\n'
              << "step_sign_minus = " << sMinus << '\n'
              << "step_sign_plus = " << sPlus << '\n'
              << "eigenvalue[opp_evIndex] = " << mu << '\n'
              << "right_eigenvector[opp_evIndex] = " << eigenpairs[opp].rightReal << '\n'
              << "left_eigenvector[opp_evIndex] = " << eigenpairs[opp].leftReal << '\n'
              << "is_weak_manifold = " << (weak ? "true" : "false") << '\n';
    if (!minusSeparatrix) std::cerr << "InvariantManifoldsBase<N>::makeManifold(): minus side is not a separatrix\n";
    if (!plusSeparatrix) std::cerr << "InvariantManifoldsBase<N>::makeManifold(): plus side is not a separatrix\n";
  }
  // A branch starts at equilibrium + delta stepSign v. With both sides
  // inside, the two calls start on opposite sides of the equilibrium; with
  // one side outside the domain, the other side's branch starts at its own
  // moved point (equilibrium -+ delta r) with its own time sign.
  if (sMinus != 0 && minusSeparatrix) {
    // constructOrbit multiplies v by the sign once more, so -sMinus r always becomes -r: with
    // sMinus = -1, v is r and the start is equilibrium - delta r. If the plus side is active too,
    // v is simply r.
    DVec const v = sPlus == 0 ? DVec(-static_cast<double>(sMinus) * r) : r;
    makeManifold(sMinus, v, direction, unreliable);
  }
  if (sPlus != 0 && plusSeparatrix) {
    // With both signs +1 the call above started at equilibrium + delta r, and -r here yields
    // equilibrium - delta r. With both at -1 the two starts change places.
    DVec v = sPlus == sMinus ? DVec(-1.0 * r) : r;
    // Replaces the choice above when the minus side is inactive: the sign cancels in
    // constructOrbit, and the start is equilibrium + delta r.
    if (sMinus == 0) v = static_cast<double>(sPlus) * r;
    makeManifold(sPlus, v, direction, unreliable);
  }
}

void InvariantManifoldsBase<2>::makeManifold(int stepSign, DVec const& v, ManifoldDirection direction,
                                             bool unreliable) {
  // Forward admits sign +1 only, Backward -1 only, and Bidirectional both.
  bool const excluded = (stepSign > 0 && direction == ManifoldDirection::Backward) ||
                        (stepSign < 0 && direction == ManifoldDirection::Forward);
  if (!unreliable && excluded) {
    if (manifoldDebug()) std::cerr << "InvariantManifoldsBase<N>::makeManifold(): returns to equilibrium\n";
    return;
  }
  constructOrbit(stepSign, v);
  // With an unreliable sign, an orbit that ended no farther away than it began is followed by one
  // with the same time sign from the opposite side. The first branch is not taken out of the list.
  if (unreliable && manifold_.orbitReturnedToEquilibrium()) constructOrbit(stepSign, -1.0 * v);
}

// Colour, sign and direction all have to be in place before make, which reads them from the
// manifold instead of taking arguments.
void InvariantManifoldsBase<2>::constructOrbit(int stepSign, DVec const& v) {
  if (attributes_.test(COLOR))
    manifold_.color_ = stepSign > 0 ? positiveColor_ : negativeColor_;
  else
    manifold_.color_ = plenar::Color::FOREGROUND;
  // manifold_ was constructed with a reference to this member, so the assignment sets its time
  // direction as well.
  stepSign_ = stepSign;
  // For sign -1 and v = (1, 0) the stored direction is (-1, 0), and with delta 0.01 the branch
  // starts 0.01 to the left of the equilibrium.
  manifold_.eigenvector_ = static_cast<double>(stepSign) * v;
  manifold_.make();
}

void InvariantManifoldsBase<2>::store(bool keep) { manifold_.store(keep); }

plenar::GeomObj InvariantManifoldsBase<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // Set at drawing time, so a changed arrow attribute takes effect without integrating the
  // branches again.
  manifold_.showArrows_ = attributes_.test(ARROWS);
  if (!manifold_.orbitList().empty()) scene.add(manifold_.stateSpaceGeomObj(space));
  if (attributes_.test(ARROWS) && !eigenvectorsResult_.arrows().empty())
    scene.add(eigenvectorsResult_.geomObj(space));
  return scene;
}

// ---------------------------------------------------------------------------
// At a list of equilibria or at a shock.

InvariantManifolds<2>::InvariantManifolds(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                                          Boundary<2> const& boundary, Scales<2> const& scales,
                                          ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                                          DVec const& refState, double const& speed,
                                          std::vector<ClassPoint<2>> const& equilibria)
    : InvariantManifoldsBase<2>(factory, law, boundary, scales, config, attributes, refState, speed, ownCriteria_),
      equilibria_(equilibria) {}

// Keeps a pointer to the shock and a reference to the list, so both must outlive this object. The
// non-null pointer makes store report the shock's opposite state instead of looking at the list.
InvariantManifolds<2>::InvariantManifolds(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                                          Boundary<2> const& boundary, Scales<2> const& scales,
                                          ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                                          ShockWave<2> const& shock, std::vector<ClassPoint<2>> const& equilibria)
    : InvariantManifoldsBase<2>(factory, law, boundary, scales, config, attributes, shock.refState_,
                                shock.shockSpeed_, ownCriteria_),
      equilibria_(equilibria),
      shock_(&shock) {}

// The eigenvector study has to come first, because the base make builds its queue from the points
// found there.
void InvariantManifolds<2>::make() {
  eigenvectorsResult_.makeAtShockOrEquilibria(shock_, equilibria_);
  // The branches stop at the equilibria of this shock.
  manifold_.profileOrbit().rebuildStoppingCriteria();
  // The list may still hold branches of earlier runs, so only its growth tells what this run
  // added.
  std::size_t const before = manifold_.orbitList().size();
  InvariantManifoldsBase<2>::make();
  // Every branch starts a step off its equilibrium along an eigenvector; when
  // no start lies inside the domain (equilibria outside it, as the reference
  // state of a run before any state is), nothing is drawn.
  startsNowhere_ = manifold_.orbitList().size() == before;
}

// Publishes a current state before the branches are handled: the opposite state of the shock, or
// the first of at least two equilibria. With one equilibrium or none the state is unset; the speed
// is set in every case.
void InvariantManifolds<2>::store(bool keep) {
  if (shock_)
    CurrentStateSpeed<2>::setState(shock_->oppState_, "InvariantManifolds::store");
  else if (equilibria_.size() > 1)
    CurrentStateSpeed<2>::setState(equilibria_.front().coords_, "InvariantManifolds::store");
  else
    CurrentStateSpeed<2>::unsetState("InvariantManifolds::store");
  CurrentStateSpeed<2>::setSpeed(speed_, "InvariantManifolds::store");
  // Reported only on a store with keep; other stores pass over an empty result silently.
  if (keep && startsNowhere_)
    ErrorLines::warning("InvariantManifolds<N>::store(): no invariant manifold starts inside the domain\n");
  InvariantManifoldsBase<2>::store(keep);
}

// Ignores the direction it is given and makes two passes, so that each time direction is judged by
// itself. The qualified call to the base avoids calling this override again.
void ConnectedInvManifolds<2>::makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs,
                                            std::uint64_t evIndex, ManifoldDirection) {
  for (ManifoldDirection const d : {ManifoldDirection::Backward, ManifoldDirection::Forward}) {
    std::size_t const before = manifold_.orbitList().size();
    InvariantManifoldsBase<2>::makeManifold(equilibrium, eigenpairs, evIndex, d);
    // Can be zero: at a saddle direction with both signs +1, the backward pass adds nothing and
    // the forward pass up to two branches. For zero the test below yields false and nothing is
    // popped.
    std::size_t const added = manifold_.orbitList().size() - before;
    // A group stands or falls together: one connected branch also keeps the others of its pass.
    if (!isConnectedToEquilibrium(added))
      for (std::size_t i = 0; i < added; ++i) manifold_.pop_back();
  }
}

bool ConnectedInvManifolds<2>::isConnectedToEquilibrium(unsigned long count) const {
  // The larger of the two settings counts: 0.001 and 0.01 give 0.01. The distance is the plain
  // norm, not the weighted one, and must be strictly smaller.
  double const tolerance = std::max(config_.equilibriumPerturbation, config_.minNormIncrement);
  auto const& orbits = manifold_.orbitList();
  std::size_t const n = orbits.size();
  // Every equilibrium of the list is compared, including the one a branch started from if it is
  // listed. A count above the number of orbits is cut to the whole list.
  for (ClassPoint<2> const& e : equilibria_)
    for (std::size_t i = n - std::min<std::size_t>(count, n); i < n; ++i)
      if (!orbits[i].empty() && VecMat::norm(e.coords_ - orbits[i].back()) < tolerance) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Stopped at a section line.

InvariantManifoldsLine<2>::InvariantManifoldsLine(ProfileODEOrbit<2>::ResultFactory const& factory,
                                                  ConsLaw<2> const& law, Boundary<2> const& boundary,
                                                  Scales<2> const& scales, ProfileODEConfig<2> const& config,
                                                  CurveAttributes const& attributes, ShockWave<2> const& shock,
                                                  Line<2> const& section)
    : InvariantManifoldsBase<2>(factory, law, boundary, scales, config, attributes, shock.refState_,
                                shock.shockSpeed_, ownCriteria_),
      shock_(shock),
      section_(section) {
  // Added in the body because the criterion needs the orbit state inside manifold_, which exists
  // only once the base is built. The rebuild in make comes after this, before any branch is
  // integrated.
  ownCriteria_.push_back(std::make_shared<LineCriterion<2>>(manifold_.profileOrbit().orbitState(), section_.normal_,
                                                            section_.constant_, crossed_));
}

void InvariantManifoldsLine<2>::make() {
  eigenvectorsResult_.clear();
  // The sense of the shock decides which state is studied first: the reference state if forward,
  // otherwise the opposite state.
  bool const forward = shock_.sense_ == Sense::Forward;
  eigenvectorsResult_.point_ = forward ? shock_.refState_ : shock_.oppState_;
  eigenvectorsResult_.make();
  eigenvectorsResult_.point_ = forward ? shock_.oppState_ : shock_.refState_;
  eigenvectorsResult_.make();
  manifold_.profileOrbit().rebuildStoppingCriteria();
  InvariantManifoldsBase<2>::make();
}

// Also gives the zero vector when the latest branch has no points, even if earlier ones do; a
// caller cannot tell that from an intersection at the origin.
InvariantManifoldsLine<2>::DVec InvariantManifoldsLine<2>::getIntersectionPoint(unsigned long count) const {
  auto const& orbits = manifold_.orbitList();
  if (count == 0 || orbits.empty() || orbits.back().empty()) return DVec(0.0);
  std::size_t const n = orbits.size();
  std::size_t const first = n - std::min<std::size_t>(count, n);
  double best = std::numeric_limits<double>::infinity();
  DVec point(0.0);
  // Testing before decrementing keeps the unsigned index from wrapping below zero. With five
  // branches and count 2, first is 3 and the loop visits 4, then 3.
  for (std::size_t i = n; i-- > first;) {
    if (orbits[i].empty()) continue;
    DVec const& p = orbits[i].back();
    // This is the distance times the length of the normal; the factor is the same for each
    // candidate, so the comparison holds without a unit normal.
    double const d = std::abs(section_.normal_ * p + section_.constant_);
    // From the last branch backwards: a later branch wins a tie.
    if (d < best) {
      best = d;
      point = p;
    }
  }
  return point;
}
