// Wave groups walked on hand-linked curves (each chain of rarefaction, shock
// and composite pieces ends at the reference state with the right states and
// speeds, a broken chain warns and keeps the group), the crossing of two
// wave curves (nearest crossing over every component, a crossing at a shared
// bond end, a zero-length piece at the guess, empty curves), the Riemann
// solution's speed-order check (moving on to another crossing when the
// nearest one's waves are out of order) and, on two Burgers equations, its
// exact solution.
#include <algorithm>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListCurve.h"

#include "CurvesFixtures.h"
#include "StreamCapture.h"
#include "TestLaw.h"
#include "concept/Curve.h"
#include "numerics/basics/Grid.h"
#include "results/Factory.h"
#include "results/UnrecognizedResult.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveIntersection.h"
#include "riemann/wavecurve/WaveCurveRiemannProblem.h"
#include "riemann/wavecurve/WaveGroup.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "riemann/wavecurve/WaveCurveClass4DIntersection.h"
#include "helia/Debug.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "plenar/Text.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
V2 vec(double a, double b) { return VecMat::makeVector(a, b); }
using T = WaveCurveType;
using E = WaveCurveEndType;
using ComponentPtr = std::shared_ptr<WaveCurveComponent<2>>;

using listcurve::ListCurve;

class ListComponent : public WaveCurveComponent<2> {
public:
  ListComponent(WaveCurveType type, std::vector<V2> const& states, std::vector<double> const& speeds, E start)
      : WaveCurveComponent<2>(type, Family::Slow, Sense::Forward, nullptr) {
    setCurve(std::make_shared<ListCurve>(type, states, speeds));
    setStart(states.front());
    setEnd(states.back());
    setStartType(start);
  }
};

ComponentPtr piece(T type, std::vector<V2> const& states, std::vector<double> const& speeds,
                   ComponentPtr const& predecessor = nullptr, E start = E::Unrecognized) {
  auto c = std::make_shared<ListComponent>(type, states, speeds, start);
  if (predecessor)
    c->setPredecessor(predecessor);
  return c;
}

// The point located on a component.
struct Located : WaveGroup<2>::ClosestPoint {
  CurveIndex index() const override { return index_; }
  double parameter() const override { return parameter_; }
  ComponentPtr componentPtr() const override { return component_; }
  std::shared_ptr<StateSpeedPoint<2>> interpPointPtr() const override {
    return component_ ? component_->curvePtr()->interpolant(index_, parameter_) : nullptr;
  }
  ComponentPtr component_;
  CurveIndex index_ = 0;
  double parameter_ = 0.0;
};

Domain<2> const square(vec(-5, -5), vec(5, 5), Shape::Rectangular);

// A wave curve whose components are set by hand.
struct Curves {
  TestLaw law;
  Grid<2> grid{square, VecMat::makeVector(9ul, 9ul), VecMat::makeVector(0ul, 0ul)};
  Scales<2> scales{grid};
  FactoryShared<Result, UnrecognizedResult> factory;
  V2 refState = vec(0, 0);
  ::Curve<2> baseCurve;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  ComponentPtr current;
  WaveCurveBranchType branchType = WaveCurveBranchType::Both;
  bool discard = true;
  CurveAttributes attributes;
  Interval interval{{0.0, 3.0}};
  WaveCurve<2> curve{factory, refState, baseCurve, family, sense, projection, current, branchType, discard};
  WaveCurve<2> other{factory, refState, baseCurve, family, sense, projection, current, branchType, discard};
  ComponentPtr ref = piece(T::RefState, {vec(0, 0)}, {0.5});
};

struct Entry {
  V2 state;
  double speed;
};

void expectGroup(WaveGroup<2> const& g, std::vector<Entry> const& expected) {
  ASSERT_EQ(g.states().size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(g.states()[k][0], expected[k].state[0], 1e-12) << k;
    EXPECT_NEAR(g.states()[k][1], expected[k].state[1], 1e-12) << k;
    EXPECT_NEAR(g.speeds()[k], expected[k].speed, 1e-12) << k;
  }
}

} // namespace

TEST(WaveGroup, ChainsOfPiecesEndAtTheReferenceState) {
  // The curve was not made, so its sense is not Forward: the walk's order
  // is kept, the reference state last.
  Curves f;
  auto const rarefaction = piece(T::Rarefaction, {vec(0, 0), vec(1, 0), vec(2, 0)}, {1.0, 1.1, 1.2}, f.ref,
                                 E::RefState);
  auto const shock = piece(T::Shock, {vec(0, -1), vec(0, -2)}, {0.3, 0.2}, f.ref, E::RefState);
  auto const secondShock = piece(T::Shock, {vec(0, -2), vec(0, -3)}, {0.2, 0.1}, shock);
  auto const composite1 = piece(T::Composite, {vec(2, 1), vec(2, 2)}, {1.15, 1.05}, rarefaction);
  auto const composite2 = piece(T::Composite, {vec(2, 2), vec(2, 3)}, {1.05, 1.02}, composite1);
  auto const poppedShock = piece(T::Shock, {vec(3, 3), vec(4, 4)}, {0.9, 0.8}, composite2);
  auto const lonelyShock = piece(T::Shock, {vec(-1, -1), vec(-2, -2)}, {0.7, 0.6});
  auto const refRarefactionBehindShock =
      piece(T::Rarefaction, {vec(0, 0), vec(-1, 0)}, {0.4, 0.35}, shock, E::RefState);
  f.curve.components_ = {f.ref,       rarefaction, shock,       secondShock,
                         composite1,  composite2,  poppedShock, lonelyShock, refRarefactionBehindShock};

  struct Case {
    char const* name;
    ComponentPtr component;
    CurveIndex index;
    double parameter;
    std::vector<Entry> group;
  };
  std::vector<Case> const cases{
      {"rarefaction from the reference state", rarefaction, 1, 0.5,
       {{vec(1.5, 0), 1.15}, {vec(1, 0), 1.1}, {vec(0, 0), 1.0}, {vec(0, 0), 1.0}}},
      {"shock", shock, 0, 0.5, {{vec(0, -1.5), 0.25}, {vec(0, 0), 0.25}}},
      {"second shock piece", secondShock, 0, 1.0, {{vec(0, -3), 0.1}, {vec(0, 0), 0.1}}},
      {"popped-to shock", poppedShock, 0, 0.0, {{vec(3, 3), 0.9}, {vec(0, 0), 0.9}}},
      {"shock without predecessor", lonelyShock, 0, 0.0, {{vec(-1, -1), 0.7}, {vec(0, 0), 0.7}}},
      {"rarefaction from the reference state behind a shock", refRarefactionBehindShock, 0, 1.0,
       {{vec(-1, 0), 0.35}, {vec(0, 0), 0.4}, {vec(0, 0), 0.4}}},
      // The composite's shock speed 1.03 is the characteristic speed at
      // (1.3, 0) on the rarefaction.
      {"second composite piece", composite2, 0, 0.9,
       {{vec(2, 2.9), 1.023}, {vec(0.23, 0), 1.023}, {vec(0, 0), 1.0}, {vec(0, 0), 1.0}}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Located at;
    at.component_ = c.component;
    at.index_ = c.index;
    at.parameter_ = c.parameter;
    WaveGroup<2> g(f.curve, at, f.law, f.scales, f.attributes, f.interval);
    g.make();
    EXPECT_TRUE(g.made());
    expectGroup(g, c.group);
    EXPECT_EQ(g.refStateIndex(), c.group.size() - 1);
    EXPECT_DOUBLE_EQ(g.refStateSpeed(), 0.5);
    EXPECT_DOUBLE_EQ(g.minSpeed(), c.group.front().speed);
    EXPECT_DOUBLE_EQ(g.maxSpeed(), c.group.back().speed);
  }
}

TEST(WaveGroup, BrokenChainWarnsAndKeepsTheGroup) {
  Curves f;
  auto const shock = piece(T::Shock, {vec(0, -1), vec(0, -2)}, {0.3, 0.2}, f.ref, E::RefState);
  auto const orphanComposite = piece(T::Composite, {vec(2, 1), vec(2, 2)}, {1.15, 1.05});
  auto const orphanRarefaction = piece(T::Rarefaction, {vec(3, 1), vec(3, 2)}, {1.5, 1.6});
  f.curve.components_ = {f.ref, shock, orphanComposite, orphanRarefaction};
  Located at;
  at.component_ = shock;
  WaveGroup<2> g(f.curve, at, f.law, f.scales, f.attributes, f.interval);
  g.make();
  ASSERT_TRUE(g.made());
  for (ComponentPtr const& broken : {orphanComposite, orphanRarefaction}) {
    at.component_ = broken;
    StreamCapture err(std::cerr);
    g.make();
    EXPECT_FALSE(g.made());
    EXPECT_EQ(err.str().rfind("WARNING: WaveGroup<N>::make(): ", 0), 0u) << err.str();
    expectGroup(g, {{vec(0, -1), 0.3}, {vec(0, 0), 0.3}});
  }
  // No component at all: nothing said, nothing changed.
  at.component_ = nullptr;
  StreamCapture err(std::cerr);
  g.make();
  EXPECT_EQ(err.str(), "");
  expectGroup(g, {{vec(0, -1), 0.3}, {vec(0, 0), 0.3}});
}

namespace {
// Left curve: the reference state far away and the polyline (0,0) (1,1)
// (2,0); right curve: its reference state far away, a second component and
// any further ones (`more`, pieces of speed 1 after the reference state).
struct Crossing : Curves {
  Crossing(std::vector<V2> const& right, std::vector<double> const& rightSpeeds,
           std::vector<std::vector<V2>> const& more = {}) {
    leftRef = piece(T::RefState, {vec(-4, -4)}, {0.0});
    rightRef = piece(T::RefState, {vec(4, -4)}, {2.0});
    left = piece(T::Shock, {vec(0, 0), vec(1, 1), vec(2, 0)}, {0.25, 0.5, 0.75}, leftRef, E::RefState);
    rightPiece = piece(T::Shock, right, rightSpeeds, rightRef, E::RefState);
    curve.components_ = {leftRef, left};
    other.components_ = {rightRef, rightPiece};
    for (std::vector<V2> const& states : more)
      other.components_.push_back(
          piece(T::Rarefaction, states, std::vector<double>(states.size(), 1.0), rightRef, E::RefState));
  }
  ComponentPtr leftRef, rightRef, left, rightPiece;
  V2 guess = vec(0, 0), result = vec(0, 0);
  WaveCurveIntersection<2> intersection{curve, other, guess, result, grid, scales, interval};
};
} // namespace

TEST(WaveCurveIntersection, NearestCrossingOfAllComponents) {
  struct Case {
    char const* name;
    std::vector<V2> right;
    std::vector<std::vector<V2>> more;
    V2 guess;
    bool found;
    V2 crossing;
  };
  std::vector<Case> const cases{
      {"two crossings, the right one nearer", {vec(0, 0.5), vec(2, 0.5)}, {}, vec(1.4, 0.6), true, vec(1.5, 0.5)},
      {"two crossings, the left one nearer", {vec(0, 0.5), vec(2, 0.5)}, {}, vec(0.6, 0.6), true, vec(0.5, 0.5)},
      {"at a shared bond end", {vec(1, 2), vec(1, 1), vec(1, 0.5)}, {}, vec(1, 1.2), true, vec(1, 1)},
      {"no component crosses", {vec(0, 3), vec(2, 3)}, {}, vec(1, 1.5), false, vec(0, 0)},
      // The piece nearest to the guess misses the left curve; a farther one
      // crosses it.
      {"a farther component crosses",
       {vec(0, 3), vec(2, 3)},
       {{vec(1.8, -1), vec(1.8, 1)}},
       vec(1, 2.2),
       true,
       vec(1.8, 0.2)},
      // A rarefaction that never left its start lies on the guess: its
      // bond of zero length crosses nothing; of the two equally near
      // crossings of the other piece the first in bond order wins.
      {"a zero-length piece at the guess",
       {vec(0, 0.5), vec(2, 0.5)},
       {{vec(1, 1.5), vec(1, 1.5)}},
       vec(1, 1.5),
       true,
       vec(0.5, 0.5)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Crossing f(c.right, std::vector<double>(c.right.size(), 1.0), c.more);
    f.guess = c.guess;
    StreamCapture err(std::cerr);
    f.intersection.make();
    ASSERT_EQ(f.intersection.found(), c.found);
    if (!c.found)
      continue;
    EXPECT_NEAR(f.result[0], c.crossing[0], 1e-12);
    EXPECT_NEAR(f.result[1], c.crossing[1], 1e-12);
    // Both closest points sit on the crossing.
    for (auto const* p : {&f.intersection.leftClosestPoint, &f.intersection.rightClosestPoint}) {
      auto const q = p->interpPointPtr();
      ASSERT_TRUE(q);
      EXPECT_NEAR(q->state()[0], c.crossing[0], 1e-12);
      EXPECT_NEAR(q->state()[1], c.crossing[1], 1e-12);
    }
  }
}

TEST(WaveCurveIntersection, CrossingAtASharedBondEndIsTheFirstInBondOrder) {
  Crossing f({vec(1, 2), vec(1, 1), vec(1, 0.5)}, {1.0, 1.0, 1.0});
  f.guess = vec(1, 1.2);
  StreamCapture err(std::cerr);
  f.intersection.make();
  ASSERT_TRUE(f.intersection.found());
  // Left bond 0 (its end) before bond 1 (its start); right bond 0 (its end).
  EXPECT_EQ(f.intersection.leftClosestPoint.index(), 0u);
  EXPECT_DOUBLE_EQ(f.intersection.leftClosestPoint.parameter(), 1.0);
  EXPECT_EQ(f.intersection.rightClosestPoint.index(), 0u);
  EXPECT_DOUBLE_EQ(f.intersection.rightClosestPoint.parameter(), 1.0);
}

TEST(WaveCurveRiemannProblem, EmptyCurvesFindNoIntersection) {
  Curves f;
  V2 guess = vec(0, 0), result = vec(0, 0);
  WaveCurveIntersection<2> intersection(f.curve, f.other, guess, result, f.grid, f.scales, f.interval);
  WaveCurveRiemannProblem<2> problem(f.curve, f.other, intersection, f.law, f.scales, f.attributes, f.interval);
  StreamCapture err(std::cerr);
  intersection.make();
  problem.make();
  EXPECT_FALSE(intersection.found());
  EXPECT_FALSE(problem.found());
  EXPECT_EQ(err.str(), "WARNING: no closest point was found; wave curve is empty\n"
                       "WARNING: WaveCurveRiemannProblem<N>::make(): no intersection was found\n");
}

TEST(WaveCurveRiemannProblem, SpeedsInOrderOrEqualAreASolutionOthersAreNot) {
  // Left group: the crossing at speed 0.375 (left shock) and the left
  // reference state; right group: the crossing at the right speed.
  struct Case {
    double rightSpeed;
    bool found;
  };
  // The curves cross again at (1.5, 0.5), at left speed 0.625: out of order
  // in every case here.
  for (Case c : {Case{0.5, true}, Case{0.375, true}, Case{0.25, false}}) {
    SCOPED_TRACE(c.rightSpeed);
    Crossing f({vec(0, 0.5), vec(2, 0.5)}, {c.rightSpeed, c.rightSpeed});
    f.guess = vec(0.6, 0.6);
    WaveCurveRiemannProblem<2> problem(f.curve, f.other, f.intersection, f.law, f.scales, f.attributes,
                                       f.interval);
    StreamCapture err(std::cerr);
    f.intersection.make();
    problem.make();
    ASSERT_TRUE(f.intersection.found());
    EXPECT_EQ(problem.found(), c.found);
    if (c.found) {
      EXPECT_EQ(err.str(), "");
      // The middle state is shared by the two groups.
      EXPECT_EQ(problem.leftWaveGroup().states().front(), problem.rightWaveGroup().states().front());
    } else {
      std::ostringstream expected;
      expected << "WARNING: WaveCurveRiemannProblem<N>::make(): wave group speeds are incompatible\n"
               << "leftMaxSpeed = " << 0.375 << ", rightMinSpeed = " << c.rightSpeed << "\n"
               << "none of the 2 crossings of the wave curves gives compatible speeds\n";
      EXPECT_EQ(err.str(), expected.str());
    }
  }
}

// The nearest crossing's waves are out of order (left speed 0.625 at
// (1.5, 0.5), right speed 0.5); the other crossing's are in order (0.375 at
// (0.5, 0.5)): the solution goes through that one, and the intersection's
// closest points and result point move there with it.
TEST(WaveCurveRiemannProblem, OutOfOrderAtTheNearestCrossingTakesTheNextInOrder) {
  Crossing f({vec(0, 0.5), vec(2, 0.5)}, {0.5, 0.5});
  f.guess = vec(1.4, 0.6);
  WaveCurveRiemannProblem<2> problem(f.curve, f.other, f.intersection, f.law, f.scales, f.attributes, f.interval);
  StreamCapture err(std::cerr);
  f.intersection.make();
  ASSERT_TRUE(f.intersection.found());
  EXPECT_EQ(f.intersection.crossingCount(), 2u);
  EXPECT_NEAR(f.result[0], 1.5, 1e-12);
  problem.make();
  ASSERT_TRUE(problem.found()) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_NEAR(f.result[0], 0.5, 1e-12);
  EXPECT_NEAR(f.result[1], 0.5, 1e-12);
  // Hand-built curves carry no sense of their own: both groups list the
  // crossing first.
  expectGroup(problem.leftWaveGroup(), {{vec(0.5, 0.5), 0.375}, {vec(-4, -4), 0.375}});
  expectGroup(problem.rightWaveGroup(), {{vec(0.5, 0.5), 0.5}, {vec(4, -4), 0.5}});
}

namespace {
template <class Actual>
Actual const& body(plenar::GeomObj const& obj) {
  auto const* b = dynamic_cast<Actual const*>(obj.actual().get());
  if (!b)
    throw std::logic_error("unexpected kind of picture");
  return *b;
}
// Coordinate j of point i of a polyline in a space of dimension d.
double coord(plenar::GeomObj const& line, std::size_t i, std::size_t j, std::size_t d) {
  return body<plenar::ActualPolyline>(line).coords()[i * d + j];
}
} // namespace

TEST(WaveCurveRiemannProblem, PicturesInTheirOrderAndNoneAfterAFailedMake) {
  Crossing f({vec(0, 0.5), vec(2, 0.5)}, {0.5, 0.5});
  f.guess = vec(0.6, 0.6);
  f.attributes.set(CurveAttributes::Text);
  WaveCurveRiemannProblem<2> problem(f.curve, f.other, f.intersection, f.law, f.scales, f.attributes, f.interval);
  StreamCapture err(std::cerr);
  f.intersection.make();
  problem.make();
  ASSERT_TRUE(problem.found());
  plenar::Space const speedSpace("state vs. speed", 3);
  plenar::Space const manifold("wave manifold", 3);
  plenar::Space const slowPaths("space-time family 1", 2);
  {
    // Constant UL, its label, the left waves, the middle state between the
    // groups' speeds, the right waves, constant UR and its label.
    plenar::GeomObj const picture = problem.geomObj(speedSpace);
    auto const& scene = body<plenar::ActualScene>(picture);
    ASSERT_EQ(scene.list().size(), 7u);
    EXPECT_EQ(body<plenar::ActualText>(scene.at(1)).text(), "UL");
    EXPECT_EQ(body<plenar::ActualText>(scene.at(6)).text(), "UR");
    EXPECT_DOUBLE_EQ(coord(scene.at(3), 0, 2, 3), 0.375);
    EXPECT_DOUBLE_EQ(coord(scene.at(3), 1, 2, 3), 0.5);
  }
  {
    // Both groups and the orange link at the middle state.
    plenar::GeomObj const picture = problem.geomObj(manifold);
    auto const& scene = body<plenar::ActualScene>(picture);
    ASSERT_EQ(scene.list().size(), 3u);
    EXPECT_EQ(body<plenar::ActualPolyline>(scene.at(2)).colors().color, plenar::Color::ORANGE);
    EXPECT_DOUBLE_EQ(coord(scene.at(2), 0, 2, 3), 0.375);
    EXPECT_DOUBLE_EQ(coord(scene.at(2), 1, 2, 3), 0.5);
  }
  // A make that fails leaves no picture.
  f.guess = vec(4, 4);
  f.other.components_.clear();
  f.intersection.make();
  problem.make();
  EXPECT_FALSE(problem.found());
  for (plenar::Space const* space : {&speedSpace, &manifold, &slowPaths}) {
    plenar::GeomObj const picture = problem.geomObj(*space);
    EXPECT_TRUE(body<plenar::ActualScene>(picture).list().empty());
  }
}

namespace {
struct HandMadeClassification {};

// A wave curve along the first axis, (0, 0) to (2, 0), and a locus of
// shock points whose left states form the given polylines.
struct LocusCrossing : Curves {
  explicit LocusCrossing(std::vector<std::vector<V2>> const& lines) {
    auto const far = piece(T::RefState, {vec(-4, -4)}, {0.0});
    curve.components_ = {far, piece(T::Shock, {vec(0, 0), vec(1, 0), vec(2, 0)}, {0.1, 0.2, 0.3}, far,
                                    E::RefState)};
    for (auto const& line : lines) {
      auto& polyline = locus.emplace_back();
      for (V2 const& p : line) {
        polyline.emplace_back().coords_ = VecMat::makeVector(p[0], p[1], p[0], p[1] + 5.0);
      }
    }
  }
  std::list<std::list<ClassShockPoint<2>>> locus, model;
  CalcMode mode = CalcMode::General;
  CalcModeSelector<std::list<std::list<ClassShockPoint<2>>>> selector{locus, model, mode};
  Sense locusSense = Sense::Forward;
  V2 guess = vec(0, 0), result = vec(0, 0);
  WaveCurveClass4DIntersection<HandMadeClassification> intersection{scales,     curve, selector, locusSense,
                                                                    projection, guess, result};
};
} // namespace

TEST(WaveCurveClass4DIntersection, CrossingOfTheCurveWithTheLocusSnappedToEnds) {
  struct Case {
    char const* name;
    std::vector<std::vector<V2>> lines;
    V2 guess;
    bool found;
    V2 crossing;
    double s, t;
  };
  std::vector<Case> const cases{
      {"inside both", {{vec(1.5, -1), vec(1.5, 1)}}, vec(1.4, 0.3), true, vec(1.5, 0), 0.5, 0.5},
      {"just past the curve's end", {{vec(2.0008, -1), vec(2.0008, 1)}}, vec(1.9, 0.3), true, vec(2.0008, 0), 1.0,
       0.5},
      {"just before the locus' start", {{vec(1.5, 0.0005), vec(1.5, 1.0005)}}, vec(1.4, 0.3), true, vec(1.5, 0),
       0.5, 0.0},
      {"the locus stops short", {{vec(1.5, 0.5), vec(1.5, 1.5)}}, vec(1.4, 0.3), false, vec(1.5, 0), 0, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    LocusCrossing f(c.lines);
    f.guess = c.guess;
    StreamCapture err(std::cerr);
    f.intersection.make();
    ASSERT_EQ(f.intersection.found(), c.found) << err.str();
    EXPECT_NEAR(f.result[0], c.crossing[0], 1e-12);
    EXPECT_NEAR(f.result[1], c.crossing[1], 1e-12);
    if (!c.found) {
      EXPECT_EQ(err.str(), "WARNING: WaveCurveClass4DIntersection<Class4D>::make():no interection found\n");
      continue;
    }
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(f.intersection.waveCurveClosestPoint().index(), 1u);
    EXPECT_NEAR(f.intersection.waveCurveClosestPoint().parameter(), c.s, 1e-12);
    EXPECT_NEAR(f.intersection.locusClosestPoint().solParameter_, c.t, 1e-12);
  }
}

TEST(WaveCurveClass4DIntersection, EmptyLocusWarnsAndKeepsTheCurvePoint) {
  LocusCrossing f({});
  f.guess = vec(1.4, 0.3);
  StreamCapture err(std::cerr);
  f.intersection.make();
  EXPECT_FALSE(f.intersection.found());
  EXPECT_NE(err.str().find("WARNING: WaveCurveClass4DIntersection<Class4D>::make():no interection found\n"),
            std::string::npos);
  EXPECT_NEAR(f.result[0], 1.4, 1e-12);
  EXPECT_NEAR(f.result[1], 0.0, 1e-12);
}

// A curve along the first axis and a locus line that meets it at a small
// angle far beyond both ends: alternating closest points creep towards the
// crossing, landing on a new bond of the curve every round, so the search
// stops after its rounds with a warning, and the final lines cross outside
// both.
TEST(WaveCurveClass4DIntersection, SearchesThatKeepAlternatingStopAfterFiveRounds) {
  std::vector<V2> axis, slope;
  std::vector<double> speeds;
  for (int i = 0; i <= 80; ++i) {
    double const x = 0.05 * i;
    axis.push_back(vec(x, 0.0));
    slope.push_back(vec(x, 1.0 - 0.1 * x));
    speeds.push_back(0.1 + 0.01 * i);
  }
  LocusCrossing f({slope});
  auto const far = piece(T::RefState, {vec(-4, -4)}, {0.0});
  f.curve.components_ = {far, piece(T::Shock, axis, speeds, far, E::RefState)};
  f.guess = vec(0.0, 0.5);
  struct Trace {
    Trace() { Debug::add(WaveCurveChannels::waveCurveSecBifIntersection); }
    ~Trace() { Debug::remove(WaveCurveChannels::waveCurveSecBifIntersection); }
  } trace;
  StreamCapture err(std::cerr);
  f.intersection.make();
  std::string const text = err.str();
  EXPECT_FALSE(f.intersection.found());
  auto const rounds = WaveCurveClass4DIntersection<HandMadeClassification>::maxIterations;
  ASSERT_EQ(rounds, 5);
  EXPECT_NE(text.find("step 5 : line point_ = "), std::string::npos) << text;
  EXPECT_EQ(text.find("step 6 "), std::string::npos) << text;
  std::string const limit = "WARNING: WaveCurveClass4DIntersection<Class4D>::make():MAX_N_ITERATIONS (5) exceeded\n";
  std::string const none = "WARNING: WaveCurveClass4DIntersection<Class4D>::make():no interection found\n";
  auto const atLimit = text.find(limit);
  ASSERT_NE(atLimit, std::string::npos) << text;
  EXPECT_GT(atLimit, text.find("step 5 : line point_ = "));
  EXPECT_EQ(text.substr(atLimit + limit.size()), none);
  // Each round moved on along the curve, towards the crossing at (10, 0).
  double const x = f.intersection.waveCurveClosestPoint().interpPointPtr()->state()[0];
  EXPECT_GT(x, 0.4);
  EXPECT_LT(x, 1.0);
}

TEST(WaveCurveRiemannProblem, AGroupThatCannotBeWalkedLeavesTheSolutionUnfound) {
  Crossing f({vec(0, 0.5), vec(2, 0.5)}, {0.5, 0.5});
  f.guess = vec(0.6, 0.6);
  WaveCurveRiemannProblem<2> problem(f.curve, f.other, f.intersection, f.law, f.scales, f.attributes, f.interval);
  {
    StreamCapture err(std::cerr);
    f.intersection.make();
    problem.make();
  }
  ASSERT_TRUE(problem.found());
  // The left piece becomes a composite that continues no rarefaction: the
  // crossing is the same, the left group keeps its last waves, and they
  // must not be offered as the new solution.
  f.curve.components_ = {f.leftRef, piece(T::Composite, {vec(0, 0), vec(1, 1), vec(2, 0)}, {0.25, 0.5, 0.75})};
  StreamCapture err(std::cerr);
  f.intersection.make();
  problem.make();
  ASSERT_TRUE(f.intersection.found());
  EXPECT_FALSE(problem.found());
  EXPECT_NE(err.str().find("WARNING: WaveGroup<N>::make(): "), std::string::npos) << err.str();
  plenar::Space const speedSpace("state vs. speed", 3);
  plenar::GeomObj const picture = problem.geomObj(speedSpace);
  EXPECT_TRUE(body<plenar::ActualScene>(picture).list().empty());
}

// Burgers equations in p = u and q = u + v, criteria off: the Riemann
// problem splits into the scalar problems of p (slow, speed 2p) and q
// (fast, speed 2q). Here p falls from p_L to p_R (one shock of speed
// p_L + p_R) and q rises from q_L to q_R (a fan, 2q = xi), with p < q
// throughout: the middle state is (p_R, q_L), and every state of the two
// groups lies on the exact self-similar solution at its speed, within a
// grid cell and an orbit step.
TEST(WaveCurveRiemannProblem, BurgersSolutionIsTheExactOneOfTheTwoScalarProblems) {
  double const pL = 0.3, qL = 0.7, pR = 0.1, qR = 0.9;
  auto const state = [](double p, double q) { return vec(p, q - p); };
  auto const exact = [&](double xi) {
    double const p = xi < pL + pR ? pL : pR;
    double const q = std::clamp(0.5 * xi, qL, qR);
    return vec(p, q);
  };
  TestLaw law;
  Domain<2> const domain(vec(-1, -1), vec(1, 1), Shape::Rectangular);
  curves_test::RealCurveRun left(law, domain), right(law, domain);
  left.refState = state(pL, qL);
  left.family = Family::Slow;
  left.sense = Sense::Forward;
  right.refState = state(pR, qR);
  right.family = Family::Fast;
  right.sense = Sense::Backward;
  StreamCapture err(std::cerr);
  left.curve.make();
  right.curve.make();
  V2 guess = state(pR + 0.02, qL - 0.02), middle = vec(0, 0);
  WaveCurveIntersection<2> intersection(left.curve, right.curve, guess, middle, left.setup.grid, left.setup.scales,
                                        left.setup.interval);
  CurveAttributes attributes;
  WaveCurveRiemannProblem<2> problem(left.curve, right.curve, intersection, law, left.setup.scales, attributes,
                                     left.setup.interval);
  intersection.make();
  problem.make();
  ASSERT_TRUE(problem.found()) << err.str();
  double const h = 2.0 / 64;
  auto const pq = [](V2 const& U) { return vec(U[0], U[0] + U[1]); };
  EXPECT_NEAR(pq(middle)[0], pR, 1e-3 * h);
  EXPECT_NEAR(pq(middle)[1], qL, h);
  for (WaveGroup<2> const* g : {&problem.leftWaveGroup(), &problem.rightWaveGroup()}) {
    ASSERT_FALSE(g->states().empty());
    for (std::size_t k = 0; k < g->states().size(); ++k) {
      V2 const at = pq(g->states()[k]);
      double const xi = g->speeds()[k];
      // The nearest point of the exact solution's graph over speeds within
      // a cell of xi (a shock's two states sit on either side of its jump).
      double best = 1e9;
      for (int j = -20; j <= 20; ++j) {
        V2 const e = exact(xi + h * j / 20.0);
        best = std::min(best, std::max(std::abs(e[0] - at[0]), std::abs(e[1] - at[1])));
      }
      EXPECT_LT(best, h) << k << ": p = " << at[0] << ", q = " << at[1] << ", speed = " << xi;
    }
  }
  // The slow wave is the shock of speed p_L + p_R; the fast fan spans
  // [2 q_L, 2 q_R].
  auto const& slow = problem.leftWaveGroup().speeds();
  EXPECT_NEAR(slow.front(), pL + pR, h);
  EXPECT_NEAR(slow.back(), pL + pR, h);
  auto const& fast = problem.rightWaveGroup().speeds();
  EXPECT_NEAR(fast.front(), 2 * qL, 2 * h);
  EXPECT_NEAR(fast.back(), 2 * qR, 2 * h);
}
