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
  PlotControl<2> const& plotControl() const { return control_; }

protected:
  // A copy that continues the component named by another slot (a kind that
  // owns its slot gives its own).
  WaveCurveSegment(WaveCurveSegment const& other, ComponentPtr const& currentComponent);
  // A shared copy of the segment stored under label + the reference state.
  void storeCopy(std::string const& label, std::shared_ptr<GeomRepresentable> copy) const;
  // The plotter's picture of the segment's Rankine-Hugoniot polylines.
  plenar::GeomObj curvesGeomObj(plenar::Space const& space) const;
  // The family's colour under the Color switch, then the kind's line style
  // under the Line switch (square dots without it).
  void dressWith(plenar::Graphics::LineStyle style, CurveAttributes const& attributes,
                 plenar::Polyline& polyline) const;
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
