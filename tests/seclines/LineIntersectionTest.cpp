// Crossings of a straight line with hand-made curves of components: each
// crossing is where the segment meets the line (its state on both, its
// parameter and speed interpolated on the segment), only strict changes of
// side count, the line is infinite, and the nearest crossing to a guess
// wins with ties kept by the first met. Without a crossing the interface is
// empty and the output point keeps its value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "InterpolatedLineIntersection.h"
#include "ListCurve.h"
#include "PictureBodies.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "StreamCapture.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "search/SearchableContainer.h"

namespace {

using listcurve::ListComponent;
using listcurve::V2;
using Comp = WaveCurveComponent<2>;
using Search = AbstractLineIntersection<StateSpeedPoint<2>, InterpCurve<2>, Comp, Result>;
using Nearest = InterpolatedLineIntersection<StateSpeedPoint<2>, InterpCurve<2>, Comp, Result>;

V2 vec(double a, double b) { return VecMat::makeVector(a, b); }

std::shared_ptr<Comp> component(std::vector<V2> const& states) {
  std::vector<double> speeds;
  for (std::size_t i = 0; i < states.size(); ++i) speeds.push_back(1.0 + 0.5 * double(i));
  return std::make_shared<ListComponent>(WaveCurveType::Rarefaction, states, speeds);
}

// The line x + y = 1 through A = (1, 0) and B = (0, 1).
struct LineSetup {
  LineSetup() {
    line.startingPoint_ = vec(1, 0);
    line.endingPoint_ = vec(0, 1);
    line.make();
  }
  LineResult<2> line{"line", true};
  SearchableContainer<Comp> container;
  V2 guess = vec(0, 0);
  V2 out = vec(-7, -7);
};

struct Case {
  char const* what;
  std::vector<std::vector<V2>> components;
  // Expected crossings: component, segment index, parameter.
  struct Crossing {
    std::size_t component, index;
    double parameter;
  };
  std::vector<Crossing> crossings;
};

std::vector<Case> const cases = {
    {"a segment across the line", {{vec(0, 0), vec(1, 1)}}, {{0, 0, 0.5}}},
    {"the second of three segments", {{vec(0, 0), vec(0.2, 0.2), vec(0.8, 0.8), vec(1, 1.5)}}, {{0, 1, 0.5}}},
    {"back and forth: two crossings", {{vec(0, 0), vec(0.75, 0.75), vec(-0.25, 0.75)}}, {{0, 0, 2.0 / 3}, {0, 1, 0.5}}},
    {"points on the line only", {{vec(1, 0), vec(0.5, 0.5), vec(0, 1)}}, {}},
    {"touching the line without crossing", {{vec(0, 0), vec(0.5, 0.5), vec(0, 0.2)}}, {}},
    {"through a point on the line", {{vec(0, 0), vec(0.5, 0.5), vec(1, 1)}}, {}},
    {"one point", {{vec(2, 2)}}, {}},
    {"no point", {{}}, {}},
    {"beyond the end B", {{vec(-2, 2), vec(-2, 4)}}, {{0, 0, 0.5}}},
    {"before the start A", {{vec(3, -3), vec(3, -1)}}, {{0, 0, 0.5}}},
    {"two components", {{vec(0, 0), vec(0.25, 0.25)}, {vec(2, 0), vec(0, -2), vec(0, 0)}},
     {{1, 0, 0.25}}},
};

}  // namespace

TEST(LineIntersection, CrossingsOfTheTable) {
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    LineSetup s;
    std::vector<std::shared_ptr<Comp>> comps;
    for (auto const& states : c.components) comps.push_back(component(states));
    s.container.components_.assign(comps.begin(), comps.end());
    Search search(s.line, s.container);
    search.make();
    ASSERT_EQ(search.crossings().size(), c.crossings.size());
    auto it = search.crossings().begin();
    for (auto const& expected : c.crossings) {
      auto const& h = *it++;
      EXPECT_EQ(h.component, comps[expected.component]);
      EXPECT_EQ(h.index, expected.index);
      EXPECT_NEAR(h.parameter, expected.parameter, 1e-14);
      ASSERT_TRUE(h.interpPoint);
      auto const& X = comps[expected.component]->curvePtr()->points();
      V2 const P = (1 - expected.parameter) * X[expected.index] + expected.parameter * X[expected.index + 1];
      EXPECT_NEAR(h.interpPoint->state()[0], P[0], 1e-14);
      EXPECT_NEAR(h.interpPoint->state()[1], P[1], 1e-14);
      // On the line x + y = 1.
      EXPECT_NEAR(h.interpPoint->state()[0] + h.interpPoint->state()[1], 1.0, 1e-14);
      double const speed = 1.0 + 0.5 * (double(expected.index) + expected.parameter);
      EXPECT_NEAR(h.interpPoint->speed(), speed, 1e-14);
    }
    // A second make finds the same, not twice as many.
    search.make();
    EXPECT_EQ(search.crossings().size(), c.crossings.size());
  }
}

TEST(LineIntersection, PictureHasOnePointPerCrossingInTwoDimensionsOnly) {
  LineSetup s;
  s.container.components_ = {component({vec(0, 0), vec(0.75, 0.75), vec(-0.25, 0.75)})};
  Search search(s.line, s.container);
  search.make();
  plenar::Space const plane("state space", 2);
  plenar::GeomObj const picture = search.geomObj(plane);
  auto const& scene = pictures::body<plenar::ActualScene>(picture);
  ASSERT_EQ(scene.list().size(), 2u);
  EXPECT_EQ(pictures::body<plenar::ActualPoint>(scene.at(0)).coords(), (std::vector<double>{0.5, 0.5}));
  EXPECT_EQ(pictures::body<plenar::ActualPoint>(scene.at(1)).coords(), (std::vector<double>{0.25, 0.75}));
  EXPECT_TRUE(search.geomObj(plenar::Space("wave manifold", 3)).empty());
}

TEST(LineIntersection, NearestCrossingToTheGuessIsChosen) {
  LineSetup s;
  // Crossings at (0.5, 0.5) and (0.25, 0.75) on one component, (0.9, 0.1)
  // on a second.
  auto first = component({vec(0, 0), vec(0.75, 0.75), vec(-0.25, 0.75)});
  auto second = component({vec(0.9, -1), vec(0.9, 1)});
  s.container.components_ = {first, second};
  Nearest nearest(s.line, s.container, s.guess, s.out);
  for (auto const& [guess, comp, index, state] :
       std::vector<std::tuple<V2, std::shared_ptr<Comp>, std::size_t, V2>>{
           {vec(0.4, 0.4), first, 0, vec(0.5, 0.5)},
           {vec(0, 1), first, 1, vec(0.25, 0.75)},
           {vec(1, -0.2), second, 0, vec(0.9, 0.1)}}) {
    s.guess = guess;
    nearest.make();
    ASSERT_TRUE(nearest.interpPointPtr());
    EXPECT_EQ(nearest.componentPtr(), comp);
    EXPECT_EQ(nearest.index(), index);
    EXPECT_NEAR(s.out[0], state[0], 1e-14);
    EXPECT_NEAR(s.out[1], state[1], 1e-14);
    EXPECT_NEAR(nearest.bestDistance(), norm(guess - state), 1e-14);
    EXPECT_EQ(nearest.interpPointPtr()->state(), s.out);
  }
}

TEST(LineIntersection, EquallyNearCrossingsKeepTheFirstMet) {
  LineSetup s;
  // Two crossings at (0.5, 0.5) on two components, and within one
  // component two crossings symmetric about the guess.
  auto a = component({vec(0, 0), vec(1, 1)});
  auto b = component({vec(1, 1), vec(0, 0)});
  s.guess = vec(0.5, 0.5);
  s.container.components_ = {a, b};
  Nearest nearest(s.line, s.container, s.guess, s.out);
  nearest.make();
  EXPECT_EQ(nearest.componentPtr(), a);
  s.container.components_ = {b, a};
  nearest.make();
  EXPECT_EQ(nearest.componentPtr(), b);

  auto zigzag = component({vec(0, 0.5), vec(1, 0.5), vec(1, 1.5), vec(0.5, 0), vec(0.5, 1)});
  s.container.components_ = {zigzag};
  s.guess = vec(0.5, 0.5);
  nearest.make();
  ASSERT_EQ(nearest.crossings().size(), 3u);
  EXPECT_EQ(nearest.index(), 0u);
  EXPECT_NEAR(nearest.parameter(), 0.5, 1e-14);
}

TEST(LineIntersection, WithoutCrossingTheInterfaceIsEmptyAndTheOutputPointStays) {
  LineSetup s;
  auto c = component({vec(0, 0), vec(1, 1)});
  s.container.components_ = {c};
  Nearest nearest(s.line, s.container, s.guess, s.out);
  plenar::Space const plane("state space", 2);
  // Before the first make.
  EXPECT_FALSE(nearest.interpPointPtr());
  EXPECT_EQ(nearest.bestDistance(), std::numeric_limits<double>::max());
  nearest.make();
  ASSERT_TRUE(nearest.interpPointPtr());
  EXPECT_FALSE(nearest.geomObj(plane).empty());
  // The curve moves away from the line: the crossing found before is gone.
  s.container.components_ = {component({vec(0, 0), vec(0.2, 0.2)}), component({vec(3, 0)})};
  s.out = vec(-7, -7);
  nearest.make();
  EXPECT_FALSE(nearest.interpPointPtr());
  EXPECT_FALSE(nearest.componentPtr());
  EXPECT_EQ(nearest.index(), 0u);
  EXPECT_EQ(nearest.parameter(), 0.0);
  EXPECT_EQ(nearest.bestDistance(), std::numeric_limits<double>::max());
  EXPECT_EQ(s.out, vec(-7, -7));
  EXPECT_TRUE(nearest.geomObj(plane).empty());
}

TEST(LineIntersection, NearestPictureIsThePointTheOutputHolds) {
  LineSetup s;
  s.container.components_ = {component({vec(0, 0), vec(1, 1)})};
  Nearest nearest(s.line, s.container, s.guess, s.out);
  nearest.make();
  plenar::Space const plane("state space", 2);
  s.out = vec(0.3, 0.1);
  plenar::GeomObj const picture = nearest.geomObj(plane);
  EXPECT_EQ(pictures::body<plenar::ActualPoint>(picture).coords(), (std::vector<double>{0.3, 0.1}));
  EXPECT_TRUE(nearest.geomObj(plenar::Space("wave manifold", 3)).empty());
}

TEST(LineIntersection, SegmentNearlyAlongTheLineCrossesWithoutBreakdown) {
  // The segment changes side by 1e-12 at each end: its crossing is its
  // middle, found without a singular system (and without its warning).
  LineSetup s;
  s.container.components_ = {component({vec(0.2, 0.8 - 1e-12), vec(0.8, 0.2 + 1e-12)})};
  Search search(s.line, s.container);
  StreamCapture err(std::cerr);
  search.make();
  EXPECT_EQ(err.str(), "");
  ASSERT_EQ(search.crossings().size(), 1u);
  EXPECT_NEAR(search.crossings().front().parameter, 0.5, 1e-3);
  EXPECT_NEAR(search.crossings().front().interpPoint->state()[0], 0.5, 1e-3);
}
