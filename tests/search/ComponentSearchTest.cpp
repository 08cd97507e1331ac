// The closest point on a curve made of components, on a test curve of
// states with speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TestVectors.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "results/Result.h"
#include "search/InterpolatedClosestPoint.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

// States with a speed each, linear in between.
struct TestCurve {
  using Point = V;
  std::vector<V> states;
  std::vector<double> speeds;
  std::vector<V> const& points() const { return states; }
  // The index of the last point has no segment after it, so t is ignored there and the last state
  // and speed come back. Writing i + 1 instead of size() - 1 avoids unsigned wraparound, but
  // states.back() still needs at least one state.
  std::shared_ptr<StateSpeedPoint<2>> interpolant(std::size_t i, double t) const {
    if (i + 1 >= states.size())
      return std::make_shared<StateSpeedPoint<2>>(states.back(), speeds.back());
    // State and speed share one weight. For i = 0 and t = 0.25 on (0, 0) to (4, 0) with speeds 10
    // and 20 this gives (1, 0) and 12.5.
    return std::make_shared<StateSpeedPoint<2>>((1 - t) * states[i] + t * states[i + 1],
                                                (1 - t) * speeds[i] + t * speeds[i + 1]);
  }
};

struct TestComponent : SearchableComponent<TestCurve> {
  using SearchableComponent<TestCurve>::SearchableComponent;
};

using InterpSearch = InterpolatedClosestPoint<V, StateSpeedPoint<2>, TestCurve, TestComponent, Result>;

std::shared_ptr<TestComponent> component(std::vector<V> states) {
  auto curve = std::make_shared<TestCurve>();
  // Speeds are 10, 20, 30 by position, so an expected speed identifies the place on the curve: 15
  // is halfway along the first segment. The loop runs before the move below because it needs the
  // size of states.
  for (std::size_t i = 0; i < states.size(); ++i) curve->speeds.push_back(10.0 * double(i + 1));
  curve->states = std::move(states);
  return std::make_shared<TestComponent>(curve);
}

}  // namespace

TEST(ComponentClosestPoint, EdgeCasesOnATestCurve) {
  struct Case {
    char const* what;
    std::vector<std::vector<V>> components;
    V guess;
    std::size_t component;
    // Index of the point where the found segment starts. The far end of a three-point curve is
    // therefore index 1 with parameter 1.0, not index 2 with parameter 0.
    CurveIndex index;
    double parameter;
    V state;
    double speed;
  };
  // The tie case has distance 1 to both components and expects the first one. In the one-point
  // case there is no segment to project on, so index 0 and parameter 0 stand for the point itself.
  std::vector<Case> const cases{
      {"beyond the end", {{vec(0, 0), vec(1, 0), vec(2, 0)}}, vec(3, 1), 0, 1, 1.0, vec(2, 0), 30},
      {"before the first point", {{vec(0, 0), vec(1, 0), vec(2, 0)}}, vec(-1, 1), 0, 0, 0.0, vec(0, 0), 10},
      {"a one-point component", {{vec(5, 5), vec(6, 5)}, {vec(0, 0)}}, vec(0.1, 0.1), 1, 0, 0.0, vec(0, 0), 10},
      {"two components equally near", {{vec(0, 1), vec(1, 1)}, {vec(0, -1), vec(1, -1)}}, vec(0.5, 0), 0, 0, 0.5,
       vec(0.5, 1), 15},
      {"foot inside a segment", {{vec(0, 0), vec(4, 0), vec(4, 4)}}, vec(1, -2), 0, 0, 0.25, vec(1, 0), 12.5},
  };
  for (Case const& c : cases) {
    SearchableContainer<TestComponent> container;
    for (auto const& states : c.components) container.components_.push_back(component(states));
    V guess = c.guess, out;
    InterpSearch search(container, guess, out);
    search.make();
    auto it = container.components_.begin();
    std::advance(it, c.component);
    // Compares pointers, so the right component is recognised by identity and not by equal
    // coordinates.
    EXPECT_EQ(search.componentPtr(), *it) << c.what;
    EXPECT_EQ(search.index(), c.index) << c.what;
    EXPECT_DOUBLE_EQ(search.parameter(), c.parameter) << c.what;
    EXPECT_DOUBLE_EQ(out[0], c.state[0]) << c.what;
    EXPECT_DOUBLE_EQ(out[1], c.state[1]) << c.what;
    ASSERT_TRUE(search.interpPointPtr()) << c.what;
    EXPECT_DOUBLE_EQ(search.interpPointPtr()->speed(), c.speed) << c.what;
    EXPECT_DOUBLE_EQ(search.interpPointPtr()->state()[0], c.state[0]) << c.what;
    // The stored distance is the plain norm, not its square: for the guess (3, 1) and the end (2,
    // 0) it is the square root of 2.
    EXPECT_DOUBLE_EQ(search.minDistance_, norm(out - guess)) << c.what;
  }
}

TEST(ComponentClosestPoint, AnEmptyCurveLeavesTheGuessAndNoPoint) {
  SearchableContainer<TestComponent> container;
  // The marker (9, 9) differs from the guess, so finding 0.3 and 0.4 in out shows that make wrote
  // the guess there.
  V guess = vec(0.3, 0.4), out = vec(9, 9);
  InterpSearch search(container, guess, out);
  search.make();
  EXPECT_EQ(out[0], 0.3);
  EXPECT_FALSE(search.interpPointPtr());
  EXPECT_FALSE(search.componentPtr());
  // A component without points is a separate case from a container without components; both must
  // end with no interpolated point.
  container.components_.push_back(component({}));
  search.make();
  EXPECT_EQ(out[1], 0.4);
  EXPECT_FALSE(search.interpPointPtr());
}

TEST(ComponentClosestPoint, ResetPlacesThePointWithoutASearch) {
  SearchableContainer<TestComponent> container;
  container.components_.push_back(component({vec(0, 0), vec(2, 0), vec(2, 2)}));
  V guess, out;
  InterpSearch search(container, guess, out);
  // Segment 1 runs from (2, 0) to (2, 2) with speeds 20 and 30, so parameter 0.25 gives y = 0.5
  // and speed 0.75 * 20 + 0.25 * 30 = 22.5.
  search.reset(container.components_.front(), 1, 0.25);
  EXPECT_EQ(search.index(), 1U);
  EXPECT_EQ(search.interpPointPtr()->state()[1], 0.5);
  EXPECT_EQ(search.interpPointPtr()->speed(), 22.5);
  // Keeps the component and the index and moves along the same segment, here to its end (2, 2).
  search.resetParameter(1.0);
  EXPECT_EQ(search.interpPointPtr()->state()[1], 2.0);
  nlohmann::json j;
  to_json(j, search);
  // The JSON has to carry the parameter set last, 1.0, and not the 0.25 given to reset.
  EXPECT_EQ(j.at("parameter_"), 1.0);
}
