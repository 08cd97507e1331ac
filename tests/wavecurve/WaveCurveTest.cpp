// The wave curve's assembly from segments, on segments that the result
// factory makes from scripts (so every kind and end type of a component can
// be set): the successor rule and the branch types, the shared reference
// state, base curve and current component that a new segment reads, the
// 20-segment limit, the links of popping composites (within 0.002 and not
// at 0.002), branches, step mode, a curve with its own family and sense,
// a reference state outside the boundary and the Matlab data; then a
// curve of the real segments on Burgers equations, whose waves are known;
// the closest point on a curve of components.
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListCurve.h"

#include "CurvesFixtures.h"
#include "helia/IO.h"
#include "helia/Subscriber.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockSegment.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"
#include "riemann/wavecurve/WaveCurveJson.h"
#include "results/CurrentStateSpeed.h"
#include "results/Table.h"
#include "settings/Notifier.h"

using namespace curves_test;
using hugoniot_test::AnalyticLaw;
using hugoniot_test::captureStderr;

namespace {

using A = WaveCurveComponentAdmissibility;
using E = WaveCurveEndType;
using T = WaveCurveType;
using ComponentPtr = std::shared_ptr<WaveCurveComponent<2>>;
using Components = std::list<ComponentPtr>;

Domain<2> const curveSquare(vec(-1, -1), vec(1, 1), Shape::Rectangular);

using listcurve::ListCurve;

class ListComponent : public WaveCurveComponent<2> {
public:
  ListComponent(WaveCurveType type, ComponentPtr parent, std::vector<V2> const& states, E start, E end,
                A admissibility = A::Admissible)
      : WaveCurveComponent<2>(type, Family::Slow, Sense::Forward, std::move(parent)) {
    std::vector<double> speeds;
    for (std::size_t i = 0; i < states.size(); ++i) speeds.push_back(0.1 * double(i + 1));
    setCurve(std::make_shared<ListCurve>(type, states, speeds));
    setStart(states.front());
    setEnd(states.back());
    setStartType(start);
    setEndType(end);
    setAdmissibility(admissibility);
  }
};

ComponentPtr component(WaveCurveType type, ComponentPtr parent, std::vector<V2> const& states, E start, E end,
                       A admissibility = A::Admissible) {
  return std::make_shared<ListComponent>(type, std::move(parent), states, start, end, admissibility);
}

// What a segment saw when it was made.
struct Seen {
  T type;
  V2 refState;
  ComponentPtr parent;
  std::vector<V2> baseCurve;
};

// The components a segment of one kind makes from its parent and the
// shared reference state.
using Script = std::function<Components(ComponentPtr const& parent, V2 const& refState)>;

// Post-processing that counts its calls and keeps the component.
class CountingCriterion : public WaveCurveAdmissibilityCriterion<2> {
public:
  explicit CountingCriterion(AdmissCriteriaEnabled const& flags)
      : WaveCurveAdmissibilityCriterion<2>("Counting", EnablingBit{flags, AdmissCriteriaEnabled::ViscousProfile}) {}
  ComponentPtrList applyPostProcessAdmissibilityCriterion(ComponentPtr const& component) const override {
    ++calls;
    return {component};
  }
  mutable int calls = 0;
};

class ScriptedSegment : public WaveCurveSegment<2> {
public:
  ScriptedSegment(ConsLaw<2> const& law, WaveCurveType const& type, ComponentPtr const& current, V2 const& refState,
                  Family const& family, Sense const& sense, CurveAttributes const& attributes,
                  Projection const& projection, Criteria const& criteria, Script const& script,
                  ::Curve<2> const& baseCurve, std::vector<Seen>& seen)
      : WaveCurveSegment<2>(law, type, current, refState, family, sense, attributes, projection, criteria),
        script_(script),
        baseCurve_(baseCurve),
        seen_(seen) {}
  void make() override {
    WaveCurveSegment<2>::make();
    clearComponents();
    seen_.push_back({segmentType(), actual_refState_, actualParent_, baseCurve_.vCurve_});
    if (script_)
      for (ComponentPtr const& c : script_(actualParent_, actual_refState_)) appendComponent(c);
  }

private:
  Script const& script_;
  ::Curve<2> const& baseCurve_;
  std::vector<Seen>& seen_;
};

// Settings a run's curves share, the factory with the real reference-state
// segment and the three scripted kinds, and a wave curve following the
// shared family and sense.
struct CurveFixture {
  explicit CurveFixture(Domain<2> const& domain = curveSquare)
      : setup(law, Grid<2>(domain, VecMat::makeVector(9ul, 9ul), VecMat::makeVector(0ul, 0ul))),
        boundary(domain),
        curve(factory, refState, baseCurve, family, sense, setup.projection, current, branchType, discard) {
    criteria.push_back(counting);
    factory.enroll<RefStateSegment<2>>("RefState Segment", law, setup.scales, boundary, setup.interval, refState,
                                       family, sense, setup.attributes, setup.projection);
    factory.enroll<ScriptedSegment>("Rarefaction Segment", law, rarefactionType, current, refState, family, sense,
                                    setup.attributes, setup.projection, criteria, rarefaction, baseCurve, seen);
    factory.enroll<ScriptedSegment>("Shock Segment", law, shockType, current, refState, family, sense,
                                    setup.attributes, setup.projection, criteria, shock, baseCurve, seen);
    factory.enroll<ScriptedSegment>("Composite Segment", law, compositeType, current, refState, family, sense,
                                    setup.attributes, setup.projection, criteria, composite, baseCurve, seen);
  }

  std::vector<T> segmentTypes() const {
    std::vector<T> types;
    for (auto const& s : curve.waveCurveSegmentPtrList()) types.push_back(s->segmentType());
    return types;
  }

  AnalyticLaw law;
  hugoniot_test::LocusSetup setup;
  Boundary<2> boundary;
  FactoryShared<Result, UnrecognizedResult> factory;
  V2 refState = vec(0.2, 0.3);
  ::Curve<2> baseCurve;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ComponentPtr current;
  WaveCurveBranchType branchType = WaveCurveBranchType::Both;
  bool discard = true;
  AdmissCriteriaEnabled flags = AdmissCriteriaEnabled(1);
  std::shared_ptr<CountingCriterion> counting = std::make_shared<CountingCriterion>(flags);
  WaveCurveSegment<2>::Criteria criteria;
  T rarefactionType = T::Rarefaction;
  T shockType = T::Shock;
  T compositeType = T::Composite;
  Script rarefaction, shock, composite;
  std::vector<Seen> seen;
  WaveCurve<2> curve;
};

// The usual scripts: a rarefaction along the first axis ending at the
// boundary, the composite after it starting at its inflection end, and a
// shock from the reference state down the second axis.
void usualScripts(CurveFixture& f) {
  f.rarefaction = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Rarefaction, parent, {U, U + vec(0.1, 0), U + vec(0.2, 0)}, E::RefState,
                                E::Boundary)};
  };
  f.composite = [](ComponentPtr const& parent, V2 const&) {
    return Components{component(T::Composite, parent, {parent->end(), parent->end() + vec(0, 0.1)}, E::Inflection,
                                E::Boundary)};
  };
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, U - vec(0, 0.1), U - vec(0, 0.2), U - vec(0, 0.3)},
                                E::RefState, E::Boundary)};
  };
}

// Standard input redirected, so that the step-mode pause goes on at once.
class NoConsole {
public:
  NoConsole() { IO::redirect_input(input_); }
  ~NoConsole() { IO::restore_input(); }

private:
  std::istringstream input_;
};

class Counter : public Subscriber {
public:
  void receive(Publisher&) override { ++count; }
  int count = 0;
};

}  // namespace

TEST(WaveCurve, BranchTypesChooseTheSegmentsAfterTheReferenceState) {
  struct Case {
    WaveCurveBranchType branchType;
    std::vector<T> segments;
  };
  for (Case const& c : {Case{WaveCurveBranchType::Both, {T::RefState, T::Rarefaction, T::Shock, T::Composite}},
                        Case{WaveCurveBranchType::Rarefaction, {T::RefState, T::Rarefaction, T::Composite}},
                        Case{WaveCurveBranchType::Shock, {T::RefState, T::Shock}}}) {
    CurveFixture f;
    usualScripts(f);
    f.branchType = c.branchType;
    f.curve.make();
    EXPECT_EQ(f.segmentTypes(), c.segments);
    EXPECT_TRUE(f.curve.waveCurveSuccessionQueue().empty());
    // Every component of every segment is searchable, each once.
    std::size_t count = 0;
    for (auto const& s : f.curve.waveCurveSegmentPtrList()) count += s->waveCurveComponentPtrList().size();
    EXPECT_EQ(f.curve.components_.size(), count);
  }
}

TEST(WaveCurve, SegmentsReadTheirParentStateAndBaseCurveAndTheReferenceStateIsPutBack) {
  CurveFixture f;
  usualScripts(f);
  // A shock that ends sonic is continued by a rarefaction from its end.
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, vec(0.2, 0.1)}, E::RefState, E::Sonic)};
  };
  f.curve.make();
  ASSERT_EQ(f.seen.size(), 5u);
  ComponentPtr const refComponent = f.curve.waveCurveSegmentPtrList().front()->waveCurveComponentPtrList().front();
  // Rarefaction from the reference state.
  EXPECT_EQ(f.seen[0].type, T::Rarefaction);
  EXPECT_EQ(f.seen[0].parent, refComponent);
  EXPECT_EQ(f.seen[0].refState, vec(0.2, 0.3));
  // Shock from the reference state.
  EXPECT_EQ(f.seen[1].type, T::Shock);
  EXPECT_EQ(f.seen[1].parent, refComponent);
  EXPECT_EQ(f.seen[1].refState, vec(0.2, 0.3));
  // The composite reads the rarefaction's states from the base curve.
  EXPECT_EQ(f.seen[2].type, T::Composite);
  ASSERT_EQ(f.seen[2].baseCurve.size(), 3u);
  EXPECT_EQ(f.seen[2].baseCurve[2], vec(0.4, 0.3));
  EXPECT_EQ(f.seen[2].parent->waveCurveType(), T::Rarefaction);
  // The rarefaction after the sonic shock starts at the shock's end.
  EXPECT_EQ(f.seen[3].type, T::Rarefaction);
  EXPECT_EQ(f.seen[3].refState, vec(0.2, 0.1));
  EXPECT_EQ(f.seen[3].parent->waveCurveType(), T::Shock);
  // ... whose rarefaction gets a composite in turn.
  EXPECT_EQ(f.seen[4].type, T::Composite);
  EXPECT_EQ(f.refState, vec(0.2, 0.3));
  EXPECT_EQ(f.curve.label(), "UL");
  EXPECT_DOUBLE_EQ(f.curve.refSpeed(), 0.4);  // 2p at the reference state
}

TEST(WaveCurve, TheReferenceStateIsPutBackWhenASegmentThrows) {
  // The rarefaction after a sonic shock starts at the shock's end, and
  // fails there: the shared reference state is the curve's again.
  CurveFixture f;
  usualScripts(f);
  f.branchType = WaveCurveBranchType::Shock;
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, vec(0.2, 0.1)}, E::RefState, E::Sonic)};
  };
  f.rarefaction = [](ComponentPtr const&, V2 const& U) -> Components {
    throw std::runtime_error("no rarefaction from " + std::to_string(U[1]));
  };
  EXPECT_THROW(f.curve.make(), std::runtime_error);
  ASSERT_EQ(f.seen.size(), 2u);
  EXPECT_EQ(f.seen[1].refState, vec(0.2, 0.1));
  EXPECT_EQ(f.refState, vec(0.2, 0.3));
}

// The JSON table keeps a stored wave curve as text written without the JSON
// tree; it must be the tree's compact dump, byte for byte: for the segments
// as made and for points whose numbers and texts take the dump's special
// forms (not finite, signed zero, extreme exponents, escaped and invalid
// texts), an empty polyline and a segment without any.
TEST(WaveCurve, CompactJSONTextEqualsTheDumpOfTheTree) {
  CurveFixture f;
  usualScripts(f);
  f.curve.make();
  auto dump = [&] {
    return nlohmann::json(f.curve).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  EXPECT_EQ(compactJSONText(f.curve).str(), dump());
  auto const& segments = f.curve.waveCurveSegmentPtrList();
  ASSERT_GE(segments.size(), 2u);
  auto& lines = segments.back()->rhCurve();
  lines.clear();
  auto& line = lines.emplace_back();
  double const odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.0,
                        0.0, 1e-300, -1.5e300, 1.0, -1.7976931348623157e308, -4.9406564584124654e-324};
  for (double x : odd) {
    ClassShockPoint<2> p;
    p.coords_ = VecMat::makeVector(x, 0.25, -2.5e-12, 123456789.0);
    p.shockSpeed_ = x;
    p.signs_ = "+-0+";
    p.viscSignsType_ = ViscSignsType::Slow_RefState;
    line.push_back(p);
  }
  line.front().signs_ = "a\"b\\c\n";
  line.back().signs_ = "\xff\xfe";
  lines.emplace_back();  // an empty polyline
  segments.front()->rhCurve().clear();
  EXPECT_EQ(compactJSONText(f.curve).str(), dump());
}

TEST(WaveCurve, UnrecognizedEndTypesWarnAndGetNoSuccessor) {
  for (E end : {E::Inflection, E::Coincidence, E::Unrecognized}) {
    CurveFixture f;
    usualScripts(f);
    f.branchType = WaveCurveBranchType::Shock;
    f.shock = [end](ComponentPtr const& parent, V2 const& U) {
      return Components{component(T::Shock, parent, {U, U - vec(0, 0.1)}, E::RefState, end)};
    };
    std::string const err = captureStderr([&] { f.curve.make(); });
    std::ostringstream expected;
    expected << "WARNING: WaveCurve<N>::make(): unrecognized wave curve end type: " << end << '\n';
    EXPECT_NE(err.find(expected.str()), std::string::npos) << err;
    EXPECT_EQ(f.segmentTypes(), (std::vector<T>{T::RefState, T::Shock}));
  }
  // The ends that stop a branch stop it quietly.
  for (E end : {E::Boundary, E::BoundaryExtension, E::SonicOpposite, E::Stop, E::Hysteresis,
                E::CoincidenceExtension, E::PopToShock, E::PopToComposite, E::AdmissibilityBoundary}) {
    CurveFixture f;
    usualScripts(f);
    f.branchType = WaveCurveBranchType::Shock;
    f.shock = [end](ComponentPtr const& parent, V2 const& U) {
      return Components{component(T::Shock, parent, {U, U - vec(0, 0.1)}, E::RefState, end)};
    };
    EXPECT_EQ(captureStderr([&] { f.curve.make(); }), "");
    EXPECT_EQ(f.segmentTypes(), (std::vector<T>{T::RefState, T::Shock}));
  }
}

TEST(WaveCurve, AShockReturningToTheReferenceStateEndsItsBranch) {
  // A shock locus that leaves the reference state and comes back to it
  // ends with type RefState; the waves from there are those already made,
  // so it has no successor, and no segment is made twice.
  CurveFixture f;
  usualScripts(f);
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, U - vec(0, 0.01), U}, E::RefState, E::RefState)};
  };
  std::string const err = captureStderr([&] { f.curve.make(); });
  EXPECT_EQ(err, "");
  EXPECT_EQ(f.segmentTypes(), (std::vector<T>{T::RefState, T::Rarefaction, T::Shock, T::Composite}));
  EXPECT_TRUE(f.curve.waveCurveSuccessionQueue().empty());
}

TEST(WaveCurve, TheTwentyFirstSegmentIsNeverMade) {
  // Shock ends sonic, rarefaction, composite ends sonic, rarefaction, ...
  // without end: the loop stops at 20 segments with the message.
  CurveFixture f;
  f.branchType = WaveCurveBranchType::Shock;
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, U - vec(0, 0.01)}, E::RefState, E::Sonic)};
  };
  f.rarefaction = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Rarefaction, parent, {U, U + vec(0.01, 0)}, E::Sonic, E::Inflection)};
  };
  f.composite = [](ComponentPtr const& parent, V2 const&) {
    return Components{component(T::Composite, parent, {parent->end(), parent->end() + vec(0, 0.01)}, E::Inflection,
                                E::Sonic)};
  };
  std::string const err = captureStderr([&] { f.curve.make(); });
  EXPECT_EQ(f.curve.waveCurveSegmentPtrList().size(), 20u);
  EXPECT_NE(err.find("WaveCurve<N>::make(): maximum number of segments (20) reached when refState = 0.2 0.3\n"),
            std::string::npos)
      << err;
  EXPECT_FALSE(f.curve.waveCurveSuccessionQueue().empty());
  // The chain runs from the reference state through all 19 components.
  ASSERT_EQ(f.curve.branchList().size(), 1u);
  EXPECT_EQ(f.curve.branchList().front().size(), 19u);
  EXPECT_TRUE(isOnLocalBranch(f.curve.branchList().front().back()));
}

TEST(WaveCurve, APoppingCompositeIsLinkedToTheFirstFreeComponentWithinTheCloseness) {
  struct Case {
    E end;
    T wanted;
    double distance;
    bool linked;
  };
  for (Case const& c : {Case{E::PopToShock, T::Shock, 0.0019, true}, Case{E::PopToShock, T::Shock, 0.002, false},
                        Case{E::PopToComposite, T::Composite, 0.0, true},
                        Case{E::PopToComposite, T::Composite, 0.0021, false}}) {
    CurveFixture f;
    usualScripts(f);
    V2 const pop = vec(0.5, 0.5);
    V2 const target = pop + vec(0.6 * c.distance, 0.8 * c.distance);
    f.composite = [&](ComponentPtr const& parent, V2 const&) {
      Components list{component(T::Composite, parent, {parent->end(), pop}, E::Inflection, c.end)};
      // A composite piece of another polyline of the extension, starting
      // at the target (not at an inflection: unlinked until it is popped on).
      if (c.wanted == T::Composite)
        list.push_back(component(T::Composite, parent, {target, target + vec(0, 0.1)}, E::Hysteresis, E::Boundary));
      return list;
    };
    f.shock = [&](ComponentPtr const& parent, V2 const& U) {
      Components list{component(T::Shock, parent, {U, U - vec(0, 0.1)}, E::RefState, E::Boundary)};
      // A shock of another polyline of the locus, starting at the target.
      if (c.wanted == T::Shock)
        list.push_back(component(T::Shock, parent, {target, target + vec(0.1, 0)}, E::RefState, E::Boundary));
      return list;
    };
    f.curve.make();
    ComponentPtr popper, candidate;
    for (ComponentPtr const& x : f.curve.components_) {
      if (x->waveCurveType() == T::Composite && x->endType() == c.end) popper = x;
      if (x->waveCurveType() == c.wanted && x->start() == target) candidate = x;
    }
    ASSERT_TRUE(popper);
    ASSERT_TRUE(candidate);
    if (c.linked) {
      EXPECT_EQ(candidate->predecessor(), popper);
      EXPECT_EQ(popper->successor(), candidate);
      EXPECT_EQ(candidate->startType(), c.end);
      EXPECT_TRUE(isOnLocalBranch(candidate));
    } else {
      EXPECT_FALSE(candidate->predecessor());
      EXPECT_FALSE(popper->successor());
      // A shock away from the reference state without a link is unknown
      // at its start, and a branch of its own.
      if (c.wanted == T::Shock) {
        EXPECT_EQ(candidate->startType(), E::Unrecognized);
      }
      EXPECT_FALSE(isOnLocalBranch(candidate));
    }
    // The branches: the rarefaction with its composite (and the popped-on
    // piece when linked), the shock from the reference state, and the
    // unlinked piece on its own.
    std::size_t const branches = c.linked ? 2u : 3u;
    EXPECT_EQ(f.curve.branchList().size(), branches);
  }
}

TEST(WaveCurve, StepModeTakesThreeEntriesPerMakeAndPostProcessesOnlyAtTheEnd) {
  NoConsole const noConsole;
  CurveFixture f;
  usualScripts(f);
  // The shock ends sonic. Queue: the reference state -> rarefaction and
  // shock; the rarefaction -> composite; the shock -> rarefaction (three
  // entries, five segments); then the composite (boundary), the second
  // rarefaction -> composite, and that composite (boundary).
  f.shock = [](ComponentPtr const& parent, V2 const& U) {
    return Components{component(T::Shock, parent, {U, vec(0.2, 0.1)}, E::RefState, E::Sonic)};
  };
  f.curve.stepCount() = 3;
  f.curve.make();
  EXPECT_EQ(f.curve.waveCurveSegmentPtrList().size(), 5u);
  EXPECT_EQ(f.curve.waveCurveSuccessionQueue().size(), 2u);
  EXPECT_EQ(f.counting->calls, 0);
  f.curve.make();
  EXPECT_EQ(f.curve.waveCurveSegmentPtrList().size(), 6u);
  EXPECT_TRUE(f.curve.waveCurveSuccessionQueue().empty());
  EXPECT_EQ(f.counting->calls, 5);  // every scripted component, once
  ASSERT_EQ(f.curve.branchList().size(), 2u);
  // A complete curve starts afresh.
  f.curve.make();
  EXPECT_EQ(f.curve.waveCurveSegmentPtrList().size(), 5u);
  EXPECT_EQ(f.counting->calls, 5);
}

TEST(WaveCurve, AFixedFastBackwardCurvePushesItsFamilyAndSenseWithNotificationAndIsUR) {
  CurveFixture f;
  usualScripts(f);
  Notifier<Family> familyNotifier(f.family, "");
  Notifier<Sense> senseNotifier(f.sense, "");
  Counter familyCount, senseCount;
  familyCount.subscribe(familyNotifier);
  senseCount.subscribe(senseNotifier);
  Family const rightFamily = Family::Fast;
  WaveCurve<2> right(f.factory, f.refState, f.baseCurve, f.family, f.sense, f.setup.projection, f.current,
                     f.branchType, rightFamily, familyNotifier, Sense::Backward, senseNotifier, f.discard);
  EXPECT_TRUE(right.fixedFamilySense());
  right.make();
  EXPECT_EQ(f.family, Family::Fast);
  EXPECT_EQ(f.sense, Sense::Backward);
  EXPECT_EQ(familyCount.count, 1);
  EXPECT_EQ(senseCount.count, 1);
  EXPECT_EQ(right.actualFamily(), Family::Fast);
  EXPECT_EQ(right.actualSense(), Sense::Backward);
  EXPECT_EQ(right.label(), "UR");
  EXPECT_DOUBLE_EQ(right.refSpeed(), 1.0);  // 2q at the reference state
  // The labels of the other family and sense pairs.
  struct Case {
    Family family;
    Sense sense;
    char const* label;
  };
  for (Case const& c : {Case{Family::Slow, Sense::Forward, "UL"}, Case{Family::Fast, Sense::Forward, "UMR"},
                        Case{Family::Slow, Sense::Backward, "UML"}, Case{Family::Fast, Sense::Backward, "UR"}}) {
    f.family = c.family;
    f.sense = c.sense;
    f.curve.make();
    EXPECT_EQ(f.curve.label(), c.label);
  }
}

// Nothing is found there, and the line says so.
TEST(WaveCurve, AReferenceStateOutsideTheBoundaryGivesNoSegmentAndSaysSo) {
  CurveFixture f;
  usualScripts(f);
  f.refState = vec(2, 2);
  EXPECT_EQ(captureStderr([&] { f.curve.make(); }),
            "WARNING: WaveCurve<N>::make(): refState 2 2 lies outside the domain\nNo wave curve starts there\n");
  EXPECT_TRUE(f.curve.waveCurveSegmentPtrList().empty());
  EXPECT_TRUE(f.curve.components_.empty());
  EXPECT_TRUE(f.curve.branchList().empty());
  EXPECT_TRUE(f.seen.empty());
}

TEST(WaveCurve, PostProcessingDiscardsInadmissibleComponentsOnlyWithTheFlag) {
  for (bool discard : {true, false}) {
    CurveFixture f;
    usualScripts(f);
    f.discard = discard;
    f.shock = [](ComponentPtr const& parent, V2 const& U) {
      return Components{component(T::Shock, parent, {U, U - vec(0, 0.1)}, E::RefState, E::Boundary, A::Inadmissible)};
    };
    f.curve.make();
    bool found = false;
    for (auto const& c : f.curve.components_) found = found || c->admissibility() == A::Inadmissible;
    EXPECT_EQ(found, !discard);
    EXPECT_EQ(f.counting->calls, 3);  // every scripted component
  }
}

TEST(WaveCurve, MatlabDataOfATwoBranchCurve) {
  CurveFixture f;
  usualScripts(f);
  f.curve.make();
  ASSERT_EQ(f.curve.branchList().size(), 2u);
  std::ostringstream os;
  Makeable::outputStyle() = OutputStyle::MatlabData;
  f.curve.insert(os);
  Makeable::outputStyle() = OutputStyle::Internal;
  // Branch 1: rarefaction (3 points) and composite (2); branch 2: shock (4).
  EXPECT_EQ(os.str(),
            "%% WaveCurve Reference point: 0.2 0.3\n"
            "%% Direction: Forward, Family: Slow\n"
            "%% xcoord ycoord speed eigenvalues\n"
            "0 2 2 3 3\n3\n"
            "0 3 5 9\n"
            "0.2 0.3 0.1\n0.3 0.3 0.2\n0.4 0.3 0.3\n"
            "0.4 0.3 0.1\n0.4 0.4 0.2\n"
            "0.2 0.3 0.1\n0.2 0.2 0.2\n0.2 0.1 0.3\n0.2 0 0.4\n");
  // The program form is not available.
  std::ostringstream program;
  Makeable::outputStyle() = OutputStyle::MatlabProgram;
  std::string const err = captureStderr([&] { f.curve.insert(program); });
  Makeable::outputStyle() = OutputStyle::Internal;
  EXPECT_EQ(program.str(), "");
  EXPECT_EQ(err, "WARNING: Saving objects of type WaveCurve is not implemented\n");
}


// Burgers equations in p = u and q = u + v (speeds 2p and 2q): every
// rarefaction and shock state, away from the line p = q where the families
// meet, lies on the line through the reference state (p0, q0) on which one
// invariant is fixed, with speed 2p and p + p0 on the line q = q0, 2q and
// q + q0 on the line p = p0. The components that leave the reference state
// lie on the family's own line (q = q0 for the slow family, since p0 < q0),
// the rarefaction on the side where the speed rises (Forward) or falls
// (Backward), the shock on the other.
TEST(WaveCurve, OnBurgersEquationsTheWavesLieOnTheHalfLinesOfTheFixedInvariant) {
  AnalyticLaw law;
  auto const p = [](V2 const& U) { return U[0]; };
  auto const q = [](V2 const& U) { return U[0] + U[1]; };
  for (Family family : {Family::Slow, Family::Fast})
    for (Sense sense : {Sense::Forward, Sense::Backward}) {
      RealCurveRun run(law, curveSquare);
      run.family = family;
      run.sense = sense;
      // Off the grid's diagonals, which the line q = q0 would follow
      // through the nodes.
      run.refState = vec(0.21, 0.32);
      run.curve.make();
      double const p0 = 0.21, q0 = 0.53;
      bool const slow = family == Family::Slow;
      int const rising = sense == Sense::Forward ? 1 : -1;
      std::size_t rarefactionStates = 0, shockStates = 0, localRarefactions = 0, localShocks = 0;
      for (auto const& c : run.curve.components_) {
        bool const isShock = c->waveCurveType() == T::Shock;
        if (!isShock && c->waveCurveType() != T::Rarefaction) continue;
        bool const local = WaveCurve<2>::closeEnough(c->start(), run.refState);
        (isShock ? localShocks : localRarefactions) += local ? 1 : 0;
        auto const& states = c->curvePtr()->points();
        // Shocks lie on the Hugoniot locus of the reference state, the two
        // lines through it; a rarefaction on a line of one fixed invariant
        // through its start (a sonic shock's end, for one that continues it).
        V2 const& base = isShock ? run.refState : c->start();
        double const tol = isShock ? 5e-3 : 1e-6;
        for (std::size_t i = 0; i < states.size(); ++i) {
          V2 const& U = states[i];
          if (std::abs(p(U) - q(U)) < 0.02 || VecMat::norm(U - base) < 0.05) continue;
          double const speed = c->curvePtr()->interpolant(i)->speed();
          bool const onQ = std::abs(q(U) - q(base)) < tol;
          ASSERT_TRUE(onQ || std::abs(p(U) - p(base)) < tol) << U;
          double const expected = isShock ? (onQ ? p(U) + p0 : q(U) + q0) : 2 * (onQ ? p(U) : q(U));
          EXPECT_NEAR(speed, expected, tol) << U;
          if (local) {
            EXPECT_EQ(onQ, slow) << U;
            double const moved = slow ? p(U) - p0 : q(U) - q0;
            EXPECT_GT((isShock ? -rising : rising) * moved, 0) << U;
          }
          ++(isShock ? shockStates : rarefactionStates);
        }
      }
      EXPECT_EQ(localRarefactions, 1u);
      EXPECT_EQ(localShocks, 1u);
      EXPECT_GT(rarefactionStates, 5u);
      EXPECT_GT(shockStates, 5u);
    }
}

namespace {

// A container of list components for the closest-point search, and the
// search over it with its guess and output point.
struct PickFixture {
  PickFixture() : setup(law, Grid<2>(curveSquare, VecMat::makeVector(9ul, 9ul), VecMat::makeVector(0ul, 0ul))) {}
  void add(std::vector<V2> const& states) {
    container.components_.push_back(component(T::Shock, nullptr, states, E::RefState, E::Boundary));
  }
  AnalyticLaw law;
  hugoniot_test::LocusSetup setup;
  SearchableContainer<WaveCurveComponent<2>> container;
  V2 refPoint = vec(-0.5, -0.5);
  V2 guess{0.0};
  V2 found{0.0};
  WaveCurveClosestPoint<2> search{"Wave Curve", setup.scales, container, refPoint, guess, found};
};

}  // namespace

// The located point and its interpolated state and speed (speeds 0.1, 0.2,
// ... along a component), for guesses beyond the ends, inside a segment,
// and on a one-point component; of two equally near candidates the first.
TEST(WaveCurveClosestPoint, LocatesTheNearestPointWithItsInterpolatedSpeed) {
  struct Case {
    V2 guess;
    std::size_t component, index;
    double parameter;
    V2 state;
    double speed;
  };
  PickFixture f;
  f.add({vec(0, 0), vec(0.4, 0), vec(0.4, 0.4)});
  f.add({vec(0.9, 0.9)});
  f.add({vec(0.4, 0.8), vec(0, 0.8)});
  for (Case const& c : {Case{vec(-0.3, -0.01), 0, 0, 0.0, vec(0, 0), 0.1},
                        Case{vec(0.1, -0.2), 0, 0, 0.25, vec(0.1, 0), 0.125},
                        Case{vec(0.5, 0.3), 0, 1, 0.75, vec(0.4, 0.3), 0.275},
                        Case{vec(0.41, 0.45), 0, 1, 1.0, vec(0.4, 0.4), 0.3},
                        Case{vec(1, 1), 1, 0, 0.0, vec(0.9, 0.9), 0.1},
                        Case{vec(-0.1, 0.85), 2, 0, 1.0, vec(0, 0.8), 0.2},
                        // Equally near the end of the first component and the start of the third.
                        Case{vec(0.4, 0.6), 0, 1, 1.0, vec(0.4, 0.4), 0.3}}) {
    f.guess = c.guess;
    f.search.make();
    ASSERT_TRUE(f.search.interpPointPtr()) << c.guess;
    EXPECT_EQ(f.search.componentPtr(), *std::next(f.container.components_.begin(), long(c.component))) << c.guess;
    EXPECT_EQ(f.search.index(), c.index) << c.guess;
    EXPECT_NEAR(f.search.parameter(), c.parameter, 1e-12) << c.guess;
    EXPECT_NEAR(VecMat::norm(f.found - c.state), 0, 1e-12) << c.guess;
    EXPECT_NEAR(VecMat::norm(f.search.interpPointPtr()->state() - c.state), 0, 1e-12) << c.guess;
    EXPECT_NEAR(f.search.interpPointPtr()->speed(), c.speed, 1e-12) << c.guess;
  }
  // The markers: the found state at its speed, and the reference state.
  ASSERT_EQ(f.search.closestPointMarkers().points().size(), 1u);
  EXPECT_EQ(f.search.refPointMarkers().points().front().coords(), f.refPoint);
  EXPECT_DOUBLE_EQ(f.search.refPointMarkers().points().front().shockSpeed(), 0.3);
  // Stored under its name and the state, made current.
  std::vector<std::string> const keys = [&] {
    std::size_t const before = Table<GeomRepresentable>::tableList().size();
    f.search.store(true);
    std::vector<std::string> added;
    for (auto it = std::next(Table<GeomRepresentable>::tableList().begin(), long(before));
         it != Table<GeomRepresentable>::tableList().end(); ++it)
      added.push_back(it->first);
    return added;
  }();
  EXPECT_EQ(keys, std::vector<std::string>{"Wave Curve Closest Point at point: 0.4 0.4"});
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, vec(0.4, 0.4));
}

TEST(WaveCurveClosestPoint, AnEmptyCurveWarnsKeepsTheGuessAndStoresNothing) {
  PickFixture f;
  f.guess = vec(0.3, 0.2);
  std::string const err = captureStderr([&] { f.search.make(); });
  EXPECT_EQ(err, "WARNING: no closest point was found; wave curve is empty\n");
  EXPECT_FALSE(f.search.interpPointPtr());
  EXPECT_EQ(f.found, f.guess);
  std::size_t const before = Table<GeomRepresentable>::tableList().size();
  f.search.store(true);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().size(), before);
}
