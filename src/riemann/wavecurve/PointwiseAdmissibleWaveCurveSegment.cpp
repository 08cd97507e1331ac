/*
 * Cuts a classified line into components of uniform admissibility. split_from tests the points in
 * parallel, then walks the answers in order on the calling thread, and wherever the answer changes
 * it closes the current piece at a boundary point supplied by the deciding criterion. Finished
 * pieces are filled by the caller's function and linked to their predecessor. A short inadmissible
 * composite piece near an inflection may be excused, and the remaining inadmissible ones are
 * dropped when discarding is on.
 */
#include "riemann/wavecurve/PointwiseAdmissibleWaveCurveSegment.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <utility>

#include "helia/ErrorLines.h"
#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "helia/ExceptionText.h"
#include "helia/ParallelLoop.h"
#include "settings/EnumIO.h"

namespace {

// A rough cost of one pointwise test in nanoseconds: a viscous-profile test
// integrates orbits, some milliseconds; a test that answers at once costs
// little, and the parallel loop keeps short lines on the calling thread.
constexpr double TEST_COST_NS = 1e5;

}  // namespace

// The base is initialised before the members, so it converts the criteria before they are moved
// into pointwiseCriteria_.
template <class C, class P>
PointwiseAdmissibleWaveCurveSegment<C, P, 2>::PointwiseAdmissibleWaveCurveSegment(
    ConsLaw<2> const& law, WaveCurveType type, ComponentPtr const& currentComponent, DVec const& refState,
    Family const& family, Sense const& sense, CurveAttributes const& attributes, Projection const& projection,
    bool const& discard, PointwiseCriteria criteria, unsigned long shortComponentLimit)
    : WaveCurveSegment<2>(law, type, currentComponent, refState, family, sense, attributes, projection,
                          toBaseAdmissibilityCriteria(criteria)),
      discard_(discard),
      pointwiseCriteria_(std::move(criteria)),
      shortComponentLimit_(shortComponentLimit) {}

// Both lists point to the same criteria; only the pointer type differs.
template <class C, class P>
typename PointwiseAdmissibleWaveCurveSegment<C, P, 2>::Criteria
PointwiseAdmissibleWaveCurveSegment<C, P, 2>::toBaseAdmissibilityCriteria(PointwiseCriteria const& criteria) {
  Criteria base;
  for (PointwiseCriterionPtr const& c : criteria) base.push_back(c);
  return base;
}

// The first enabled criterion that rejects the point ends the search and is handed back in
// criterion. Without a rejection, criterion stays null and the answer is that of the last enabled
// criterion: Admissible followed by Undetermined gives Undetermined. With none enabled the result
// is Undetermined.
template <class C, class P>
WaveCurveComponentAdmissibility PointwiseAdmissibleWaveCurveSegment<C, P, 2>::isAdmissible(
    P const& point, PointwiseCriterionPtr& criterion) const {
  criterion.reset();
  WaveCurveComponentAdmissibility result = WaveCurveComponentAdmissibility::Undetermined;
  PointwiseCriteria const criteria = pointwiseCriteria_;
  for (PointwiseCriterionPtr const& c : criteria) {
    if (!c || !c->enabled()) continue;
    result = c->isAdmissible(point);
    if (result == WaveCurveComponentAdmissibility::Inadmissible) {
      criterion = c;
      break;
    }
  }
  return result;
}

// For answers A A I I A at p0 to p4, the pieces are p0 p1 q, then q p2 p3 r, then r p4, where q
// and r are the boundary points. Neighbouring pieces thus share their junction point, and the
// drawn curve has no gap between them.
template <class C, class P>
typename PointwiseAdmissibleWaveCurveSegment<C, P, 2>::Components
PointwiseAdmissibleWaveCurveSegment<C, P, 2>::split_from(Line const& polyline, Fill const& fill) {
  using A = WaveCurveComponentAdmissibility;
  Components components;
  std::vector<P> const vPolyline(polyline.begin(), polyline.end());
  std::size_t const n = vPolyline.size();
  // An empty line must leave here, since front() and vAdmiss[0] below need a point.
  if (n == 0) return components;
  // Each iteration writes only the slots of its own index, so the parallel loop needs no lock for
  // the answers.
  std::vector<A> vAdmiss(n, A::Undetermined);
  std::vector<PointwiseCriterionPtr> vCriterion(n);
  bool const tracing = Debug::debugging(WaveCurveChannels::admissibleWaveCurve);

  // What the tests share is brought up to date here, once.
  for (PointwiseCriterionPtr const& c : PointwiseCriteria(pointwiseCriteria_))
    if (c && c->enabled()) c->prepare(vPolyline.front());
  // Every test in parallel; nothing leaves the loop but the answers.
  ParallelLoop::run(0, long(n), TEST_COST_NS, [&](long i) {
    try {
      vAdmiss[i] = isAdmissible(vPolyline[i], vCriterion[i]);
    } catch (std::exception const& e) {
      // A failed test counts as a rejection without a criterion, as the one it had reached may not
      // have decided anything. If the neighbouring point names no criterion either, the junction
      // falls back to the plain midpoint.
      vAdmiss[i] = A::Inadmissible;
      vCriterion[i].reset();
      ErrorLines::warning("PointwiseAdmissibleWaveCurveSegment<C, P, N>::split_from(): point ", i,
                          " taken as inadmissible: ", describe(e), '\n');
    }
    // The text is assembled first and written in one go, so that the parts of one point's report
    // are not spread among those of other threads.
    if (tracing) {
      std::ostringstream os;
      os << "i = " << i << ": vPolyline[i] = " << vPolyline[i] << "\n\tvAdmiss[i] = " << vAdmiss[i];
      if (vAdmiss[i] == A::Inadmissible && vCriterion[i]) os << "\tvCriterion[i] = " << vCriterion[i]->name();
      os << '\n';
      std::cerr << os.str();
    }
  });
  if (tracing) std::cerr << "viscSignsType\tU_-\t\tU_+\t\t\t\teigenvalues\t\tshockSpeed\tadmissibility\n";

  // Starting from the answer of point 0 means that no change is seen at i = 0, so gathered holds
  // at least one point whenever its back() is read.
  A previous = vAdmiss[0];
  PointwiseCriterionPtr previousCriterion = vCriterion[0];
  bool asked = false;
  Line gathered;
  for (std::size_t i = 0; i < n; ++i) {
    P const& p = vPolyline[i];
    A const a = vAdmiss[i];
    PointwiseCriterionPtr const& r = vCriterion[i];
    if (tracing) {
      std::ostringstream os;
      os << p << '\t' << a;
      if (a == A::Inadmissible && r) os << '\t' << r->name();
      os << '\n';
      std::cerr << os.str();
    }
    if (a != previous) {
      P const& b = gathered.back();
      // A change between two answers that no criterion rejected (say
      // Admissible to Undetermined) has no deciding criterion: the
      // boundary is then the midpoint, as the viscous-profile criteria put
      // it.
      PointwiseCriterionPtr const c = r ? r : previousCriterion;
      // b is the last point of the old piece and p the first of the new one. Since the two answers
      // differ, at most one of them is a rejection, and c is the criterion behind it whichever
      // side it lies on.
      P const q = c ? c->bound(b, p) : PointwiseAdmissibilityCriterion<P, 2>::midpoint(b, p);
      WaveCurveEndType const t = c ? c->endType(b, p) : WaveCurveEndType::AdmissibilityBoundary;
      gathered.push_back(q);
      addComponent(components, gathered, previous, t, fill);
      bool granted = false;
      // The excuse is considered once per line, for the first inadmissible piece that is followed
      // by a change. If that piece opens the line it has no predecessor and changeAdmissibility
      // answers false, yet the question is used up.
      if (previous == A::Inadmissible && !asked) {
        asked = true;
        granted = changeAdmissibility(components);
      }
      // An excused piece takes the answer of the piece after it, so discarding no longer removes
      // it; the two stay separate components.
      if (granted)
        components.back()->setAdmissibility(a);
      else if (discard_ && !components.empty() && components.back()->admissibility() == A::Inadmissible)
        components.pop_back();
      // The next piece begins with the boundary point, and p follows just below.
      gathered.assign(1, q);
    }
    gathered.push_back(p);
    previous = a;
    previousCriterion = r;
  }
  // The last piece ends with the line itself, so it gets no boundary point and no excuse is
  // considered for it.
  addComponentAtTheEnd(components, gathered, previous, fill);
  if (discard_ && !components.empty() && components.back()->admissibility() == A::Inadmissible)
    components.pop_back();
  return components;
}

// Judges the newest component L by its predecessor K, both of which must already be in the list.
// It only answers; the caller changes the admissibility.
template <class C, class P>
bool PointwiseAdmissibleWaveCurveSegment<C, P, 2>::changeAdmissibility(Components const& components) const {
  if (components.size() < 2) return false;
  auto const& L = *components.back();
  auto const& K = **std::prev(components.end(), 2);
  std::size_t const sizeK = K.curvePtr() ? K.curvePtr()->size() : 0;
  std::size_t const sizeL = L.curvePtr() ? L.curvePtr()->size() : 0;
  // The limit is exclusive and applies to both pieces together: with a limit of 10, sizes 4 and 5
  // go on to the next test, while 5 and 5 do not.
  if (sizeK + sizeL >= shortComponentLimit_) return false;
  // A shock piece is judged by the profile of its own shock at every
  // strength (the verifier fits its integration to the shock's size), so a
  // short inadmissible shock piece next to the reference state is a shock
  // without a profile and stays so; only a composite piece next to an
  // inflection is excused.
  bool const excuse = L.waveCurveType() == WaveCurveType::Composite && K.startType() == WaveCurveEndType::Inflection;
  // Reporting depends on the debug channel, but the answer does not.
  if (excuse && Debug::debugging(WaveCurveChannels::admissibleWaveCurve)) {
    std::ostringstream os;
    os << "\n---\n" << ErrorLines::WARNING_MARKER << " Ignoring the inadmissibility of the following component:\n";
    L.insert(os);
    os << "\nThe previous and current components have sizes " << sizeK << " and " << sizeL << '\n';
    ErrorLines::write(os.str());
  }
  return excuse;
}

template <class C, class P>
void PointwiseAdmissibleWaveCurveSegment<C, P, 2>::addComponentAtTheEnd(Components& components, Line const& points,
                                                                        WaveCurveComponentAdmissibility admissibility,
                                                                        Fill const& fill) {
  // When no component can be made, the points are dropped and the list stays as it was.
  std::shared_ptr<C> const component = make_component();
  if (!component) return;
  fill(*component, points);
  component->setAdmissibility(admissibility);
  // Pieces already discarded are no longer in the list, so the predecessor is the last one kept,
  // and its end type becomes the start type here.
  if (!components.empty() && components.back()) {
    component->setPredecessor(components.back());
    component->setStartType(components.back()->endType());
  }
  components.push_back(component);
}

template <class C, class P>
void PointwiseAdmissibleWaveCurveSegment<C, P, 2>::addComponent(Components& components, Line const& points,
                                                                WaveCurveComponentAdmissibility admissibility,
                                                                WaveCurveEndType endType, Fill const& fill) {
  addComponentAtTheEnd(components, points, admissibility, fill);
  if (components.size() < 2) return;
  auto const& before = *std::prev(components.end(), 2);
  if (!before) return;
  before->setEndType(endType);
  components.back()->setStartType(endType);
}

// The member templates are defined in this source, so other sources can link only against the two
// instantiations made here.
template class PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2>;
template class PointwiseAdmissibleWaveCurveSegment<CompositeComponent<2>, ClassShockPoint<2>, 2>;
