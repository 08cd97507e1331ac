// The saddle-saddle search on the logistic test law (c = k = 0, B = I): its
// branches are coordinate lines, so the crossings of a horizontal section
// line are known and no candidate along a branch of the locus connects.
#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectedLaw.h"
#include "ProfileFixtures.h"
#include "plenar/Scene.h"
#include "orbits/connections/SSBisectionResult.h"
#include "orbits/connections/SSBisectionSteps.h"
#include "orbits/connections/SSConnection.h"
#include "orbits/connections/SSConnectionBase.h"
#include "orbits/connections/SSConnectionGuess.h"
#include "orbits/connections/SSConnectionSearch.h"

using namespace profiletest;

namespace {

// Candidates are handed in by the test.
struct Search : SSConnectionBase<2> {
  using SSConnectionBase<2>::SSConnectionBase;
  void setInitialShockWave() override { ++initialised; }
  void makeSearch() override {}
  int initialised = 0;
};

struct Fixture {
  explicit Fixture(ProfileSetup& s)
      : search(s.registry.factory, s.law, s.scales, s.boundary, s.config, attributes, ref, sense, line, shock) {
    line.first_ = v2(-1, 0.5);
    line.second_ = v2(2, 0.5);
    line.make();
  }
  CurveAttributes attributes;
  V2 ref = v2(0, 0.2);
  Sense sense = Sense::Forward;
  Line<2> line;
  ShockWave<2> shock;
  Search search;
};

}  // namespace

TEST(SSConnection, CrossingsOfTheDecoupledLaw) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 80);
  Fixture f(s);
  // The left state (0, 0.2) is a node of every such shock: its second
  // direction is the weak one, no separatrix, and it never reaches the line;
  // the right state is a saddle for u > 0.4 and a node below.
  struct Case {
    V2 state;
    TransitionalStatus status;
  } const cases[] = {
      {v2(1, 0.2), TransitionalStatus::LeftOrbitDoesNotCrossSL},
      {v2(1.2, 0.2), TransitionalStatus::LeftOrbitDoesNotCrossSL},
      {v2(0.2, 0.2), TransitionalStatus::InvalidLeftEquilibrium},
  };
  for (Case const& c : cases) {
    V2 v(0.0);
    double gap = 0.0;
    TransitionalStatus const status = f.search.findOrbitIntersections(c.state, v, gap);
    EXPECT_EQ(status, c.status) << c.state;
    EXPECT_TRUE(near(f.shock.oppState_, c.state, 0.0));
    // Without two crossings the gap is 1 and the side that of +d.
    EXPECT_DOUBLE_EQ(gap, 1.0);
    EXPECT_TRUE(near(v, f.line.direction_, 0.0)) << v;
  }
  // The right state's stable branch climbs along u = 1 and crosses v = 0.5.
  auto const& orbits = f.search.manifold().orbitList();
  V2 v(0.0);
  double gap = 0.0;
  f.search.findOrbitIntersections(v2(1, 0.2), v, gap);
  ASSERT_FALSE(orbits.empty());
  EXPECT_NEAR(orbits.back().back()[0], 1.0, 1e-9);
  EXPECT_NEAR(orbits.back().back()[1], 0.5, 1e-3);
}

// No sign change along the branch: the bisection is not possible, and the
// tolerances of the search are those configured now.
TEST(SSConnection, NoConnectionAlongADecoupledBranch) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 80);
  Fixture f(s);
  s.config.ssGapTolerance = 1e-3;
  s.config.maxSSIterations = 7;
  f.search.connCalcMode_ = ConnCalcMode::Search;
  f.search.make();
  EXPECT_EQ(f.search.initialised, 1);
  EXPECT_EQ(f.search.ssGapTol_, 1e-3);
  EXPECT_EQ(f.search.maxIterations_, 7u);
  EXPECT_EQ(f.search.status_, TransitionalStatus::BisectionIsNotPossible);
  f.search.prev_ = v2(0.6, 0.2);
  f.search.next_ = v2(1.2, 0.2);
  f.search.status_ = TransitionalStatus::BisectionIsPossible;
  f.search.makeBisection();
  EXPECT_EQ(f.search.status_, TransitionalStatus::BisectionIsNotPossible);
}

// One search object for trial shock after trial shock ends its branches at
// the equilibria of the current shock: the crossings of a fresh object.
TEST(SSConnection, ALongLivedSearchAnswersLikeAFreshOne) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 80);
  Fixture longLived(s);
  for (V2 const state : {v2(1, 0.2), v2(0.7, 0.2), v2(1.3, 0.2)}) {
    V2 v(0.0), w(0.0);
    double gap = 0.0, freshGap = 0.0;
    TransitionalStatus const status = longLived.search.findOrbitIntersections(state, v, gap);
    Fixture fresh(s);
    TransitionalStatus const freshStatus = fresh.search.findOrbitIntersections(state, w, freshGap);
    EXPECT_EQ(status, freshStatus) << state;
    EXPECT_EQ(gap, freshGap) << state;
    auto const& a = longLived.search.manifold().orbitList();
    auto const& b = fresh.search.manifold().orbitList();
    ASSERT_EQ(a.size(), b.size()) << state;
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(near(a.back().back(), b.back().back(), 1e-9)) << state;
  }
}

// The bracket search over a known crossing function along the polyline of
// states (i, 0), i = 0 .. 9: the left crossing lies on the side of
// sign(i - t*) at distance |i - t*|; some points can be made to fail.
namespace {
struct WalkSearch : Search {
  using Search::Search;
  TransitionalStatus findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) override {
    int const i = static_cast<int>(state[0]);
    ++evaluations;
    crossVector = state[0] > tStar ? v2(1, 0) : v2(-1, 0);
    gap = std::abs(state[0] - tStar);
    if (i == invalid) return TransitionalStatus::InvalidLeftEquilibrium;
    if (i == skipped) return TransitionalStatus::NeitherOrbitCrossesSL;
    return TransitionalStatus::BothOrbitsCrossSL;
  }
  double tStar = 0.0;
  int invalid = -1;
  int skipped = -1;
  int evaluations = 0;
};
}  // namespace

TEST(SSConnection, BracketSearchEdgeCases) {
  struct Case {
    char const* name;
    std::size_t K;
    double tStar;
    int invalid, skipped;
    bool possible;
    double prev, next;
  } const cases[] = {
      {"walk_toward_the_smaller_gap_forward", 2, 6.5, -1, -1, true, 6, 7},
      {"walk_toward_the_smaller_gap_backward", 6, 2.5, -1, -1, true, 3, 2},
      {"immediate_change_with_the_previous_point", 7, 6.5, -1, -1, true, 6, 7},
      {"immediate_change_with_the_next_point", 6, 6.5, -1, -1, true, 6, 7},
      {"from_the_first_point", 0, 3.5, -1, -1, true, 3, 4},
      {"from_the_first_point_no_change", 0, 20, -1, -1, false, 0, 0},
      {"bracket_at_the_last_point", 2, 8.5, -1, -1, true, 8, 9},
      {"invalid_equilibrium_ends_the_walk", 2, 8.5, 6, -1, false, 0, 0},
      {"failing_point_is_skipped", 2, 6.5, -1, 5, true, 6, 7},
      {"closest_point_not_crossing", 4, 6.5, -1, 4, false, 0, 0},
  };
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 20);
  std::vector<V2> states;
  for (int i = 0; i < 10; ++i) states.push_back(v2(i, 0));
  for (Case const& c : cases) {
    CurveAttributes attributes;
    V2 ref = v2(0, 0.2);
    Sense sense = Sense::Forward;
    Line<2> line;
    ShockWave<2> shock;
    WalkSearch w(s.registry.factory, law, s.scales, s.boundary, s.config, attributes, ref, sense, line, shock);
    w.tStar = c.tStar;
    w.invalid = c.invalid;
    w.skipped = c.skipped;
    w.makeSearchBase(states, c.K);
    EXPECT_EQ(w.status_, c.possible ? TransitionalStatus::BisectionIsPossible
                                    : TransitionalStatus::BisectionIsNotPossible)
        << c.name;
    if (c.possible) {
      EXPECT_EQ(w.prev_[0], c.prev) << c.name;
      EXPECT_EQ(w.next_[0], c.next) << c.name;
    }
    EXPECT_LE(w.evaluations, 12) << c.name;
  }
  CurveAttributes attributes;
  V2 ref = v2(0, 0.2);
  Sense sense = Sense::Forward;
  Line<2> line;
  ShockWave<2> shock;
  WalkSearch w(s.registry.factory, law, s.scales, s.boundary, s.config, attributes, ref, sense, line, shock);
  std::string const err = captureStderr([&] { w.makeSearchBase({}, 0); });
  EXPECT_EQ(err, "WARNING: SSConnectionBase<N>::makeSearchBase(): not enough points to calculate orbits\n");
  EXPECT_EQ(w.status_, TransitionalStatus::BisectionIsNotPossible);
}

// The search along a classified locus through its closest point: on the
// decoupled law no candidate connects, and without a closest point the
// search warns.
TEST(SSConnection, AlongALocusOfTheDecoupledLaw) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 40);
  V2 ref = v2(0, 0.2);
  V2 guess = v2(1.0, 0.25);
  V2 out(0.0);
  std::list<std::list<ClassPoint<2>>> polylines(1);
  for (int i = 0; i <= 10; ++i) {
    double const u = 0.5 + 0.1 * i;
    ClassPoint<2> p(v2(u, 0.2), 0.5 * u);
    p.viscSignsType_ = ViscSignsType::Transitional;
    polylines.front().push_back(p);
  }
  ClassStateClosestPoint<2> closest("Hugoniot", polylines, s.scales, ref, guess, out);
  CurveAttributes attributes;
  Sense sense = Sense::Forward;
  Line<2> line;
  line.first_ = v2(-1, 0.5);
  line.second_ = v2(2, 0.5);
  line.make();
  ShockWave<2> shock;
  SSConnection<2> connection(s.registry.factory, closest, law, ref, sense, s.scales, s.boundary, s.config, attributes,
                             line, shock);
  std::string const warning = captureStderr([&] { connection.make(); });
  EXPECT_NE(warning.find("WARNING: SSConnection<N>::setInitialShockWave(): closest point not found\n"),
            std::string::npos);
  EXPECT_EQ(connection.status_, TransitionalStatus::BisectionIsNotPossible);
  captureStderr([&] { closest.make(); });
  ASSERT_TRUE(closest.found_);
  connection.make();
  EXPECT_EQ(connection.status_, TransitionalStatus::BisectionIsNotPossible);
  EXPECT_NEAR(shock.refState_[1], 0.2, 1e-12);
}

namespace {

// The connection of (1, 0) along a polyline of its transitional branch,
// 21 points from u = -2.2 to u = -0.8; the section line is u = 0.
struct ExactSearch {
  ExactSearch(double p, double q)
      : law(p, q), setup(law, -3.5, 7.5, 90), guess(law.branch(3 * q - p + 0.33)), polylines(1),
        closest("Hugoniot", polylines, setup.scales, ref, guess, out),
        connection(setup.registry.factory, closest, law, ref, sense, setup.scales, setup.boundary, setup.config,
                   attributes, line, shock) {
    for (int i = 0; i <= 20; ++i) {
      double const u = -2.2 + 0.07 * i;
      ClassPoint<2> point(law.branch(u), 0.5 * (1 + u));
      point.viscSignsType_ = ViscSignsType::Transitional;
      polylines.front().push_back(point);
    }
    closest.make();
    line.first_ = v2(0, -3);
    line.second_ = v2(0, 7);
    line.make();
  }
  ConnectedLaw law;
  ProfileSetup setup;
  V2 ref = v2(1, 0);
  V2 guess;
  V2 out{0.0};
  std::list<std::list<ClassPoint<2>>> polylines;
  ClassStateClosestPoint<2> closest;
  CurveAttributes attributes;
  Sense sense = Sense::Forward;
  Line<2> line;
  ShockWave<2> shock;
  SSConnection<2> connection;
};

}  // namespace

TEST(SSConnection, FindsTheConnectionKnownInClosedForm) {
  struct Case {
    double p, q;
  } const cases[] = {{0.0, -0.5}, {0.5, -0.2}};
  for (Case const& c : cases) {
    ExactSearch e(c.p, c.q);
    double const uStar = 3 * c.q - c.p;
    auto const& law = e.law;
    auto& ref = e.ref;
    auto& connection = e.connection;
    auto const& shock = e.shock;
    ASSERT_TRUE(e.closest.found_);
    connection.make();
    ASSERT_EQ(connection.status_, TransitionalStatus::TransitionalOrbitFound) << uStar;
    V2 const right = shock.oppState_;
    double const speed = shock.shockSpeed_;
    EXPECT_NEAR(right[0], uStar, 5e-4);
    EXPECT_TRUE(near(right, law.branch(right[0]), 1e-5)) << right;
    EXPECT_NEAR(speed, 0.5 * (1 + uStar), 2.5e-4);
    // Rankine-Hugoniot, F(U+) - F(U-) = s (U+ - U-), to the accuracy of the
    // Newton steps that put the state on the locus.
    EXPECT_LT(VecMat::norm(law.flux(right) - law.flux(ref) - speed * (right - ref)), 1e-5);
    EXPECT_EQ(signsOf(law, ref, right, speed), "-+-+");
    double const approach = nearestApproach(law, ref, right, speed);
    EXPECT_LT(approach, 0.03) << right;
    // Off the connection the unstable branch misses the right state.
    V2 const off = law.branch(uStar + 0.2);
    double const miss = nearestApproach(law, ref, off, 0.5 * (1 + off[0]));
    EXPECT_GT(miss, 0.1);
    // The check itself: the exact connection passes through the right state.
    EXPECT_LT(nearestApproach(law, ref, law.branch(uStar), 0.5 * (1 + uStar)), 1e-4);

    // Once more after a search from another reference state, where no
    // candidate is transitional (the branch is not that of (0.9, 0)).
    V2 const first = right;
    ref = v2(0.9, 0);
    connection.make();
    ref = v2(1, 0);
    connection.make();
    EXPECT_EQ(connection.status_, TransitionalStatus::TransitionalOrbitFound);
    EXPECT_TRUE(near(shock.oppState_, first, 1e-12)) << shock.oppState_;
  }
}

namespace {
std::size_t objectCount(plenar::GeomObj const& g) {
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list().size();
}
}  // namespace

// The four steps run one after the other do what one search does: the
// guess (in search mode, the mode of the connection back afterwards), the
// bracket, the recorded bisection with the tolerances configured at that
// moment, and one drawing per recorded trial, then the warning.
TEST(SSConnection, StepByStepAsOneSearch) {
  ExactSearch e(0.0, -0.5);
  ExactSearch whole(0.0, -0.5);
  whole.connection.make();
  ASSERT_EQ(whole.connection.status_, TransitionalStatus::TransitionalOrbitFound);

  SSConnection<2>& c = e.connection;
  SSConnectionGuess<2> guess(c, e.shock);
  SSConnectionSearch<2> search(c);
  SSBisectionResult<2> bisection(c);
  SSBisectionSteps<2> steps(c);
  plenar::Space const space("State", 2);
  std::string const empty = "WARNING: SSBisectionSteps<N>::geomObj(): invariant manifold list is empty\n";
  EXPECT_EQ(captureStderr([&] { EXPECT_EQ(objectCount(steps.geomObj(space)), 0u); }), empty);

  guess.make();
  EXPECT_EQ(c.connCalcMode_, ConnCalcMode::Calculation);
  EXPECT_TRUE(near(e.shock.oppState_, e.closest.closestPoint(), 0.0));
  EXPECT_TRUE(near(e.shock.refState_, e.ref, 0.0));
  // The nearest point lies on a chord of the branch, near the speed there.
  EXPECT_NEAR(e.shock.shockSpeed_, 0.5 * (1 + e.shock.oppState_[0]), 1e-3);
  EXPECT_EQ(objectCount(guess.geomObj(space)), 1u);

  // A stale status does not survive the search.
  c.status_ = TransitionalStatus::TransitionalOrbitFound;
  search.make();
  ASSERT_EQ(c.status_, TransitionalStatus::BisectionIsPossible);
  EXPECT_LE(std::min(c.prev_[0], c.next_[0]), -1.5);
  EXPECT_GE(std::max(c.prev_[0], c.next_[0]), -1.5);
  EXPECT_NEAR(std::abs(c.prev_[0] - c.next_[0]), 0.07, 1e-12);
  EXPECT_EQ(objectCount(search.geomObj(space)), 2u);

  bisection.make();
  EXPECT_FALSE(c.recordSteps_);
  ASSERT_EQ(c.status_, TransitionalStatus::TransitionalOrbitFound);
  EXPECT_TRUE(near(c.middlePoint_, whole.connection.middlePoint_, 1e-12)) << c.middlePoint_;
  // The two ends and every middle point.
  std::size_t const recorded = c.manifoldSteps_.size();
  EXPECT_EQ(recorded, 2 + c.middlePoints_);
  EXPECT_EQ(c.eigenvectorsSteps_.size(), recorded);
  std::size_t const evaluations = c.middlePoints_;

  // With "Arrows" the eigen-directions of the trial are drawn too.
  for (std::size_t k = 0; k < recorded; ++k) {
    bool const arrows = k % 2 == 0;
    e.attributes.set(CurveAttributes::Arrows, arrows);
    EXPECT_EQ(objectCount(steps.geomObj(space)), arrows ? 2u : 1u) << k;
    EXPECT_EQ(c.manifoldSteps_.size(), recorded - k - 1);
  }
  EXPECT_EQ(captureStderr([&] { steps.geomObj(space); }), empty);

  // A coarser gap tolerance set after construction ends the next bisection
  // sooner; a second bisection records only its own steps.
  e.setup.config.ssGapTolerance = 1e-2;
  search.make();
  bisection.make();
  EXPECT_EQ(c.ssGapTol_, 1e-2);
  EXPECT_EQ(c.status_, TransitionalStatus::TransitionalOrbitFound);
  EXPECT_LT(c.middlePoints_, evaluations);
  EXPECT_EQ(c.manifoldSteps_.size(), 2 + c.middlePoints_);

  // With the steps switched on, a whole search records its trials too.
  c.recordSteps_ = true;
  c.make();
  EXPECT_GT(c.manifoldSteps_.size(), 2u);
}
