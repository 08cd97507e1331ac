#pragma once
// One kind of wave of a wave curve, made as a result of its own: from the
// reference state, family and sense of the shared settings and from the
// component it continues (its parent, the shared current component at the
// time of make), it computes its wave and cuts it into typed components.
// The kinds (reference state, rarefaction, shock, composite) fill the
// component list; this base keeps the snapshot of the values the segment
// was made with, the two equal component lists (the searchable one and
// waveCurveComponentPtrList()) and the post-process admissibility
// criteria, which the wave curve applies to every component once the curve
// is complete.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "helia/expect.h"

#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"
#include "plot/RanHugPlotter.h"
#include "results/MultiSpaceResult.h"
#include "results/PlotControl.h"
#include "riemann/wavecurve/WaveCurveAdmissibilityCriterion.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "search/SearchableContainer.h"
#include "settings/FlagSets.h"

template <std::size_t N>
class WaveCurveSegment;

template <>
class WaveCurveSegment<2> : public MultiSpaceResult,
                            public SearchableContainer<WaveCurveComponent<2>>,
                            public RanHugPlotter<2, ClassShockPoint<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using ComponentPtr = std::shared_ptr<WaveCurveComponent<2>>;
  using ComponentPtrList = std::list<ComponentPtr>;
  using CriterionPtr = std::shared_ptr<WaveCurveAdmissibilityCriterion<2>>;
  using Criteria = std::list<CriterionPtr>;

  // All references but the criteria list, which is copied.
  WaveCurveSegment(ConsLaw<2> const& law, WaveCurveType type, ComponentPtr const& currentComponent,
                   DVec const& refState, Family const& family, Sense const& sense, CurveAttributes const& attributes,
                   Projection const& projection, Criteria criteria);
  // Member-wise; the copy shares the components and reads its own snapshot.
  WaveCurveSegment(WaveCurveSegment const& other);
  WaveCurveSegment& operator=(WaveCurveSegment const&) = delete;
  ~WaveCurveSegment() override = default;

  // The snapshot of the settings and the current component; nothing else.
  void make() override;
  // The current state and speed become those of the first point of the
  // first component (when there is one); the flag is the kinds' business.
  void store(bool keep) override;
  std::string const& name() const override;
  // The base part of the text form: the base name, "SegmentType: ", the
  // header line and the snapshot with the parent's identity.
  void insert(std::ostream& os) const override;

  void setActual(DVec const& refState, Family family, Sense sense, ComponentPtr parent);
  // The same with a parent known only by its identity (a segment read from
  // a file); the parent pointer becomes empty.
  void setActual(DVec const& refState, Family family, Sense sense, std::string parentID);
  // The snapshot (make), then whether the speeds at its state are real.
  bool isRefStateHyperbolic();

  // The component, replaced in turn by what every enabled post-process
  // criterion makes of each piece.
  ComponentPtrList applyPostProcessAdmissibilityCriterion(ComponentPtr const& component) const;

  ComponentPtrList const& waveCurveComponentPtrList() const { return waveCurveComponentPtrList_; }
  WaveCurveType segmentType() const { return segmentType_; }
  DVec const& actualRefState() const { return actual_refState_; }
  Family actualFamily() const { return actual_family_; }
  Sense actualSense() const { return actual_sense_; }
  ComponentPtr const& actualParent() const { return actualParent_; }
  std::string const& parentID() const { return parentID_; }
  Criteria const& postProcessCriteria() const { return postProcessCriteria_; }
  // The identity each component read from a file had when it was written.
  std::map<std::string, ComponentPtr> const& componentIdMap() const { return componentIdMap_; }
  PlotControl<2> const& plotControl() const { return control_; }

protected:
  // A copy that continues the component named by another slot (a kind that
  // owns its slot gives its own).
  WaveCurveSegment(WaveCurveSegment const& other, ComponentPtr const& currentComponent);
  // A shared copy of the segment and its JSON form stored under label + the
  // reference state.
  void storeCopy(std::string const& label, std::shared_ptr<GeomRepresentable> copy, nlohmann::json json) const;
  // The plotter's picture of the segment's Rankine-Hugoniot polylines.
  plenar::GeomObj curvesGeomObj(plenar::Space const& space) const;
  // The family's colour under the Color switch, then the kind's line style
  // under the Line switch (square dots without it).
  void dressWith(plenar::Graphics::LineStyle style, CurveAttributes const& attributes,
                 plenar::Polyline& polyline) const;
  // The kind's text form: its search string line, the base part, then (with
  // counted) the count line and per component its identity line and record.
  void insertRecord(std::ostream& os, bool counted) const;
  // Reads the search string line and the base part; takes them over only
  // when both were read (the stream tells).
  void extractBase(std::istream& is);
  // Reads n identity lines and component records made by `make`, one after
  // the other, stopping at the first that fails; only a whole read replaces
  // the kind's own list, both component lists, the identity map (the first
  // of a repeated identity stays) and the picture, which is drawn from the
  // components' points.
  template <class C, class Make>
  void extractComponents(std::istream& is, std::size_t n, Make const& make, std::list<std::shared_ptr<C>>& own);
  // The whole record of a kind that writes its component count.
  template <class C, class Make>
  void extractCountedRecord(std::istream& is, Make const& make, std::list<std::shared_ptr<C>>& own) {
    extractBase(is);
    std::size_t n = 0;
    is >> expect("ComponentPtrList::size(): ") >> n >> expect("\n");
    extractComponents(is, n, make, own);
  }

  // Both lists together.
  void clearComponents();
  void appendComponent(ComponentPtr const& component);

  ConsLaw<2> const& law_;
  ComponentPtr const& currentComponent_;
  DVec const& refState_;
  Family const& family_;
  Sense const& sense_;
  ComponentPtr actualParent_;
  std::string parentID_ = "0x0";
  DVec actual_refState_{0.0};
  Family actual_family_ = Family::Unrecognized;
  Sense actual_sense_ = Sense::Unrecognized;
  ComponentPtrList waveCurveComponentPtrList_;
  std::map<std::string, ComponentPtr> componentIdMap_;
  WaveCurveType segmentType_;
  Criteria postProcessCriteria_;
  PlotControl<2> control_;
};

template <class C, class Make>
void WaveCurveSegment<2>::extractComponents(std::istream& is, std::size_t n, Make const& make,
                                            std::list<std::shared_ptr<C>>& own) {
  std::vector<std::pair<std::string, std::shared_ptr<C>>> read;
  for (std::size_t i = 0; i < n && is; ++i) {
    std::string id;
    is >> expect("ComponentPtrID: ") >> id >> expect("\n");
    if (!is) break;
    std::shared_ptr<C> component = make();
    component->extract(is);
    if (is) read.emplace_back(std::move(id), std::move(component));
  }
  if (!is) return;
  own.clear();
  clearComponents();
  componentIdMap_.clear();
  rhCurve_.clear();
  for (auto const& [id, component] : read) {
    own.push_back(component);
    appendComponent(component);
    componentIdMap_.emplace(id, component);
    rhCurve_.push_back(component->shockPoints());
  }
  forgetPictures();
}
