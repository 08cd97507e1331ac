// The closest-point search over polylines of typed points, and the point
// kinds that tell it the state of a point and how to interpolate.
#include <gtest/gtest.h>

#include "TestVectors.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"

#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/Result.h"
#include "results/Table.h"
#include "search/ClassInflInterpolatable.h"
#include "search/ClassShockInterpolatable.h"
#include "search/ClassStateInterpolatable.h"
#include "search/ClosestPoint.h"
#include "search/ConsInflInterpolatable.h"
#include "search/ConsStateInterpolatable.h"
#include "search/DVecInterpolatable.h"
#include "TestGrids.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

// A test point: a state and a label that interpolation takes from the
// first point, so that a found point tells which segment it came from.
struct TestPoint {
  V x{0.0};
  // Labels from lines() start at 0, so -1 can only come from a point that was left at its
  // defaults: it marks a search that found nothing and an interpolation past the end.
  int label = -1;
};
std::ostream& operator<<(std::ostream& os, TestPoint const& p) { return os << p.x << " #" << p.label; }

// The using-declaration keeps the base's other interpolate overloads visible. The override below
// would hide them by name, and the position-form test calls one of them with two iterators on a
// TestKind.
class TestKind : public Interpolatable<TestPoint, 2> {
public:
  using Interpolatable<TestPoint, 2>::interpolate;
  V state(TestPoint const& p) const override { return p.x; }
  // At t = 0 the sum is p0's state exactly, which lets the edge cases compare coordinates with
  // EXPECT_EQ. The label stays p0's even at t = 1.
  TestPoint interpolate(TestPoint const& p0, TestPoint const& p1, double t) const override {
    return {p0.x + t * (p1.x - p0.x), p0.label};
  }
};

using Line = std::list<TestPoint>;
using Lines = std::list<Line>;
using TestSearch = ClosestPoint<TestPoint, 2, Result>;

// Polylines from lists of states, labelled 10 * polyline + point.
Lines lines(std::vector<std::vector<V>> const& states) {
  Lines ls;
  int i = 0;
  for (auto const& l : states) {
    Line& line = ls.emplace_back();
    int j = 0;
    for (V const& x : l) line.push_back({x, 10 * i + j++});
    // Counts empty polylines too, so a label tells the place in the list: the first point of the
    // second polyline is 10 even when the first polyline has none. Labels stay distinct as long as
    // no polyline has more than ten points.
    ++i;
  }
  return ls;
}

// What one search leaves behind, copied out because the kind and the search object end with
// search().
struct Outcome {
  bool found;
  V out;
  double t;
  double distance;
  int label;
  std::string err;
};

// No edge case has (9, 9) as its answer, so finding it in the output afterwards means that the
// search wrote nothing there. Only make() runs under the capture, so err holds just its warnings.
Outcome search(Lines const& ls, V const& guess, V start = vec(9, 9)) {
  TestKind kind;
  V out = start;
  TestSearch s("Test", kind, ls, unitSquareScales(), guess, out);
  testing::internal::CaptureStderr();
  s.make();
  std::string const err = testing::internal::GetCapturedStderr();
  return {s.found_, out, s.solParameter_, s.minDistance_, s.solInterpolatedPoint().label, err};
}

// The distance expected of a search without a solution, in both edge cases that find nothing.
double const BIG = std::numeric_limits<double>::max();

}  // namespace

TEST(ClosestPoint, EdgeCasesOfPolylinesAndGuesses) {
  struct Case {
    char const* what;
    std::vector<std::vector<V>> states;
    V guess;
    bool found;
    V out;
    double t;
    double distance;
    int label;
    char const* warning;
  };
  double const s2 = std::sqrt(2.0);
  // A vertex between two segments is credited to the segment that starts there: guess (2, -1) on
  // (0, 0), (1, 0), (1, 1) gives label 1 with t = 0, not label 0 with t = 1. Only the end of a
  // polyline is reported with t = 1. A segment shorter than 1e-6 counts as its start point, hence
  // the distance 2 and not 2 - 1e-7. The two failures differ in the output: an empty list yields
  // the guess, a list with nothing to walk leaves the output alone.
  std::vector<Case> const cases{
      {"one polyline of one point", {{vec(1, 1)}}, vec(4, 5), true, vec(1, 1), 0, 5, 0, ""},
      {"guess before the start", {{vec(0, 0), vec(1, 0), vec(2, 0)}}, vec(-1, 1), true, vec(0, 0), 0, s2, 0, ""},
      {"guess beyond the end", {{vec(0, 0), vec(1, 0), vec(2, 0)}}, vec(3, 1), true, vec(2, 0), 1, s2, 1, ""},
      {"inner vertex", {{vec(0, 0), vec(1, 0), vec(1, 1)}}, vec(2, -1), true, vec(1, 0), 0, s2, 1, ""},
      {"foot inside a segment", {{vec(0, 0), vec(2, 0), vec(2, 2)}}, vec(0.5, -1), true, vec(0.5, 0), 0.25, 1, 0,
       ""},
      {"equidistant polylines: the first wins",
       {{vec(0, 1), vec(1, 1)}, {vec(0, -1), vec(1, -1)}}, vec(0.5, 0), true, vec(0.5, 1), 0.5, 1, 0, ""},
      {"a later one-point polyline never counts",
       {{vec(5, 5), vec(6, 5)}, {vec(0, 0)}}, vec(0, 0), true, vec(5, 5), 0, std::sqrt(50.0), 0, ""},
      {"zero-length inner segment", {{vec(0, 0), vec(1, 0), vec(1, 0), vec(2, 0)}}, vec(1, 1), true, vec(1, 0), 0, 1,
       1, ""},
      {"last segment shorter than 1e-6", {{vec(0, 0), vec(1, 0), vec(1 + 1e-7, 0)}}, vec(3, 0), true, vec(1, 0), 0,
       2, 1, ""},
      {"empty list", {}, vec(0.3, 0.4), false, vec(0.3, 0.4), 0, BIG, -1, ">: curve is empty\n"},
      {"empty first polyline, a later segment wins",
       {{}, {vec(0, 0), vec(2, 0)}}, vec(1, 3), true, vec(1, 0), 0.5, 3, 10, ""},
      {"empty first polyline, nothing else walkable",
       {{}, {vec(0, 0)}}, vec(1, 3), false, vec(9, 9), 0, BIG, -1, ">: no solution found\n"},
  };
  for (Case const& c : cases) {
    Outcome const o = search(lines(c.states), c.guess);
    EXPECT_EQ(o.found, c.found) << c.what;
    // Exact comparison works because the states and parameters of the cases are chosen so that the
    // interpolation does not round; the parameter and the distance get a few units in the last
    // place.
    EXPECT_EQ(o.out[0], c.out[0]) << c.what;
    EXPECT_EQ(o.out[1], c.out[1]) << c.what;
    EXPECT_DOUBLE_EQ(o.t, c.t) << c.what;
    EXPECT_DOUBLE_EQ(o.distance, c.distance) << c.what;
    EXPECT_EQ(o.label, c.label) << c.what;
    // An empty warning text demands silence on stderr, so an unexpected warning fails the case
    // too.
    if (*c.warning) {
      // rfind from position 0 matches at the start only. The point type's printed name between
      // this prefix and the dimension 2 is left unchecked.
      EXPECT_EQ(o.err.rfind("WARNING: ClosestPoint<", 0), 0U) << c.what << ": " << o.err;
      EXPECT_NE(o.err.find(std::string(", 2") + c.warning), std::string::npos) << c.what << ": " << o.err;
    } else {
      EXPECT_EQ(o.err, "") << c.what;
    }
  }
}

TEST(ClosestPoint, OnePolylineSourceAndAnEmptyOne) {
  TestKind kind;
  Line line = lines({{vec(0, 0), vec(0, 2)}}).front();
  V guess = vec(1, 1), out;
  TestSearch s("Test", kind, line, unitSquareScales(), guess, out);
  s.make();
  EXPECT_TRUE(s.found_);
  EXPECT_EQ(out[1], 1.0);
  // The search refers to the line and does not copy it: the second make() must see that it is now
  // empty.
  line.clear();
  testing::internal::CaptureStderr();
  s.make();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("curve is empty"), std::string::npos);
  EXPECT_FALSE(s.found_);
  // The first search left 0 here, so 1 shows that the guess was written to the output, as for an
  // empty list.
  EXPECT_EQ(out[0], 1.0);
}

// On random polylines the distance found is the minimum over all segments
// of the distance to the segment, and the output lies at that distance.
TEST(ClosestPoint, FindsTheMinimumOverAllSegmentsOfRandomPolylines) {
  // The fixed seed gives the same engine sequence on each run, and the trial number in a failure
  // message identifies the polylines.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int> count(0, 6);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<std::vector<V>> states(1 + trial % 4);
    for (auto& l : states) {
      int const n = count(rng);
      for (int k = 0; k < n; ++k) l.push_back(vec(u(rng), u(rng)));
    }
    // With an empty first polyline and no segment elsewhere the search would rightly find nothing;
    // one point in front guarantees an answer for each trial.
    if (states.front().empty()) states.front().push_back(vec(u(rng), u(rng)));
    V const guess = vec(u(rng), u(rng));
    // The independent answer: the first point, then every segment of the
    // polylines of two points or more, each by the clamped projection.
    double best = norm(guess - states.front().front());
    for (auto const& l : states)
      for (std::size_t k = 0; k + 1 < l.size(); ++k) {
        V const b = l[k + 1] - l[k];
        // The product of two vectors is their dot product. From (0, 0) with b = (2, 0), the guess
        // (0.5, -1) gives t = 1 / 4 = 0.25, while (3, 1) gives 1.5, clamped below to the end
        // point. Coinciding points would divide by zero, so they take t = 0.
        double t = b * b > 0 ? ((guess - l[k]) * b) / (b * b) : 0.0;
        t = std::min(1.0, std::max(0.0, t));
        best = std::min(best, norm(l[k] + t * b - guess));
      }
    Outcome const o = search(lines(states), guess);
    ASSERT_TRUE(o.found);
    EXPECT_NEAR(o.distance, best, 1e-12) << trial;
    // Checked apart from the reported distance, since a right distance could come with an output
    // point from another segment.
    EXPECT_NEAR(norm(o.out - guess), best, 1e-12) << trial;
  }
}

TEST(ClosestPoint, ASelectorSearchFollowsTheCalculationMode) {
  Lines general = lines({{vec(0, 0), vec(1, 0)}});
  Lines model = lines({{vec(0, 5), vec(1, 5)}});
  CalcMode mode = CalcMode::General;
  CalcModeSelector<Lines> const selector{general, model, mode};
  TestKind kind;
  V guess = vec(0.5, 1), out;
  TestSearch s("Test", kind, selector, unitSquareScales(), guess, out);
  s.make();
  EXPECT_EQ(out[1], 0.0);
  // The selector is const and the search is not rebuilt, so the change of mode reaches the second
  // make() only if both read the variable afresh. The foot moves from (0.5, 0) to (0.5, 5).
  mode = CalcMode::Model;
  s.make();
  EXPECT_EQ(out[1], 5.0);
}

TEST(ClosestPoint, StorePublishesTheStateAndWithKeepRecordsOnce) {
  CurrentStateSpeed<2>::init({"u", "v"});
  Lines const ls = lines({{vec(0, 0), vec(1, 0)}});
  TestKind kind;
  V guess = vec(0.25, 1), out;
  TestSearch s("Test", kind, ls, unitSquareScales(), guess, out);
  s.make();
  // Set after the search and before store(), so that the cleared flag below is the doing of
  // store().
  CurrentStateSpeed<2>::setSpeed(3.0, "test");
  // Both tables are static and may already hold entries from other tests, so only the growth is
  // compared.
  std::size_t const tableBefore = Table<GeomRepresentable>::tableList().size();
  std::size_t const jsonBefore = JSONTable::size();
  s.store(false);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[0], 0.25);
  EXPECT_FALSE(CurrentStateSpeed<2>::isSpeedSet_());
  EXPECT_EQ(Table<GeomRepresentable>::tableList().size(), tableBefore);
  EXPECT_EQ(JSONTable::size(), jsonBefore);
  s.store(true);
  ASSERT_EQ(Table<GeomRepresentable>::tableList().size(), tableBefore + 1);
  ASSERT_EQ(JSONTable::size(), jsonBefore + 1);
  // The key joins the search's name and the point found: the guess (0.25, 1) projects to (0.25, 0)
  // on the segment along the first axis.
  std::string const key = "Test Closest Point at point: 0.25 0";
  EXPECT_NE(Table<GeomRepresentable>::findcEntry(key), Table<GeomRepresentable>::tableList().cend());
  auto const last = JSONTable::lastIter();
  EXPECT_EQ(last->first, key);
  nlohmann::json const& j = last->second;
  EXPECT_EQ(j.at("name_"), "Test");
  EXPECT_EQ(j.at("found_"), true);
  EXPECT_DOUBLE_EQ(j.at("minDistance_").get<double>(), 1.0);
  EXPECT_EQ(j.at("actual_solutionPoint_").at("data_").at(0).get<double>(), 0.25);
}

// The point kinds: the state each gives, what an interpolated point takes
// from its two points, and the position form at a polyline's end.
TEST(Interpolatable, PositionFormAtTheLastPointAndAtTheEnd) {
  TestKind kind;
  Line const line = lines({{vec(0, 0), vec(2, 2)}}).front();
  // The last point has no successor to interpolate with, so it comes back unchanged whatever t is;
  // at the end position itself the result is a default point.
  TestPoint const last = kind.interpolate(std::next(line.begin()), line.end(), 0.7);
  EXPECT_EQ(last.label, 1);
  EXPECT_EQ(last.x[0], 2.0);
  EXPECT_EQ(kind.interpolate(line.end(), line.end(), 0.3).label, -1);
  TestPoint const mid = kind.interpolate(line.begin(), line.end(), 0.25);
  EXPECT_EQ(mid.x[1], 0.5);
  EXPECT_EQ(mid.label, 0);
}

TEST(Interpolatable, KindsInterpolateTheirNumbersAndTakeTheTypeOfTheFirstPoint) {
  ClassPoint<2> a, b;
  a.coords_ = vec(1, 2);
  b.coords_ = vec(3, 6);
  a.shockSpeed_ = 1;
  b.shockSpeed_ = 3;
  for (std::size_t i = 0; i < 4; ++i) {
    // Real parts run from i to i + 4 and imaginary parts from -1 to 1, so at t = 0.25 the expected
    // value is i + 1 and -0.5.
    a.spectrum_[i] = {double(i), -1.0};
    b.spectrum_[i] = {double(i) + 4, 1.0};
  }
  a.viscSignsType_ = ViscSignsType::Transitional;
  b.viscSignsType_ = ViscSignsType::Overcompressive;
  a.signs_ = "-+-+";
  b.signs_ = "++--";
  ClassStateInterpolatable<2> kind;
  for (double t : {0.0, 0.25, 1.0}) {
    ClassPoint<2> const p = kind.interpolate(a, b, t);
    EXPECT_DOUBLE_EQ(p.coords_[0], 1 + 2 * t);
    EXPECT_DOUBLE_EQ(p.coords_[1], 2 + 4 * t);
    EXPECT_DOUBLE_EQ(p.shockSpeed_, 1 + 2 * t);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(p.spectrum_[i].real, double(i) + 4 * t);
      EXPECT_DOUBLE_EQ(p.spectrum_[i].imag, -1 + 2 * t);
    }
    EXPECT_EQ(p.viscSignsType_, ViscSignsType::Transitional) << t;
    // The signs are not carried over, not even at t = 0 or in the second and third places, where
    // both points agree.
    EXPECT_EQ(p.signs_, "????") << t;
  }
  // t = 0 reproduces the first point's coordinates exactly.
  EXPECT_EQ(kind.interpolate(a, b, 0.0).coords_[1], 2.0);
  EXPECT_EQ(kind.state(a)[1], 2.0);

  ConsPoint<2> c0, c1;
  c0.coords_ = vec(0, 1);
  c1.coords_ = vec(4, 1);
  // Nonzero on purpose: the zeros expected below then show that the interpolated point drops these
  // fields instead of copying them from its first point.
  c0.soln = 3;
  c0.dir = 2;
  c0.cube = VecMat::FixedVector<unsigned long, 2>(5UL);
  ConsPoint<2> const cp = ConsStateInterpolatable<2>().interpolate(c0, c1, 0.5);
  EXPECT_EQ(cp.coords_[0], 2.0);
  EXPECT_EQ(cp.soln, 0U);
  EXPECT_EQ(cp.dir, 0);
  EXPECT_EQ(cp.cube[0], 0UL);

  ConsPoint<3> i0, i1;
  i0.coords_ = VecMat::makeVector(1.0, 2.0, 3.0);
  i1.coords_ = VecMat::makeVector(3.0, 2.0, 5.0);
  ConsInflInterpolatable infl;
  EXPECT_EQ(infl.state(i0)[1], 2.0);
  EXPECT_EQ(infl.interpolate(i0, i1, 0.5).coords_[2], 4.0);

  ClassInflPoint<2> f0, f1;
  f0.coords_ = VecMat::makeVector(1.0, 2.0, 3.0);
  f1.coords_ = VecMat::makeVector(3.0, 4.0, 7.0);
  f0.spectrum_[5] = {2.0, 0.0};
  f1.spectrum_[5] = {4.0, 0.0};
  // Only the first point's type is set, so the result can have it from nowhere else.
  f0.viscSignsType_ = ViscSignsType::Transitional;
  ClassInflInterpolatable classInfl;
  ClassInflPoint<2> const fp = classInfl.interpolate(f0, f1, 0.5);
  EXPECT_EQ(classInfl.state(f1)[0], 3.0);
  EXPECT_EQ(fp.coords_[2], 5.0);
  EXPECT_EQ(fp.spectrum_[5].real, 3.0);
  EXPECT_EQ(fp.viscSignsType_, ViscSignsType::Transitional);

  EXPECT_EQ(DVecInterpolatable<2>().interpolate(vec(0, 0), vec(2, 4), 0.25)[1], 1.0);
}

TEST(Interpolatable, ShockPointsGiveTheSideThatProjectionAndSenseChoose) {
  ClassShockPoint<2> p;
  // The four coordinates are two states in a row, (1, 2) and (3, 4); the first coordinate alone
  // tells which one was chosen.
  p.coords_ = VecMat::makeVector(1.0, 2.0, 3.0, 4.0);
  ClassShockInterpolatable kind;
  struct Case {
    Projection projection;
    Sense sense;
    double first;
  };
  // Left with Forward and Right with Backward select the first state. The other combinations tried
  // here, including Both and Unrecognized, fall to the second.
  for (Case const c : {Case{Projection::Left, Sense::Forward, 1}, Case{Projection::Right, Sense::Backward, 1},
                       Case{Projection::Left, Sense::Backward, 3}, Case{Projection::Right, Sense::Forward, 3},
                       Case{Projection::Both, Sense::Forward, 3}, Case{Projection::Both, Sense::Backward, 3},
                       Case{Projection::Left, Sense::Both, 3}, Case{Projection::Left, Sense::Unrecognized, 3}}) {
    kind.projection_ = c.projection;
    kind.sense_ = c.sense;
    V const s = kind.state(p);
    EXPECT_EQ(s[0], c.first);
    EXPECT_EQ(s[1], c.first + 1);
  }
  ClassShockPoint<2> q;
  q.coords_ = VecMat::makeVector(3.0, 4.0, 5.0, 6.0);
  q.spectrum_[7] = {8.0, 0.0};
  ClassShockPoint<2> const r = kind.interpolate(p, q, 0.5);
  EXPECT_EQ(r.coords_[3], 5.0);
  // The entry was not set in p and so has to start at zero: halfway from 0 to 8 is 4.
  EXPECT_EQ(r.spectrum_[7].real, 4.0);
}
