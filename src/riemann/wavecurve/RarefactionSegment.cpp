/*
 * Builds the rarefaction part of a wave curve by running an orbit from the reference state and
 * turning its points and eigenvalues into one component. The make() path goes from the start
 * checks through orbit_ to make_from(), then judges admissibility, and last fills the component
 * lists and the points for drawing. Components come from make_component(), both when computed and
 * when read back from text, so they carry this segment's family, sense and parent.
 */
#include "riemann/wavecurve/RarefactionSegment.h"

#include "riemann/wavecurve/WaveCurveJson.h"

#include <iostream>
#include <sstream>

#include "helia/ErrorLines.h"
#include "settings/EnumIO.h"

// The order of the members in the class matters: orbit_ is built from extraCriteria_ and
// inflection_, so both are declared before it and are initialized by then. The scales, boundary,
// interval and configuration are kept as references and must outlive the segment.
RarefactionSegment<2>::RarefactionSegment(ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
                                          Interval const& interval, OrbitConfig<2> const& config,
                                          ComponentPtr const& currentComponent, DVec const& refState,
                                          Family const& family, Sense const& sense, CurveAttributes const& attributes,
                                          Projection const& projection, WaveCurveDisplayChoice const& displayChoice,
                                          bool const& discard, Criteria criteria)
    : WaveCurveSegment<2>(law, WaveCurveType::Rarefaction, currentComponent, refState, family, sense, attributes,
                          projection, std::move(criteria)),
      scales_(scales),
      boundary_(boundary),
      interval_(interval),
      config_(config),
      displayChoice_(displayChoice),
      discard_(discard),
      orbit_(law, boundary, scales, actual_family_, actual_sense_, config, extraCriteria_, inflection_) {}

// The orbit is built anew from this copy's own members instead of being copied from the other
// segment. The component list is copied as pointers, so both segments share the components
// themselves.
RarefactionSegment<2>::RarefactionSegment(RarefactionSegment const& other)
    : WaveCurveSegment<2>(other),
      scales_(other.scales_),
      boundary_(other.boundary_),
      interval_(other.interval_),
      config_(other.config_),
      displayChoice_(other.displayChoice_),
      discard_(other.discard_),
      componentPtrList_(other.componentPtrList_),
      orbit_(law_, boundary_, scales_, actual_family_, actual_sense_, config_, extraCriteria_, inflection_) {}

std::string const& RarefactionSegment<2>::name() const {
  static std::string const name = "Rarefaction Segment";
  return name;
}

std::shared_ptr<RarefactionComponent<2>> RarefactionSegment<2>::make_component() const {
  return std::make_shared<RarefactionComponent<2>>(actual_family_, actual_sense_, actualParent_);
}

// The list holds exactly one component, which is why make() can take front() without a check.
std::list<std::shared_ptr<RarefactionComponent<2>>> RarefactionSegment<2>::make_from(
    std::vector<DVec> const& points, std::vector<Eigenvalue> const& eigenvalues, std::string const& stopName) const {
  std::shared_ptr<RarefactionComponent<2>> const component = make_component();
  component->make_from(points, eigenvalues, stopName);
  return {component};
}

void RarefactionSegment<2>::make() {
  if (!isRefStateHyperbolic()) {
    std::ostringstream os;
    os << "RarefactionSegment<N>::make(): starting point " << actual_refState_ << " is not hyperbolic\n"
       << "No rarefaction segment starts there\n";
    ErrorLines::warning(os.str());
    return;
  }
  WaveCurveSegment<2>::make();
  // The lists are emptied before the boundary test, so a reference state outside the domain leaves
  // a segment without components instead of the results of an earlier run.
  componentPtrList_.clear();
  clearComponents();
  rhCurve_.clear();
  forgetPictures();
  if (!boundary_.inside(actual_refState_)) return;

  // orbit_ is reused by each make(), so its starting state and its direction are both set again
  // before makeOrbit() runs.
  orbit_.orbitState().setUp(actual_refState_, actual_refState_, actual_refState_, 0.0, config_.stepSize, 0);
  orbit_.backward = actual_sense_ == Sense::Backward;
  orbit_.makeOrbit();
  if (orbit_.points().empty()) return;
  // An orbit may end without a stopping reason; the component then gets an empty stop name.
  std::string const stopName = orbit_.stoppingReason() ? orbit_.stoppingReason()->getName() : std::string();
  std::shared_ptr<RarefactionComponent<2>> const component =
      make_from(orbit_.points(), orbit_.eigenvalues(), stopName).front();

  // The admissibility follows from where the rarefaction starts, its start
  // type (the end type of its parent): one that leaves the reference state
  // is admissible; one that continues a sonic shock end is as admissible as
  // that shock. A wave curve makes rarefactions only from these two; from
  // any other start the admissibility is not known.
  using A = WaveCurveComponentAdmissibility;
  WaveCurveEndType const start = component->startType();
  if (start == WaveCurveEndType::RefState) {
    component->setAdmissibility(A::Admissible);
  } else if (start == WaveCurveEndType::Sonic) {
    // The start type is the parent's end type, so Sonic here means that there is a parent whose
    // admissibility can be read.
    component->setAdmissibility(actualParent_->admissibility());
  } else {
    std::ostringstream os;
    os << "RarefactionSegment<N>::make(): unrecognized rarefaction component start type: " << start << '\n'
       << ErrorLines::WARNING_MARKER << "Could not determine admissibility\n";
    ErrorLines::error(os.str());
    component->setAdmissibility(A::Undetermined);
  }
  // Only a component known to be inadmissible is dropped, and only with the discard flag set; an
  // undetermined one is kept.
  if (!(component->admissibility() == A::Inadmissible && discard_)) {
    componentPtrList_.push_back(component);
    appendComponent(component);
  }
  for (auto const& c : componentPtrList_) rhCurve_.push_back(c->shockPoints());
  // Needed a second time because the components and the drawn points have changed since the first
  // call, which covers the early returns.
  forgetPictures();
}

void RarefactionSegment<2>::store(bool keep) {
  WaveCurveSegment<2>::store(keep);
  // The copy shares the present components, but a later make() here clears only this segment's
  // componentPtrList_ and creates a new component, so the list in the copy stays as it was.
  if (keep) storeCopy("Rarefaction Segment at point: ", std::make_shared<RarefactionSegment<2>>(*this), nlohmann::json(*this));
}

plenar::GeomObj RarefactionSegment<2>::generalGeomObj(plenar::Space const& space) const {
  return curvesGeomObj(space);
}

// The shock points are ignored: a rarefaction is drawn solid along its whole length, whatever
// their types.
void RarefactionSegment<2>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const& attributes,
                                  plenar::Polyline& polyline) const {
  dressWith(plenar::Graphics::Solid, attributes, polyline);
}

void RarefactionSegment<2>::insert(std::ostream& os) const { insertRecord(os, true); }

void RarefactionSegment<2>::extract(std::istream& is) {
  extractCountedRecord(is, [this] { return make_component(); }, componentPtrList_);
}
