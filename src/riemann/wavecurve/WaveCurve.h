#pragma once
// The wave curve of one family from a reference state: the states that the
// reference state can be joined to by a sequence of waves of that family
// (rarefactions, shocks and composites), with the speed at each state.
//
// It is built as a list of segments, each made by the result factory under
// its name ("RefState Segment", "Rarefaction Segment", "Shock Segment",
// "Composite Segment"): the reference-state segment first, then one segment
// per component taken from a first-in-first-out succession queue, chosen by
// the component's kind and end type:
//
//   rarefaction (any end)       a composite that continues it
//   the reference state         a rarefaction (branch types Both and
//                               Rarefaction), then a shock (Both and Shock)
//   a sonic end                 a rarefaction from the end point
//   boundary, stop, popping and admissibility-boundary ends: nothing
//   inflection, coincidence or unknown ends: nothing, with a warning.
//
// The component a new segment continues reaches it through one shared slot
// (the current component); rarefaction and shock segments start at the
// shared reference state, which the curve moves to the parent's end while
// the segment is made and puts back afterwards (on every exit); a composite
// segment reads the parent rarefaction's states from the shared base curve.
//
// When the curve is complete (at most 20 segments), its components are
// linked into chains (predecessor, successor) and grouped into branches,
// then post-processed by the segments' admissibility criteria; with the
// discard flag inadmissible components are left out of the searchable list.
//
// Step mode (a step count k > 0, the setting "Max Wave Curve Segments"):
// every make takes k components off the queue and continues the previous
// make; the curve is post-processed only once the queue is empty.
//
// A curve with a fixed family and sense writes them into the shared "Family"
// and "Sense" settings, with notification, before it is built.
#include <cstddef>
#include <deque>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>

#include "concept/Curve.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "results/Factory.h"
#include "results/Result.h"
#include "results/UnrecognizedResult.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "riemann/wavecurve/WaveCurveSegment.h"
#include "search/SearchableContainer.h"
#include "settings/LociEnums.h"
#include "settings/Notifier.h"

template <std::size_t N>
class WaveCurve;

template <>
class WaveCurve<2> : public Result, public SearchableContainer<WaveCurveComponent<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using ComponentPtr = std::shared_ptr<WaveCurveComponent<2>>;
  using ComponentList = std::list<ComponentPtr>;
  using SegmentPtr = std::shared_ptr<WaveCurveSegment<2>>;
  using ResultFactory = FactoryShared<Result, UnrecognizedResult>;

  // The most segments a curve holds.
  static constexpr std::size_t maxSegments = 20;
  // Two states closer than this count as one point.
  static constexpr double closeness = 0.002;
  // The discard flag of the curves that the result factory makes.
  static bool const internal_discardInadmissibleComponents_;

  // A curve that follows the shared family and sense.
  WaveCurve(ResultFactory const& factory, DVec& refState, ::Curve<2>& baseCurve, Family& family, Sense& sense,
            Projection const& projection, ComponentPtr& currentComponent, WaveCurveBranchType const& branchType,
            bool const& discard);
  // A curve of its own family and sense, which it pushes into the shared
  // settings (notifying their notifiers) before every make. The family is
  // read at each make, so a later change of the setting it refers to holds.
  WaveCurve(ResultFactory const& factory, DVec& refState, ::Curve<2>& baseCurve, Family& family, Sense& sense,
            Projection const& projection, ComponentPtr& currentComponent, WaveCurveBranchType const& branchType,
            Family const& ownFamily, Notifier<Family>& familyNotifier, Sense ownSense, Notifier<Sense>& senseNotifier,
            bool const& discard);
  // Every field; the references stay shared, the lists share their objects.
  WaveCurve(WaveCurve const& other) = default;
  WaveCurve& operator=(WaveCurve const&) = delete;
  ~WaveCurve() override = default;

  void make() override;
  // The current state becomes the reference state and the current speed
  // its speed; with keep a shared copy is stored under "Wave Curve at
  // point: " and the reference state.
  void store(bool keep) override;
  std::string const& name() const override;
  // The text form: the name, the snapshot, the segment table (type and
  // parent identity), the segment records and the branches as component
  // identities; the Matlab output styles write the Octave form instead.
  void insert(std::ostream& os) const override;
  // Reads a text form into new segments and takes them over only when the
  // whole record was read and its predecessor links hold no cycle; the
  // links are restored from the identities and the branches rebuilt from
  // them (the branch block is not read). Segment lines of a type that names
  // no segment kind get no segment and no record.
  void extract(std::istream& is) override;
  // The Octave data form (the program form is not available: a warning).
  void insertMatlab(std::ostream& os) const override;
  // Every segment's picture in the space.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The steps of make, public for the readers of saved curves.
  void makeInit();
  void addSegment(std::string const& name, ComponentPtr const& parent);
  static bool closeEnough(DVec const& a, DVec const& b);
  void seekPopSuccessor(ComponentPtr const& component);
  void setBranchPointers();
  void makeBranches();
  void branchWork();

  // 0: automatic mode; k > 0: k components per make.
  unsigned long& stepCount() { return stepCount_; }
  unsigned long stepCount() const { return stepCount_; }
  bool fixedFamilySense() const { return fixedFamilySense_; }
  bool refStateHyperbolic() const { return refStateHyperbolic_; }
  DVec const& actualRefState() const { return actual_refState_; }
  Family actualFamily() const { return actual_family_; }
  Sense actualSense() const { return actual_sense_; }
  double refSpeed() const { return refSpeed_; }
  std::string const& label() const { return label_; }
  std::list<SegmentPtr> const& waveCurveSegmentPtrList() const { return waveCurveSegmentPtrList_; }
  std::deque<ComponentPtr> const& waveCurveSuccessionQueue() const { return waveCurveSuccessionQueue_; }
  std::list<ComponentList> const& branchList() const { return branchList_; }

private:
  // The segment of the factory's product of that name (an empty pointer
  // when the factory makes something else; the factory has reported it).
  SegmentPtr createSegment(std::string const& name) const;
  // The successor that the rule gives the component, made through addSegment.
  void continueComponent(ComponentPtr const& component);
  // The searchable list: every component of every segment, in order.
  void collectComponents();
  void postProcess();
  void traceBranches() const;

  ResultFactory const& factory_;
  DVec& refState_;
  ::Curve<2>& baseCurve_;
  Family& family_;
  Sense& sense_;
  Projection const& projection_;
  ComponentPtr& currentComponent_;
  WaveCurveBranchType const& branchType_;
  bool const& discard_;
  bool fixedFamilySense_ = false;
  Family const* ownFamily_ = nullptr;
  Sense ownSense_ = Sense::Unrecognized;
  Notifier<Family>* familyNotifier_ = nullptr;
  Notifier<Sense>* senseNotifier_ = nullptr;
  bool refStateHyperbolic_ = false;
  unsigned long stepCount_ = 0;
  DVec actual_refState_{0.0};
  Family actual_family_ = Family::Unrecognized;
  Sense actual_sense_ = Sense::Unrecognized;
  std::string label_ = "UL";
  std::list<SegmentPtr> waveCurveSegmentPtrList_;
  std::deque<ComponentPtr> waveCurveSuccessionQueue_;
  std::list<ComponentList> branchList_;
  double refSpeed_ = 0.0;
};
