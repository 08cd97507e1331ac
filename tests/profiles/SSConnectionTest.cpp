// The saddle-saddle search on the logistic test law (c = k = 0, B = I): its
// branches are coordinate lines, so the crossings of a horizontal section
// line are known and no candidate along a branch of the locus connects.
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/SSConnection.h"
#include "orbits/SSConnectionBase.h"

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
