// The search base walks polylines with a window of three points as its
// contract says; the correspondence base finds closest and corresponding
// points of curves of pairs of states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/Correspondence.h"
#include "riemann/contour/Search.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

// The result base a search derives from: only its `make` matters here.
class PlainResult {
public:
  virtual ~PlainResult() = default;
  virtual void make() {}
};

// Points are numbers (the first coordinate); the condition logs every call
// and answers true at the points listed in `hits`. The output point counts
// the calls of its polyline, so a hit shows how many calls it has seen.
class LoggingSearch : public Search<V2, PlainResult> {
public:
  using Search::Search;
  bool condition(Iterator begin, Iterator, Iterator current, V2 const& previous, V2 const& point, V2 const& next,
                 V2& out) override {
    log.push_back(std::to_string(int(previous[0])) + std::to_string(int(point[0])) + std::to_string(int(next[0])));
    EXPECT_EQ((*current)[0], point[0]);
    EXPECT_EQ((*begin)[1], point[1]);  // the polyline's own begin
    out[0] = point[0];
    out[1] += 1;
    for (int h : hits)
      if (h == int(point[0])) return true;
    return false;
  }
  std::vector<std::string> log;
  std::vector<int> hits;
};

std::list<V2> polyline(int first, int n, double tag = 0) {
  std::list<V2> l;
  for (int k = 0; k < n; ++k) l.push_back(VecMat::makeVector(double(first + k), tag));
  return l;
}

TEST(Search, WindowOfThreePointsPerPolylineSize) {
  struct Case {
    int n;
    std::vector<std::string> calls;  // previous, current, next
  } const cases[] = {
      {0, {}},
      {1, {}},
      {2, {"112", "122"}},
      {3, {"112", "123", "233"}},
      {5, {"112", "123", "234", "345", "455"}},
  };
  for (auto const& c : cases) {
    auto const l = polyline(1, c.n);
    LoggingSearch s(l);
    s.hits = {1, 2, 3, 4, 5};
    s.make();
    EXPECT_EQ(s.log, c.calls) << c.n;
    if (c.n < 2) {
      EXPECT_TRUE(s.solutions_.empty());
    } else {
      ASSERT_EQ(s.solutions_.size(), 1u);
      // One output point per polyline, keeping what the last call left.
      double calls = 0;
      for (auto const& p : s.solutions_.front()) EXPECT_EQ(p[1], ++calls);
      EXPECT_EQ(calls, c.n);
    }
  }
}

TEST(Search, OnlyPolylinesWithHitsAreFoundAndMakeRebuilds) {
  std::list<std::list<V2>> lines{polyline(1, 3, 1), polyline(4, 4, 2), polyline(8, 2, 3)};
  LoggingSearch s(lines);
  s.hits = {5, 7};
  s.make();
  ASSERT_EQ(s.solutions_.size(), 1u);
  std::list<V2> const& found = s.solutions_.front();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found.front()[0], 5);
  EXPECT_EQ(found.back()[0], 7);
  EXPECT_EQ(s.log.size(), 9u);
  s.make();
  EXPECT_EQ(s.solutions_.size(), 1u);
  // A copy searches the same polylines.
  LoggingSearch copy(s);
  copy.log.clear();
  copy.make();
  EXPECT_EQ(copy.solutions_.size(), 1u);
  EXPECT_EQ(copy.log.size(), 9u);
}

// Pairs of states as contour points: left state (x0, x1), right (x2, x3).
ConsPoint<4> pair(double a, double b, double c, double d) {
  ConsPoint<4> p;
  p.coords_ = VecMat::makeVector(a, b, c, d);
  return p;
}

using Corr = Correspondence<2, ConsPoint<4>>;

TEST(Correspondence, ClosestPointsOnTablesOfCases) {
  // Left states along y = 0 from x = 0 to 2, right states along y = 3.
  std::list<std::list<ConsPoint<4>>> lines{{pair(0, 0, 0, 3), pair(1, 0, 1, 3), pair(2, 0, 2, 3)}};
  Corr corr(lines);
  ASSERT_TRUE(corr.isValid());
  struct Case {
    char const* what;
    double x, y;
    bool side;         // the side closest_point answers
    double d2;         // its squared distance
    int bond;          // index of the bond's first point
    double t;          // parameter on the bond
  } const cases[] = {
      {"near the left curve", 0.5, 1.0, true, 1.0, 0, 0.5},
      {"equal distances", 1.25, 1.5, true, 2.25, 1, 0.25},
      {"near the right curve", 1.75, 2.5, false, 0.25, 1, 0.75},
      {"before the first point", -1.0, 0.0, true, 1.0, 0, 0.0},
      {"beyond the last point", 3.0, -1.0, true, 2.0, 1, 1.0},
      {"a node: the earlier bond", 1.0, -0.5, true, 0.25, 0, 1.0},
  };
  for (auto const& c : cases) {
    Corr::Iterator it;
    double t = -1;
    bool side = false;
    double const d2 = corr.closest_point(VecMat::makeVector(c.x, c.y), it, t, side);
    EXPECT_EQ(side, c.side) << c.what;
    EXPECT_DOUBLE_EQ(d2, c.d2) << c.what;
    EXPECT_EQ(std::distance(lines.front().cbegin(), it), c.bond) << c.what;
    EXPECT_DOUBLE_EQ(t, c.t) << c.what;
    // The corresponding state is the other side's state at the same position.
    V2 const other = Corr::corresponding_point(it, t, side);
    EXPECT_DOUBLE_EQ(other[0], c.bond + c.t) << c.what;
    EXPECT_DOUBLE_EQ(other[1], c.side ? 3.0 : 0.0) << c.what;
  }
}

TEST(Correspondence, TiesGoToTheFirstPolylineAndNoBondMeansNoAnswer) {
  std::list<std::list<ConsPoint<4>>> lines{{pair(5, 5, 0, 0)},  // one point: skipped
                                           {pair(0, 1, 7, 7), pair(2, 1, 8, 8)},
                                           {pair(0, -1, 9, 9), pair(2, -1, 9, 10)}};
  Corr corr(lines);
  Corr::Iterator it;
  double t = 0;
  double const d2 = corr.closest_left_point(VecMat::makeVector(1.0, 0.0), it, t);
  EXPECT_DOUBLE_EQ(d2, 1.0);
  EXPECT_EQ((*it).coords_[2], 7.0);  // the second polyline, not the third
  // A zero-length bond behaves as its first point.
  std::list<ConsPoint<4>> const stay{pair(5, 5, 0, 0), pair(5, 5, 1, 1)};
  t = 0.5;
  EXPECT_DOUBLE_EQ(Corr::sqr_distance_to_bond(VecMat::makeVector(1.0, 2.0), true, stay.cbegin(), t), 16.0 + 9.0);
  EXPECT_EQ(t, 0.0);

  std::list<std::list<ConsPoint<4>>> single{{pair(1, 1, 1, 1)}};
  Corr none(single);
  EXPECT_FALSE(none.isValid());
  t = 0.5;
  EXPECT_EQ(none.find_closest_point(VecMat::makeVector(0.0, 0.0), true, it, t), std::numeric_limits<double>::max());
  EXPECT_EQ(t, 0.5);
}

TEST(Correspondence, CorrespondingStatesOfACurvePassingTwiceNearX) {
  // The left curve goes out along y = 0 and comes back along y = 0.2; the
  // right states are the left ones moved up by 10.
  std::list<std::list<ConsPoint<4>>> lines{
      {pair(0, 0, 0, 10), pair(2, 0, 2, 10), pair(2, 0.2, 2, 10.2), pair(0, 0.2, 0, 10.2)}};
  Corr corr(lines);
  V2 const x = VecMat::makeVector(1.0, 0.1);
  Corr::Iterator it;
  double t;
  bool side;
  double const d2 = corr.closest_point(x, it, t, side);
  EXPECT_TRUE(side);
  std::vector<V2> states;
  corr.corresponding_points(x, d2, side, states);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_DOUBLE_EQ(states[0][1], 10.0);
  EXPECT_DOUBLE_EQ(states[1][1], 10.2);
  // Slightly nearer to the lower branch: only it is within the margin.
  states.clear();
  V2 const lower = VecMat::makeVector(1.0, 0.099);
  corr.corresponding_points(lower, corr.closest_point(lower, it, t, side), side, states);
  EXPECT_EQ(states.size(), 1u);
  // Nodes within the margin.
  std::list<Corr::Iterator> nodes;
  V2 const corner = VecMat::makeVector(2.5, 0.1);
  corr.corresponding_iterators(corner, 0.25 + 0.01, true, nodes);
  EXPECT_EQ(nodes.size(), 2u);
}

TEST(Correspondence, ExactHitOnTheCurveFindsItsCorrespondingState) {
  std::list<std::list<ConsPoint<4>>> lines{{pair(0, 0, 5, 5), pair(1, 1, 6, 7)}};
  Corr corr(lines);
  V2 const x = VecMat::makeVector(0.5, 0.5);
  bool side;
  std::vector<V2> states;
  double const d2 = corr.find_closest_corresponding_points(x, side, states);
  EXPECT_EQ(d2, 0.0);
  EXPECT_TRUE(side);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_DOUBLE_EQ(states[0][0], 5.5);
  EXPECT_DOUBLE_EQ(states[0][1], 6.0);
  // The nodes keep the strict comparison: a query on a node with d2 = 0
  // appends no iterator, a positive d2 admits the nodes within the margin.
  std::list<Corr::Iterator> nodes;
  V2 const node = VecMat::makeVector(1.0, 1.0);
  corr.corresponding_iterators(node, 0.0, true, nodes);
  EXPECT_TRUE(nodes.empty());
  corr.corresponding_iterators(node, 1e-12, true, nodes);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes.front()->coords_[2], 6.0);
}

TEST(Correspondence, ClassifiedShockPoints) {
  auto shock = [](double a, double b, double c, double d) {
    ClassShockPoint<2> p;
    p.coords_ = VecMat::makeVector(a, b, c, d);
    return p;
  };
  std::list<std::list<ClassShockPoint<2>>> lines{{shock(0, 0, 1, 1), shock(1, 0, 2, 1)}};
  Correspondence<2, ClassShockPoint<2>> corr(lines);
  Correspondence<2, ClassShockPoint<2>>::Iterator it;
  double t;
  bool side;
  EXPECT_DOUBLE_EQ(corr.closest_point(VecMat::makeVector(1.5, 1.25), it, t, side), 0.0625);
  EXPECT_FALSE(side);
  EXPECT_DOUBLE_EQ(t, 0.5);
  std::vector<V2> states;
  bool s2;
  corr.find_closest_corresponding_points(VecMat::makeVector(1.5, 1.25), s2, states);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_DOUBLE_EQ(states[0][0], 0.5);
}

}  // namespace
