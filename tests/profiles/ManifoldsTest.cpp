// Invariant manifolds of the logistic test law: the branches between its
// equilibria run along the sides of their rectangle.
#include <ostream>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/InvariantManifolds.h"
#include "orbits/PerturbPointResult.h"

using namespace profiletest;

namespace {

ClassPoint<2> cp(double u, double v) { return ClassPoint<2>(v2(u, v), 0.5); }

bool sameColor(plenar::Color const& a, plenar::Color const& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// U- = (0, 0.2), s = 1/2: saddles at (1, 0.2) and (0, 0.8), a stable node
// at U- and an unstable one at (1, 0.8).
struct Rectangle {
  explicit Rectangle(ProfileSetup& s, std::vector<ClassPoint<2>> l)
      : list(std::move(l)),
        manifolds(s.registry.factory, s.law, s.boundary, s.scales, s.config, attributes, ref, speed, list) {}
  CurveAttributes attributes;
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  std::vector<ClassPoint<2>> list;
  InvariantManifolds<2> manifolds;
};

// Whether every point of the branch lies on the side u = const or v = const
// through its start (the last point, an equilibrium found by Newton's
// method, within its accuracy).
bool alongASide(std::vector<V2> const& orbit) {
  bool uFixed = true, vFixed = true;
  for (std::size_t i = 0; i < orbit.size(); ++i) {
    double const tol = i + 1 == orbit.size() ? 1e-6 : 0.0;
    uFixed = uFixed && std::abs(orbit[i][0] - orbit.front()[0]) <= tol;
    vFixed = vFixed && std::abs(orbit[i][1] - orbit.front()[1]) <= tol;
  }
  return uFixed || vFixed;
}

TEST(InvariantManifolds, SaddlesHaveFourBranchesAndNodesTheirStrongDirection) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Rectangle r(s, {cp(0, 0.2), cp(1, 0.2), cp(0, 0.8), cp(1, 0.8)});
  r.manifolds.make();
  auto const& m = r.manifolds.manifold();
  ASSERT_EQ(m.orbitList().size(), 12u);
  std::vector<V2> const corners = {v2(0, 0.2), v2(1, 0.2), v2(0, 0.8), v2(1, 0.8)};
  int forward = 0, backward = 0, toCorners = 0;
  for (std::size_t i = 0; i < m.orbitList().size(); ++i) {
    auto const& orbit = m.orbitList()[i];
    EXPECT_TRUE(alongASide(orbit)) << "branch " << i;
    bool const isForward = sameColor(m.colorList()[i], plenar::Color::DARKVIOLET);
    bool const isBackward = sameColor(m.colorList()[i], plenar::Color::YELLOW);
    EXPECT_TRUE(isForward || isBackward);
    forward += isForward;
    backward += isBackward;
    for (V2 const& c : corners)
      if (near(orbit.back(), c, 1e-6) && !near(m.startEquilibria()[i], c, 0.0)) ++toCorners;
  }
  // Saddles: two forward and two backward each; nodes: two backward (the
  // stable node) and two forward (the unstable one).
  EXPECT_EQ(forward, 6);
  EXPECT_EQ(backward, 6);
  // Every branch inside the rectangle ends exactly on another corner: two
  // per saddle and one per node direction side inside.
  EXPECT_EQ(toCorners, 6);
  // store forgets the branches.
  r.manifolds.store(false);
  EXPECT_TRUE(m.orbitList().empty());
}

// A direction whose one side leaves the domain: the other side's branch
// starts at its own moved point and runs with its own time sign, in all
// four combinations of side and stability.
struct BoundaryCase {
  char const* name;
  double lo, hi;     // the box, which puts the saddle (1, 0.2) on an edge
  V2 direction;      // the eigenvector handed to the manifold
  bool unstable;     // the direction's eigenvalue is positive
  V2 insideSide;     // unit vector from the saddle to the inside moved point
  V2 end;            // where that branch ends
};

// Failures name the case.
void PrintTo(BoundaryCase const& c, std::ostream* os) { *os << c.name; }

BoundaryCase const boundaryCases[] = {
    {"unstable_plus_outside", -0.5, 1.0, v2(1, 0), true, v2(-1, 0), v2(0, 0.2)},
    {"unstable_minus_outside", -0.5, 1.0, v2(-1, 0), true, v2(-1, 0), v2(0, 0.2)},
    {"stable_minus_outside", 0.2, 1.5, v2(0, 1), false, v2(0, 1), v2(1, 0.8)},
    {"stable_plus_outside", 0.2, 1.5, v2(0, -1), false, v2(0, 1), v2(1, 0.8)},
};

class ManifoldOnTheBoundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(ManifoldOnTheBoundary, TheInsideBranchIsIntegrated) {
  BoundaryCase const& c = GetParam();
  ProfileLaw law;
  ProfileSetup s(law, c.lo, c.hi, 101);
  Rectangle r(s, {cp(1, 0.2)});
  V2 const saddle = v2(1, 0.2);
  // The eigenpairs of J = diag(1/2, -3/10) with the chosen signs.
  Eigenpair<2> unstable, stable;
  unstable.eigenvalue.real = 0.5;
  stable.eigenvalue.real = -0.3;
  unstable.rightReal = unstable.leftReal = c.unstable ? c.direction : v2(1, 0);
  stable.rightReal = stable.leftReal = c.unstable ? v2(0, 1) : c.direction;
  std::vector<Eigenpair<2>> pairs = {stable, unstable};
  InvariantManifoldsBase<2>& base = r.manifolds;
  base.make_init();
  base.setUps().clear();
  base.manifold().setEquilibrium(saddle);
  base.makeManifold(saddle, pairs, c.unstable ? 1 : 0, ManifoldDirection::Bidirectional);
  auto const& m = base.manifold();
  ASSERT_EQ(m.orbitList().size(), 1u) << c.name;
  V2 const start = m.orbitList()[0].front();
  EXPECT_TRUE(near(start, saddle + s.config.equilibriumPerturbation * c.insideSide, 1e-15)) << c.name << " " << start;
  EXPECT_TRUE(near(m.orbitList()[0].back(), c.end, 1e-6)) << c.name << " " << m.orbitList()[0].back();
  EXPECT_TRUE(sameColor(m.colorList()[0], c.unstable ? plenar::Color::DARKVIOLET : plenar::Color::YELLOW));
}

INSTANTIATE_TEST_SUITE_P(FourCases, ManifoldOnTheBoundary, testing::ValuesIn(boundaryCases),
                         [](testing::TestParamInfo<BoundaryCase> const& info) { return std::string(info.param.name); });

// An unreliable sign (the two sides disagree, as at the fold of a
// saddle-node, U- = (1/2, 0.2) with s = 1/2 where u' = (u - 1/2)^2 / 2): a
// branch that comes back to its equilibrium is followed by one from the
// other side with the same time sign.
TEST(InvariantManifolds, ABranchThatReturnsIsFollowedFromTheOtherSide) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  CurveAttributes attributes;
  V2 ref = v2(0.5, 0.2);
  double speed = 0.5;
  std::vector<ClassPoint<2>> list = {cp(0.5, 0.2)};
  InvariantManifolds<2> manifolds(s.registry.factory, law, s.boundary, s.scales, s.config, attributes, ref, speed,
                                  list);
  Eigenpair<2> fold, other;
  fold.eigenvalue.real = 1.0;
  fold.rightReal = fold.leftReal = v2(-1, 0);
  other.eigenvalue.real = -0.3;
  other.rightReal = other.leftReal = v2(0, 1);
  InvariantManifoldsBase<2>& base = manifolds;
  base.make_init();
  base.setUps().clear();
  base.manifold().setEquilibrium(ref);
  base.makeManifold(ref, {fold, other}, 0, ManifoldDirection::Forward);
  auto const& m = base.manifold();
  ASSERT_EQ(m.orbitList().size(), 4u);
  for (std::size_t i = 0; i < 4; i += 2) {
    // The first of each pair comes back, the second starts on the other
    // side with the same colour (time sign) and leaves for the boundary.
    EXPECT_TRUE(near(m.orbitList()[i].back(), ref, 1e-12)) << i;
    EXPECT_TRUE(sameColor(m.colorList()[i], m.colorList()[i + 1]));
    V2 const a = m.orbitList()[i].front() - ref, b = m.orbitList()[i + 1].front() - ref;
    EXPECT_LT(a[0] * b[0], 0.0) << i;
    EXPECT_GT(VecMat::norm(m.orbitList()[i + 1].back() - ref), 0.5) << i;
  }
}

TEST(InvariantManifolds, ForwardAndBackwardSetUpsDrawOnlyTheirBranches) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Rectangle r(s, {cp(1, 0.2)});
  InvariantManifoldsBase<2>& base = r.manifolds;
  base.eigenvectorsResult().point_ = v2(1, 0.2);
  base.eigenvectorsResult().make();
  for (ManifoldDirection d : {ManifoldDirection::Forward, ManifoldDirection::Backward}) {
    base.make_init();
    for (auto& setUp : base.setUps()) setUp.direction = d;
    base.make();
    auto const& m = base.manifold();
    ASSERT_EQ(m.colorList().size(), 2u);
    for (auto const& color : m.colorList())
      EXPECT_TRUE(sameColor(color, d == ManifoldDirection::Forward ? plenar::Color::DARKVIOLET
                                                                    : plenar::Color::YELLOW));
    m.clear();
  }
}

// Two shocks in a row: the branches of the second stop at its own
// equilibria.
TEST(InvariantManifolds, ASecondShockEndsItsBranchesOnItsOwnEquilibria) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  ShockWave<2> shock;
  shock.refState_ = v2(0, 0.2);
  shock.oppState_ = v2(1, 0.2);
  shock.shockSpeed_ = 0.5;
  CurveAttributes attributes;
  std::vector<ClassPoint<2>> list;
  InvariantManifolds<2> manifolds(s.registry.factory, law, s.boundary, s.scales, s.config, attributes, shock, list);
  manifolds.make();
  auto endsAt = [&](V2 const& p) {
    for (auto const& o : manifolds.manifold().orbitList())
      if (near(o.back(), p, 1e-6)) return true;
    return false;
  };
  EXPECT_TRUE(endsAt(v2(0, 0.2)));
  manifolds.store(false);
  shock.refState_ = v2(0.1, 0.3);
  shock.oppState_ = v2(1.1, 0.3);
  shock.shockSpeed_ = 0.6;
  manifolds.make();
  EXPECT_TRUE(endsAt(v2(0.1, 0.3)));
  EXPECT_TRUE(endsAt(v2(1.1, 0.9)));
}

TEST(ConnectedInvManifolds, KeepsTheGroupsThatReachAListedEquilibrium) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  CurveAttributes attributes;
  V2 ref = v2(0, 0.2);
  double speed = 0.5;
  std::vector<ClassPoint<2>> list = {cp(0, 0.2), cp(1, 0.2)};
  ConnectedInvManifolds<2> connected(s.registry.factory, law, s.boundary, s.scales, s.config, attributes, ref, speed,
                                     list);
  connected.make();
  auto const& m = connected.manifold();
  // The saddle's unstable pair (one reaches U-) and the node's strong
  // backward pair (one reaches the saddle); the saddle's stable pair ends at
  // (1, 0.8) and the boundary and is dropped.
  ASSERT_EQ(m.orbitList().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(near(m.startEquilibria()[i], v2(1, 0.2), 0.0) || near(m.startEquilibria()[i], v2(0, 0.2), 0.0));
  EXPECT_TRUE(connected.isConnectedToEquilibrium(4));
}

TEST(InvariantManifoldsLine, BranchesStopAtTheSectionLine) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  ShockWave<2> shock;
  shock.refState_ = v2(0, 0.2);
  shock.oppState_ = v2(1, 0.2);
  shock.shockSpeed_ = 0.5;
  Line<2> section;
  section.first_ = v2(0.5, -1);
  section.second_ = v2(0.5, 2);
  section.make();
  CurveAttributes attributes;
  InvariantManifoldsLine<2> line(s.registry.factory, law, s.boundary, s.scales, s.config, attributes, shock,
                                 section);
  EXPECT_TRUE(near(line.getIntersectionPoint(0), v2(0, 0), 0.0));
  line.make();
  EXPECT_TRUE(line.crossed());
  V2 const p = line.getIntersectionPoint(line.manifold().orbitList().size());
  EXPECT_NEAR(p[0], 0.5, 0.01);
  EXPECT_NEAR(p[1], 0.2, 1e-12);
}

TEST(PerturbPointResult, MovesTheSecondPointToTheLeftOfTheSegment) {
  V2 A = v2(0, 0), B = v2(1, 0), P;
  PerturbPointResult r(A, B, P);
  r.make();
  EXPECT_TRUE(near(P, v2(1, 0.05), 1e-15));
  B = v2(0, 2);
  r.make();
  EXPECT_TRUE(near(P, v2(-0.05, 2), 1e-15));
  // With B and P one object the point moves again at each make.
  V2 Q = v2(1, 0);
  PerturbPointResult inPlace(A, Q, Q);
  inPlace.make();
  inPlace.make();
  double const d = VecMat::norm(v2(1, 0.05));
  EXPECT_NEAR(Q[0], 1 - 0.05 * 0.05 / d, 1e-15);
  EXPECT_NEAR(Q[1], 0.05 + 0.05 / d, 1e-15);
}

TEST(PerturbPointResult, CoincidentPointsWarnAndLeaveThePoint) {
  V2 A = v2(0.3, 0.4), P = v2(0.3, 0.4);
  PerturbPointResult r(A, P, P);
  std::string const err = captureStderr([&] { r.make(); });
  EXPECT_NE(err.find("WARNING: "), std::string::npos);
  EXPECT_TRUE(near(P, v2(0.3, 0.4), 0.0));
}

}  // namespace
