/*
 * Makes a shock curve and cuts its polylines into components, which it keeps in two places: a
 * typed list of its own and the component list of the base. The shock points of the components
 * then become the curves to draw. Storing and the text form build on the same typed list, and
 * reading creates its components through the same method that supplies empty ones.
 */
#include "riemann/wavecurve/ShockSegment.h"

#include "riemann/wavecurve/WaveCurveJson.h"
#include "helia/ErrorLines.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "settings/EnumIO.h"

ShockSegment<2>::ShockSegment(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
                              Scales<2> const& scales, ComponentPtr const& currentComponent, DVec const& refState,
                              Family const& family, Sense const& sense, CurveAttributes const& attributes,
                              Projection const& projection, SwapStates const& swapStates,
                              WaveCurveDisplayChoice const& displayChoice, Interval const& interval,
                              bool const& discard, PointwiseCriteria criteria)
    : Base(law, WaveCurveType::Shock, currentComponent, refState, family, sense, attributes, projection, discard,
           std::move(criteria), 25),
      factory_(factory),
      scales_(scales),
      swapStates_(swapStates),
      displayChoice_(displayChoice),
      interval_(interval) {}

std::string const& ShockSegment<2>::name() const {
  static std::string const name = "Shock Segment";
  return name;
}

// Each call gives a new, empty component with the segment's actual values and parent; its points
// are filled in afterwards.
std::shared_ptr<ShockComponent<2>> ShockSegment<2>::make_component() {
  return std::make_shared<ShockComponent<2>>(actual_refState_, actual_family_, actual_sense_, actualParent_);
}

void ShockSegment<2>::make() {
  WaveCurveSegment<2>::make();
  // The typed list and the base's list hold the same components, so both are emptied together,
  // before any early return.
  componentPtrList_.clear();
  clearComponents();
  rhCurve_.clear();
  forgetPictures();

  // A product of another kind turns the pointer null, so the shock curve of an earlier make is
  // given up too.
  shockCurve_ = std::dynamic_pointer_cast<ShockCurve<2>>(factory_.create("Shock Curve"));
  if (!shockCurve_) {
    ErrorLines::warning("ShockSegment<N>::make(): the result \"Shock Curve\" is not a shock curve; "
                        "the segment stays empty\n");
    return;
  }
  shockCurve_->make();
  // The callback with which the split hands the points of a piece to its component; make_from
  // throws if that component has no parent.
  Fill const fill = [](ShockComponent<2>& component, Line const& points) { component.make_from(points); };
  for (Line const& polyline : shockCurve_->curve())
    for (auto const& component : split_from(polyline, fill)) {
      // One pointer goes into both lists, in curve order, so a change to the component shows in
      // either.
      componentPtrList_.push_back(component);
      appendComponent(component);
    }
  // With no components the drawn curves stay empty, as cleared above.
  if (componentPtrList_.empty()) return;
  // One curve for each component, so the picture is divided where admissibility divides the
  // polylines.
  for (auto const& c : componentPtrList_) rhCurve_.push_back(c->shockPoints());
  forgetPictures();

  if (Debug::debugging(WaveCurveChannels::shockSegment)) {
    std::ostringstream os;
    os << "ShockSegment<N>::make():\n";
    for (auto const& c : componentPtrList_) {
      auto const& curve = *c->shockInterpCurvePtr();
      // The size is tested because speed() reads with at(), which throws on an empty curve; 0 is
      // printed instead.
      os << c->family() << ' ' << c->sense() << ' ' << curve.viscSignsType() << ' ' << c->waveCurveType() << '\n'
         << "start: " << c->start() << ' ' << (curve.size() ? curve.speed(0) : 0.0) << ' ' << c->startType() << '\n'
         << "end: " << c->end() << ' ' << (curve.size() ? curve.speed(curve.size() - 1) : 0.0) << ' '
         << c->endType() << '\n'
         << "admissibility; " << c->admissibility() << '\n';
    }
    std::cerr << os.str();
  }
}

void ShockSegment<2>::store(bool keep) {
  WaveCurveSegment<2>::store(keep);
  // The stored copy shares the components and the shock curve by pointer; a later make fills the
  // lists with new components.
  if (keep) storeCopy("Shock Segment at point: ", std::make_shared<ShockSegment<2>>(*this), nlohmann::json(*this));
}

plenar::GeomObj ShockSegment<2>::generalGeomObj(plenar::Space const& space) const {
  return curvesGeomObj(space);
}

void ShockSegment<2>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const& attributes,
                            plenar::Polyline& polyline) const {
  // The shock points are not looked at, so every curve of the segment is dashed.
  dressWith(plenar::Graphics::Dashed, attributes, polyline);
}

void ShockSegment<2>::insert(std::ostream& os) const { insertRecord(os, true); }

void ShockSegment<2>::extract(std::istream& is) {
  // Passed as a function, so a component takes the actual values in force when the reading asks
  // for it.
  extractCountedRecord(is, [this] { return make_component(); }, componentPtrList_);
}
