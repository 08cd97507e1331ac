/*
 * Finds a transitional shock between two stored wave curves. setInitialShockWave calls
 * findStartingPoint, which picks the two curves, the one to walk along and the sense; makeSearch
 * hands the points of the walked component to the base search, and findOrbitIntersections is the
 * trial for one state. A trial builds the Hugoniot locus of its state, takes the first crossing
 * with the other curve and passes that opposite state to the base class. startClosestPoint_,
 * otherWaveCurve_, transSense_ and hugoniot_ carry the choice between these calls, so without
 * findStartingPoint a search returns at once and a trial is not possible.
 */
#include "riemann/wavecurve/TransWaveCurveConnection.h"

#include <cmath>

#include "helia/ErrorLines.h"
#include "helia/Pattern.h"
#include "results/Table.h"

// Keeps a pointer into the curve's own point list, so it is usable only while that list lives
// unchanged. A missing component, curve or index, or an index past the last point, leaves points_
// null; check valid() before taking the iterators.
TransWaveCurveConnection<2>::InterfaceCP::InterfaceCP(WaveCurveClosestPoint<2> const& cp) {
  if (!cp.solComponent_ || !cp.solComponent_->curvePtr() || !cp.solIterator) return;
  auto const& points = cp.solComponent_->curvePtr()->points();
  if (*cp.solIterator >= points.size()) return;
  points_ = &points;
  index_ = *cp.solIterator;
}

TransWaveCurveConnection<2>::TransWaveCurveConnection(Factory const& factory, ConsLaw<2> const& law,
                                                      Scales<2> const& scales, Boundary<2> const& boundary,
                                                      ProfileODEConfig<2> const& config,
                                                      CurveAttributes const& attributes,
                                                      Line<2> const& sectionLine, ShockWave<2>& shockWave,
                                                      DVec& guess)
    : SSConnectionBase<2>(factory, law, scales, boundary, config, attributes, transRefState_, transSense_,
                          sectionLine, shockWave),
      guess_(guess) {}

double TransWaveCurveConnection<2>::distance(std::shared_ptr<WaveCurveClosestPoint<2>> const& closestPoint) {
  return closestPoint ? closestPoint->minDistance_ : 0.0;
}

void TransWaveCurveConnection<2>::makeLocus(DVec const& x) {
  hugoniot_->setRefState(x);
  hugoniot_->setSense(transSense_);
  hugoniot_->make();
}

bool TransWaveCurveConnection<2>::findStartingPoint() {
  // Cleared first so that a failed choice leaves nothing of an earlier run behind:
  // setInitialShockWave reads a null startClosestPoint_ as "no curves found".
  otherWaveCurve_.reset();
  startWaveCurve_.reset();
  startClosestPoint_.reset();
  std::shared_ptr<WaveCurve<2>> left, right;
  for (auto const& [key, result] : Table<GeomRepresentable>::find_all_last(Pattern("^Wave Curve at point.*"))) {
    auto curve = std::dynamic_pointer_cast<WaveCurve<2>>(result);
    if (!curve) continue;
    // No curve passes both tests, since one wants Forward or Slow and the other Backward and Fast.
    // A Backward Slow curve therefore counts as a left one. The first match of each kind is kept.
    if (!left && (curve->actualSense() == Sense::Forward || curve->actualFamily() == Family::Slow)) left = curve;
    if (!right && curve->actualSense() == Sense::Backward && curve->actualFamily() == Family::Fast) right = curve;
  }
  if (!left || !right) return false;
  leftRef_ = left->actualRefState();
  rightRef_ = right->actualRefState();
  auto leftCP = std::make_shared<WaveCurveClosestPoint<2>>("Left Wave Curve", ssScales_, *left, leftRef_, guess_,
                                                           transRefState_);
  auto rightCP = std::make_shared<WaveCurveClosestPoint<2>>("Right Wave Curve", ssScales_, *right, rightRef_,
                                                            guess_, transRefState_);
  rightCP->make();
  leftCP->make();
  if (distance(rightCP) > distance(leftCP)) {
    startClosestPoint_ = leftCP;
    startWaveCurve_ = left;
    otherWaveCurve_ = right;
    transSense_ = Sense::Forward;
  } else {
    startClosestPoint_ = rightCP;
    startWaveCurve_ = right;
    otherWaveCurve_ = left;
    transSense_ = Sense::Backward;
  }
  hugoniot_ = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(factory_.create("Hugoniot"));
  if (!hugoniot_) return false;
  if (connCalcMode_ == ConnCalcMode::Search) {
    InterfaceCP const cp(*startClosestPoint_);
    if (cp.valid()) transRefState_ = cp.solIteratorBegin()[static_cast<std::ptrdiff_t>(cp.solIterator())];
    makeLocus(transRefState_);
    return findHugoniotWaveCurveIntersection(transOppState_);
  }
  // Outside Search mode the locus exists but is not yet made; findOrbitIntersections makes it for
  // each trial state.
  return true;
}

void TransWaveCurveConnection<2>::setInitialShockWave() {
  // Dropped before the new choice, so that a non-null hugoniot_ after a failure means this call
  // got as far as creating the locus. The warnings below use that to tell a missing crossing from
  // missing curves.
  hugoniot_.reset();
  if (!findStartingPoint()) {
    if (!startClosestPoint_)
      ErrorLines::warning("TransWaveCurveConnection: no stored left and right wave curves to connect\n");
    else if (hugoniot_ && connCalcMode_ == ConnCalcMode::Search)
      ErrorLines::warning("TransWaveCurveConnection: the Hugoniot locus of the starting point does not cross the "
                          "other wave curve\n");
    return;
  }
  // Outside Search mode no crossing has been computed yet: the trials make
  // their own shocks.
  if (connCalcMode_ != ConnCalcMode::Search) return;
  shockWave_.refState_ = transRefState_;
  shockWave_.oppState_ = transOppState_;
  shockWave_.sense_ = transSense_;
  shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
}

void TransWaveCurveConnection<2>::makeSearch() {
  if (!startClosestPoint_ || !hugoniot_) return;
  InterfaceCP const cp(*startClosestPoint_);
  if (!cp.valid()) return;
  std::vector<DVec> const states(cp.solIteratorBegin(), cp.solIteratorEnd());
  makeSearchBase(states, cp.solIterator());
}

TransitionalStatus TransWaveCurveConnection<2>::findOrbitIntersections(DVec const& x, DVec& crossVector,
                                                                       double& gap) {
  if (!hugoniot_) return TransitionalStatus::BisectionIsNotPossible;
  transRefState_ = x;
  makeLocus(x);
  if (!findHugoniotWaveCurveIntersection(transOppState_)) {
    ErrorLines::warning("TransWaveCurveConnection: the Hugoniot locus of ", x,
                        " does not cross the other wave curve\n");
    return TransitionalStatus::BisectionIsNotPossible;
  }
  return SSConnectionBase<2>::findOrbitIntersections(transOppState_, crossVector, gap);
}

bool TransWaveCurveConnection<2>::findHugoniotWaveCurveIntersection(DVec& out) const {
  if (!hugoniot_ || !otherWaveCurve_) return false;
  for (auto const& line : hugoniot_->classification().plCurve()) {
    if (line.empty()) continue;
    // Only the first point of a polyline is tested, so its viscosity signs are taken to hold for
    // the whole polyline. Search mode accepts a crossing with any polyline.
    if (connCalcMode_ != ConnCalcMode::Search && line.front().viscSignsType() != ViscSignsType::Transitional)
      continue;
    // A polyline of one point has no segment and is passed by. The empty one has to be skipped
    // above, because std::next may not step past the end.
    for (auto b = std::next(line.begin()), a = line.begin(); b != line.end(); ++a, ++b)
      if (waveCurveIntersection(a->coords_, b->coords_, out)) return true;
  }
  return false;
}

bool TransWaveCurveConnection<2>::waveCurveIntersection(DVec const& a, DVec const& b, DVec& out) const {
  std::vector<Components const*> segments;
  // Null segments are left out here because curveIntersection dereferences each entry.
  for (auto const& segment : otherWaveCurve_->waveCurveSegmentPtrList())
    if (segment) segments.push_back(&segment->components_);
  return curveIntersection(otherWaveCurve_->components_, segments, a, b, out);
}

bool TransWaveCurveConnection<2>::curveIntersection(Components const& components,
                                                    std::vector<Components const*> const& segments, DVec const& a,
                                                    DVec const& b, DVec& out) {
  for (auto const& component : components) {
    if (!component || !component->curvePtr()) continue;
    auto const& p = component->curvePtr()->points();
    for (std::size_t i = 1; i < p.size(); ++i)
      if (intersect(a, b, p[i - 1], p[i], out)) return true;
  }
  auto nonEmpty = [](std::shared_ptr<WaveCurveComponent<2>> const& c) {
    return c && c->curvePtr() && !c->curvePtr()->points().empty();
  };
  for (Components const* segment : segments) {
    for (auto const& component : *segment) {
      if (!nonEmpty(component)) continue;
      auto const predecessor = component->predecessor();
      if (!nonEmpty(predecessor)) continue;
      DVec const& c = predecessor->curvePtr()->points().back();
      DVec const& d = component->curvePtr()->points().front();
      // The join is tested as one straight segment from the predecessor's last point to the
      // component's first, so a locus passing through the gap between two components still counts
      // as a crossing.
      if (norm(d - c) > joinLength && intersect(a, b, c, d, out)) return true;
    }
  }
  return false;
}

// Solves the 2x2 system by Cramer's rule. For a = (0,0), b = (2,0), c = (1,-1), d = (1,1): e =
// (2,0), f = (0,-2), g = (1,-1), det = -4, so t = u = 0.5 and out = (1,0). Unless the lines count
// as parallel, out is written even when the answer is false, so read it only after true.
bool TransWaveCurveConnection<2>::intersect(DVec const& a, DVec const& b, DVec const& c, DVec const& d,
                                            DVec& out) {
  // t (b - a) + u (c - d) = c - a: the point a + t (b - a) equals c + u (d - c).
  DVec const e = b - a, f = c - d, g = c - a;
  double const det = e[0] * f[1] - e[1] * f[0];
  // A segment of zero length also gives det = 0 and is turned away here, before the divisions.
  if (std::abs(det) < 1e-15) return false;
  double const t = (g[0] * f[1] - g[1] * f[0]) / det;
  double const u = (e[0] * g[1] - e[1] * g[0]) / det;
  out = a + t * e;
  return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

void TransWaveCurveConnection<2>::make() {
  SSConnectionBase<2>::make();
  // Set after the base has run, so that in Search mode the listener reads the starting point as
  // the middle point.
  if (connCalcMode_ == ConnCalcMode::Search && startClosestPoint_) {
    InterfaceCP const cp(*startClosestPoint_);
    if (cp.valid()) middlePoint_ = cp.solIteratorBegin()[static_cast<std::ptrdiff_t>(cp.solIterator())];
  }
}
