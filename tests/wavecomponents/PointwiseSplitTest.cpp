// The pointwise split of a shock line into admissibility-homogeneous
// components, with a criterion that answers from a table by point: the
// edge cases of one, two and three pieces, the boundary points between
// pieces and the types on the junctions, a short inadmissible shock piece
// next to the reference state that stays so, the discard flag, disabled
// criteria, a test that throws, and the same components on one thread and
// on all.
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "helia/ExceptionText.h"
#include "helia/ParallelLoop.h"
#include "StreamCapture.h"
#include "TestLaw.h"
#include "TestVectors.h"
#include "riemann/wavecurve/PointwiseAdmissibleWaveCurveSegment.h"
#include "riemann/wavecurve/RefStateComponent.h"

namespace {

using A = WaveCurveComponentAdmissibility;
using E = WaveCurveEndType;
using Line = std::list<ClassPoint<2>>;

// Answers for point k (its shock speed) from a table; throws for the
// speeds listed; puts the boundary at the midpoint with the given type.
class TableCriterion : public PointwiseAdmissibilityCriterion<ClassPoint<2>, 2> {
public:
  TableCriterion(AdmissCriteriaEnabled const& flags, std::vector<A> answers, E junction = E::AdmissibilityBoundary,
                 std::vector<int> throwing = {})
      : PointwiseAdmissibilityCriterion("Table Criterion", EnablingBit{flags, AdmissCriteriaEnabled::ViscousProfile}),
        answers_(std::move(answers)),
        junction_(junction),
        throwing_(std::move(throwing)) {}
  // Records the calls, and the tests that ran before the first one.
  void prepare(ClassPoint<2> const& first) const override {
    ++prepared;
    preparedWith = first.shockSpeed();
    preparedOn = std::this_thread::get_id();
  }
  A isAdmissible(ClassPoint<2> const& p) const override {
    if (prepared == 0) ++unprepared;
    int const k = int(p.shockSpeed());
    for (int t : throwing_)
      if (t == k) throw std::runtime_error("no profile");
    return answers_.at(std::size_t(k));
  }
  ClassPoint<2> bound(ClassPoint<2> const& a, ClassPoint<2> const& b) const override { return midpoint(a, b); }
  E endType(ClassPoint<2> const&, ClassPoint<2> const&) const override { return junction_; }

  mutable int prepared = 0;
  mutable double preparedWith = -1;
  mutable std::thread::id preparedOn;
  mutable std::atomic<int> unprepared{0};

private:
  std::vector<A> answers_;
  E junction_;
  std::vector<int> throwing_;
};

class Segment : public PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2> {
public:
  using Base = PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2>;
  using Base::Base;
  std::shared_ptr<ShockComponent<2>> make_component() override {
    return std::make_shared<ShockComponent<2>>(actual_refState_, actual_family_, actual_sense_, actualParent_);
  }
};

struct SplitFixture {
  TestLaw law;
  V2 refState = v2(0.2, 0.3);
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Both;
  bool discard = false;
  AdmissCriteriaEnabled flags{std::string("11")};
  WaveCurveComponent<2>::Ptr current;
  std::shared_ptr<TableCriterion> criterion;

  SplitFixture() {
    auto refComponent = std::make_shared<RefStateComponent<2>>(family, sense);
    refComponent->make_from(law, refState);
    current = refComponent;
  }

  // The split of a line of the answers' length by a table criterion.
  Segment::Components split(std::vector<A> const& answers, E junction = E::AdmissibilityBoundary,
                            std::vector<int> throwing = {}) {
    criterion = std::make_shared<TableCriterion>(flags, answers, junction, std::move(throwing));
    Segment segment(law, WaveCurveType::Shock, current, refState, family, sense, attributes, projection, discard,
                    {criterion}, 25);
    segment.WaveCurveSegment<2>::make();
    Line line;
    for (std::size_t k = 0; k < answers.size(); ++k) {
      ClassPoint<2> p(v2(0.01 * double(k), 0.5), double(k));
      p.viscSignsType_ = ViscSignsType::Slow_Shock;
      line.push_back(p);
    }
    return segment.split_from(line, [](ShockComponent<2>& c, Line const& l) { c.make_from(l); });
  }
};

std::vector<A> pieces(std::vector<std::pair<A, int>> const& runs) {
  std::vector<A> answers;
  for (auto const& [a, n] : runs) answers.insert(answers.end(), std::size_t(n), a);
  return answers;
}

std::vector<A> admissibilities(Segment::Components const& components) {
  std::vector<A> out;
  for (auto const& c : components) out.push_back(c->admissibility());
  return out;
}

}  // namespace

TEST(PointwiseSplit, OnePieceAllAdmissibleOrAllInadmissibleWithAndWithoutDiscard) {
  for (bool discard : {false, true}) {
    SplitFixture s;
    s.discard = discard;
    auto const all = s.split(pieces({{A::Admissible, 30}}));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->admissibility(), A::Admissible);
    EXPECT_EQ(all.front()->curvePtr()->size(), 30u);
    EXPECT_EQ(all.front()->startType(), E::RefState);
    auto const none = s.split(pieces({{A::Inadmissible, 30}}));
    EXPECT_EQ(admissibilities(none), discard ? std::vector<A>{} : std::vector<A>{A::Inadmissible});
  }
  SplitFixture s;
  EXPECT_TRUE(s.split({}).empty());
}

TEST(PointwiseSplit, ThreePiecesMeetAtMidpointBoundariesAndAreLinked) {
  SplitFixture s;
  auto const components =
      s.split(pieces({{A::Admissible, 10}, {A::Inadmissible, 20}, {A::Admissible, 10}}), E::Stop);
  ASSERT_EQ(admissibilities(components), (std::vector<A>{A::Admissible, A::Inadmissible, A::Admissible}));
  std::vector<std::shared_ptr<ShockComponent<2>>> const c(components.begin(), components.end());
  // 10 points and the boundary; the boundary, 20 points, the boundary; the
  // boundary and 10 points.
  EXPECT_EQ(c[0]->curvePtr()->size(), 11u);
  EXPECT_EQ(c[1]->curvePtr()->size(), 22u);
  EXPECT_EQ(c[2]->curvePtr()->size(), 11u);
  V2 const q1 = v2(0.01 * 9.5, 0.5), q2 = v2(0.01 * 29.5, 0.5);
  for (auto const& [a, b] : {std::pair{c[0]->end(), q1}, std::pair{c[1]->start(), q1}, std::pair{c[1]->end(), q2},
                             std::pair{c[2]->start(), q2}}) {
    EXPECT_NEAR(a[0], b[0], 1e-15);
    EXPECT_NEAR(a[1], b[1], 1e-15);
  }
  EXPECT_NEAR(c[1]->shockInterpCurvePtr()->speed(0), 9.5, 1e-15);
  EXPECT_FALSE(c[0]->predecessor());
  EXPECT_EQ(c[1]->predecessor(), c[0]);
  EXPECT_EQ(c[2]->predecessor(), c[1]);
  EXPECT_EQ(c[0]->startType(), E::RefState);
  // The criterion's type goes on the junction in front of the component
  // added at a change; the other junction keeps the boundary point's type.
  EXPECT_EQ(c[0]->endType(), E::Stop);
  EXPECT_EQ(c[1]->startType(), E::Stop);
  EXPECT_EQ(c[1]->endType(), E::AdmissibilityBoundary);
  EXPECT_EQ(c[2]->startType(), E::AdmissibilityBoundary);

  s.discard = true;
  auto const kept = s.split(pieces({{A::Admissible, 10}, {A::Inadmissible, 20}, {A::Admissible, 10}}));
  ASSERT_EQ(admissibilities(kept), (std::vector<A>{A::Admissible, A::Admissible}));
  EXPECT_EQ(kept.back()->predecessor(), kept.front());
}

TEST(PointwiseSplit, AShortInadmissibleShockPieceNextToTheReferenceStateStaysInadmissible) {
  SplitFixture s;
  // 6 + 7 points, fewer than the short-component limit: a shock piece is
  // judged at every strength, so its answer stands.
  auto const components = s.split(pieces(
      {{A::Admissible, 5}, {A::Inadmissible, 5}, {A::Admissible, 5}, {A::Inadmissible, 3}, {A::Admissible, 3}}));
  EXPECT_EQ(admissibilities(components),
            (std::vector<A>{A::Admissible, A::Inadmissible, A::Admissible, A::Inadmissible, A::Admissible}));
  std::size_t points = 0;
  for (auto const& c : components) points += c->curvePtr()->size();
  EXPECT_EQ(points, 21u + 2u * 4u);  // every point once, every boundary twice
  // With the discard flag the short piece goes, and the next starts at its
  // boundary.
  s.discard = true;
  auto const kept = s.split(pieces({{A::Admissible, 5}, {A::Inadmissible, 3}, {A::Admissible, 3}}));
  ASSERT_EQ(admissibilities(kept), (std::vector<A>{A::Admissible, A::Admissible}));
  EXPECT_EQ(kept.back()->startType(), E::AdmissibilityBoundary);
}

TEST(PointwiseSplit, DisabledCriteriaLeaveEveryPointUndetermined) {
  SplitFixture s;
  s.flags = AdmissCriteriaEnabled(std::string("00"));
  auto const components = s.split(pieces({{A::Admissible, 10}, {A::Inadmissible, 20}}));
  EXPECT_EQ(admissibilities(components), std::vector<A>{A::Undetermined});
  EXPECT_EQ(components.front()->curvePtr()->size(), 30u);
}

TEST(PointwiseSplit, ATestThatThrowsMakesItsPointInadmissibleWithOneWarning) {
  ParallelLoop::IgnoreLoad const ignore;
  SplitFixture s;
  Segment::Components components;
  StreamCapture capture(std::cerr);
  components = s.split(pieces({{A::Admissible, 60}}), E::AdmissibilityBoundary, {40});
  std::string const err = capture.str();
  EXPECT_EQ(err,
            std::string("WARNING: PointwiseAdmissibleWaveCurveSegment<C, P, N>::split_from(): point 40 taken as "
                        "inadmissible: ") +
                describe(std::runtime_error("no profile")) + "\n");
  EXPECT_EQ(admissibilities(components), (std::vector<A>{A::Admissible, A::Inadmissible, A::Admissible}));
}

TEST(PointwiseSplit, TheSameComponentsOnOneThreadAndOnAll) {
  ParallelLoop::IgnoreLoad const ignore;
  auto const answers = pieces({{A::Admissible, 40}, {A::Inadmissible, 30}, {A::Admissible, 5}, {A::Inadmissible, 50}});
  auto const run = [&](int threads) {
    ParallelLoop::ThreadCount const count(threads);
    SplitFixture s;
    std::vector<std::pair<A, std::vector<V2>>> out;
    for (auto const& c : s.split(answers)) out.emplace_back(c->admissibility(), c->curvePtr()->points());
    return out;
  };
  auto const one = run(1);
  EXPECT_EQ(one.size(), 4u);
  EXPECT_EQ(run(int(ParallelLoop::processors())), one);
}

TEST(PointwiseSplit, EnabledCriteriaPrepareOnceOnTheCallingThreadBeforeAnyTest) {
  ParallelLoop::IgnoreLoad const ignore;
  SplitFixture s;
  s.split(pieces({{A::Admissible, 40}, {A::Inadmissible, 40}}));
  EXPECT_EQ(s.criterion->prepared, 1);
  EXPECT_EQ(s.criterion->preparedWith, 0.0);  // the first point of the line
  EXPECT_EQ(s.criterion->preparedOn, std::this_thread::get_id());
  EXPECT_EQ(s.criterion->unprepared.load(), 0);
  // A disabled criterion, or an empty line, prepares nothing.
  s.flags = AdmissCriteriaEnabled(std::string("00"));
  s.split(pieces({{A::Admissible, 4}}));
  EXPECT_EQ(s.criterion->prepared, 0);
  s.flags = AdmissCriteriaEnabled(std::string("11"));
  s.split({});
  EXPECT_EQ(s.criterion->prepared, 0);
}
