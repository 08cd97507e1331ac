/*
 * Holds what the wave kinds have in common. make copies the live settings and the current
 * component into the actual_ members; the text form, the picture, the line colour and the key of a
 * stored copy read that snapshot, so a later change of a setting does not reach them until the
 * next make. Reading a record goes the other way: extractBase parses the same layout that insert
 * writes and ends in the setActual that takes an identity string. A segment read back therefore
 * knows its parent's ID but has no parent pointer.
 */
#include "riemann/wavecurve/WaveCurveSegment.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "plenar/Attribute.h"
#include "results/JSONTable.h"
#include "results/Table.h"
#include "settings/EnumIO.h"
#include "riemann/wavecurve/FundamentalCurve.h"

#include "results/CurrentStateSpeed.h"
#include "loci/SignFamilies.h"

// Apart from the criteria and the type, the arguments are kept as references, so the caller's
// objects must outlive the segment. control_ is wired to this object's own actual_ members, not to
// the live settings passed in.
WaveCurveSegment<2>::WaveCurveSegment(ConsLaw<2> const& law, WaveCurveType type, ComponentPtr const& currentComponent,
                                      DVec const& refState, Family const& family, Sense const& sense,
                                      CurveAttributes const& attributes, Projection const& projection,
                                      Criteria criteria)
    : RanHugPlotter<2, ClassShockPoint<2>>(law),
      law_(law),
      currentComponent_(currentComponent),
      refState_(refState),
      family_(family),
      sense_(sense),
      segmentType_(type),
      postProcessCriteria_(std::move(criteria)),
      control_{actual_family_, actual_sense_, attributes, projection, actual_refState_} {}

WaveCurveSegment<2>::WaveCurveSegment(WaveCurveSegment const& other)
    : WaveCurveSegment(other, other.currentComponent_) {}

// control_ is rebuilt instead of copied, so that its family, sense and reference state are those
// of this object and not of other. The lists copy shared pointers: a change to a component shows
// in both segments.
WaveCurveSegment<2>::WaveCurveSegment(WaveCurveSegment const& other, ComponentPtr const& currentComponent)
    : MultiSpaceResult(other),
      SearchableContainer<WaveCurveComponent<2>>(other),
      RanHugPlotter<2, ClassShockPoint<2>>(other),
      law_(other.law_),
      currentComponent_(currentComponent),
      refState_(other.refState_),
      family_(other.family_),
      sense_(other.sense_),
      actualParent_(other.actualParent_),
      parentID_(other.parentID_),
      actual_refState_(other.actual_refState_),
      actual_family_(other.actual_family_),
      actual_sense_(other.actual_sense_),
      waveCurveComponentPtrList_(other.waveCurveComponentPtrList_),
      componentIdMap_(other.componentIdMap_),
      segmentType_(other.segmentType_),
      postProcessCriteria_(other.postProcessCriteria_),
      control_{actual_family_, actual_sense_, other.control_.curveAttributes, other.control_.projection,
               actual_refState_} {}

std::string const& WaveCurveSegment<2>::name() const {
  static std::string const name = "WaveCurve Segment";
  return name;
}

void WaveCurveSegment<2>::setActual(DVec const& refState, Family family, Sense sense, ComponentPtr parent) {
  actual_refState_ = refState;
  actual_family_ = family;
  actual_sense_ = sense;
  // The identity must be taken before the next line moves parent away, since a moved-from shared
  // pointer is null.
  parentID_ = toString(parent);
  actualParent_ = std::move(parent);
}

void WaveCurveSegment<2>::setActual(DVec const& refState, Family family, Sense sense, std::string parentID) {
  actual_refState_ = refState;
  actual_family_ = family;
  actual_sense_ = sense;
  // A parent left from an earlier make would contradict the new identity.
  actualParent_.reset();
  parentID_ = std::move(parentID);
}

void WaveCurveSegment<2>::make() { setActual(refState_, family_, sense_, currentComponent_); }

bool WaveCurveSegment<2>::isRefStateHyperbolic() {
  // The qualified call takes just the snapshot, even where a derived kind overrides make to
  // compute its wave.
  WaveCurveSegment<2>::make();
  return isHyperbolic(law_, actual_refState_);
}

void WaveCurveSegment<2>::store(bool) {
  if (waveCurveComponentPtrList_.empty()) return;
  ComponentPtr const& first = waveCurveComponentPtrList_.front();
  // Without a first curve, or with an empty one, the current state and speed keep their values.
  if (!first->curvePtr() || first->curvePtr()->size() == 0) return;
  auto const point = first->curvePtr()->interpolant(0);
  CurrentStateSpeed<2>::setState(point->state(), "WaveCurveSegment::store");
  CurrentStateSpeed<2>::setSpeed(point->speed(), "WaveCurveSegment::store");
}

// Starts from a list holding the component alone and feeds each criterion the pieces the one
// before it left. If the first criterion splits the component in two, the second is called twice.
// A piece for which a criterion returns an empty list disappears; with no enabled criterion the
// component itself comes back.
WaveCurveSegment<2>::ComponentPtrList WaveCurveSegment<2>::applyPostProcessAdmissibilityCriterion(
    ComponentPtr const& component) const {
  ComponentPtrList result{component};
  for (CriterionPtr const& criterion : postProcessCriteria_) {
    if (!criterion || !criterion->enabled()) continue;
    ComponentPtrList next;
    for (ComponentPtr const& piece : result)
      next.splice(next.end(), criterion->applyPostProcessAdmissibilityCriterion(piece));
    result = std::move(next);
  }
  return result;
}

void WaveCurveSegment<2>::clearComponents() {
  components_.clear();
  waveCurveComponentPtrList_.clear();
}

void WaveCurveSegment<2>::appendComponent(ComponentPtr const& component) {
  components_.push_back(component);
  waveCurveComponentPtrList_.push_back(component);
}

void WaveCurveSegment<2>::storeCopy(std::string const& label, std::shared_ptr<GeomRepresentable> copy,
                                    nlohmann::json json) const {
  // The printed reference state is part of the key, so segments with the same label and the same
  // printed state share one. Both tables get the same key, which ties the copy to its JSON form.
  std::ostringstream key;
  key << label << actual_refState_;
  Table<GeomRepresentable>::store(key.str(), std::move(copy));
  JSONTable::store(key.str(), std::move(json));
}

plenar::GeomObj WaveCurveSegment<2>::curvesGeomObj(plenar::Space const& space) const {
  return generalGeomObj_for_ClassShockPoint(space, control_);
}

void WaveCurveSegment<2>::dressWith(plenar::Graphics::LineStyle style, CurveAttributes const& attributes,
                                    plenar::Polyline& polyline) const {
  if (attributes.test(CurveAttributes::Color)) polyline.color() = FundamentalCurve<2>::familyToColor(actual_family_);
  // An attribute is added in both cases; the switch only selects which style it carries.
  polyline.attributes().push_back(
      plenar::Attribute(attributes.test(CurveAttributes::Line) ? style : plenar::Graphics::SquareDots));
}

void WaveCurveSegment<2>::insert(std::ostream& os) const {
  // The base name is written even for a derived kind, because extractBase expects exactly this
  // text. An empty parent ID is written as "0": reading a string skips white space, so an empty
  // field would make the reader take the next word as the parent.
  os << WaveCurveSegment<2>::name() << "\nSegmentType: " << segmentType_ << "\nRefState\tFamily\tSense\tParentID\n"
     << actual_refState_ << '\t' << actual_family_ << '\t' << actual_sense_ << '\t'
     << (parentID_.empty() ? std::string("0") : parentID_) << '\n';
}

// The order of lines must stay in step with extractBase and extractComponents. A record meant for
// extractCountedRecord needs counted set, as that reader expects the count line before the
// components.
void WaveCurveSegment<2>::insertRecord(std::ostream& os, bool counted) const {
  os << search_string() << '\n';
  WaveCurveSegment<2>::insert(os);
  if (counted) os << "ComponentPtrList::size(): " << waveCurveComponentPtrList_.size() << '\n';
  for (ComponentPtr const& c : waveCurveComponentPtrList_) {
    os << "ComponentPtrID: " << toString(c) << '\n';
    c->insert(os);
  }
}

void WaveCurveSegment<2>::extractBase(std::istream& is) {
  // Everything is read into locals first, so a record that breaks off halfway leaves the segment
  // unchanged. The failed stream is how the caller learns of it.
  WaveCurveType type = WaveCurveType::Unrecognized;
  DVec state{0.0};
  Family family = Family::Unrecognized;
  Sense sense = Sense::Unrecognized;
  std::string parent;
  is >> expect(search_string() + "\n") >> expect(WaveCurveSegment<2>::name() + "\n") >> expect("SegmentType: ") >>
      type >> expect("\n") >> expect("RefState\tFamily\tSense\tParentID\n") >> state >> family >> sense >> parent >>
      expect("\n");
  if (!is) return;
  segmentType_ = type;
  setActual(state, family, sense, std::move(parent));
}
