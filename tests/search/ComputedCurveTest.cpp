// The closest points on the computed curves: what each kind keeps, draws
// and publishes.
#include <gtest/gtest.h>

#include "TestVectors.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <list>
#include <stdexcept>
#include <string>

#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "search/ClassInflClosestPoint.h"
#include "search/ClassShockClosestPoint.h"
#include "search/ClassStateClosestPoint.h"
#include "search/ConsInflClosestPoint.h"
#include "search/ClosestFamilyPoint.h"
#include "search/ConsStateClosestPoint.h"
#include "search/DVecClosestPoint.h"
#include "search/RarefCurveClosestPoint.h"
#include "search/ShockCurveClosestPoint.h"
#include "TestGrids.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

// The type defaults to Transitional because it matters just to the family search; the other tests
// need a position and a speed.
ClassPoint<2> classPoint(double u, double v, double speed, ViscSignsType type = ViscSignsType::Transitional) {
  ClassPoint<2> p(vec(u, v), speed);
  p.viscSignsType_ = type;
  return p;
}

// A classification whose lines a test writes itself.
struct TestLines : Classification<2, 2, ClassPoint<2>> {
  // Does nothing, so the lines stay as the test assigned them through plCurve().
  void makeClassification(std::list<std::list<ConsPoint<2>>> const&) override {}
};

// A tag for the classification of shock-point curves under test.
struct TestClassification {};

// What a store left behind. The two flags say whether the value next to them was published;
// without its flag a value may be a leftover marker.
struct Published {
  bool stateSet;
  V state;
  bool speedSet;
  double speed;
};

// Runs store and reports the current state and speed it left, after they
// were set to a marker value, and how many table entries it added.
template <class CP>
std::pair<Published, std::size_t> storeOf(CP& search, bool keep) {
  CurrentStateSpeed<2>::init({"u", "v"});
  // No search here yields -7, so a value that is still -7 afterwards was not written by store. The
  // markers must be set after init and before store.
  CurrentStateSpeed<2>::setState(vec(-7, -7), "test");
  CurrentStateSpeed<2>::setSpeed(-7, "test");
  // The table and JSON lists are shared by the whole program and may hold entries of earlier
  // tests, so growth is measured instead of size.
  std::size_t const before = Table<GeomRepresentable>::tableList().size();
  std::size_t const jsonBefore = JSONTable::size();
  search.store(keep);
  std::size_t const added = Table<GeomRepresentable>::tableList().size() - before;
  // An entry in the table list must come with exactly one in the JSON list, and a store that
  // records nothing must leave both alone.
  EXPECT_EQ(JSONTable::size() - jsonBefore, added);
  StateSpeed<2> const& s = CurrentStateSpeed<2>::currentStateSpeed();
  // The state counts as set when its first component left the marker. The speed must also be
  // flagged as set, since a store that unsets the speed need not leave the marker number in place.
  return {{s.state_[0] != -7.0, s.state_, s.speed_ != -7.0 && CurrentStateSpeed<2>::isSpeedSet_(), s.speed_},
          added};
}

// Returns what f writes to stderr. f has to return normally, because an exception would skip the
// call that ends the capture.
std::string stderrOf(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

}  // namespace

// What store of each kind sets and records, after a successful search of
// the point (0.5, 0) halfway between speeds 1 and 3.
TEST(ComputedCurveClosestPoints, StoreTable) {
  // The guess lies above the middle of a segment from (0, 0) to (1, 0), so the foot is (0.5, 0) at
  // parameter 0.5 and the speed is (1 + 3) / 2 = 2.
  V guess = vec(0.5, 1), out, ref = vec(0, 0);
  std::list<std::list<ClassPoint<2>>> const classLines{{classPoint(0, 0, 1), classPoint(1, 0, 3)}};
  std::list<std::list<ConsPoint<2>>> consLines(1);
  consLines.front().resize(2);
  consLines.front().back().coords_ = vec(1, 0);
  std::list<std::list<ClassShockPoint<2>>> shockLines(1);
  // The first point keeps its default coordinates; the expected foot at 0.5 relies on these being
  // the origin.
  shockLines.front().resize(2);
  shockLines.front().front().shockSpeed_ = 1;
  // The first two coordinates are the left state and the last two the right one. Both are (1, 0)
  // here, so the choice of projection does not change the foot.
  shockLines.front().back().coords_ = VecMat::makeVector(1.0, 0.0, 1.0, 0.0);
  shockLines.front().back().shockSpeed_ = 3;
  std::list<std::list<V>> dvecLines{{vec(0, 0), vec(1, 0)}};
  std::list<std::list<double>> speeds{{1.0, 3.0}};
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  std::list<std::list<ClassInflPoint<2>>> inflLines(1);
  inflLines.front().resize(2);
  inflLines.front().front().shockSpeed_ = 1;
  inflLines.front().back().coords_ = VecMat::makeVector(1.0, 0.0, 7.0);
  inflLines.front().back().shockSpeed_ = 3;
  std::list<std::list<ClassInflPoint<2>>> noInflLines;
  CalcMode mode = CalcMode::General;
  // General mode selects the first list. The second is empty, so picking it by mistake would leave
  // no point to find.
  CalcModeSelector<std::list<std::list<ClassInflPoint<2>>>> const inflSelector{inflLines, noInflLines, mode};

  ConsStateClosestPoint<2> cons("C", consLines, unitSquareScales(), guess, out);
  ClassStateClosestPoint<2> classified("K", classLines, unitSquareScales(), ref, guess, out);
  ShockCurveClosestPoint<2> shock("S", classLines, unitSquareScales(), ref, guess, out);
  ClassShockClosestPoint<TestClassification> shockPoints("X", shockLines, sense, projection, unitSquareScales(), guess,
                                                         out);
  // The speeds of a rarefaction curve come in a list parallel to the states, unlike the classified
  // points, which carry their own.
  RarefCurveClosestPoint<2> raref("R", dvecLines, speeds, unitSquareScales(), guess, out);
  // Takes a single polyline of bare states. With no speeds passed in, its store has none to
  // publish.
  DVecClosestPoint<2> dvec("D", dvecLines.front(), unitSquareScales(), guess, out);
  ClassInflClosestPoint<2> inflection("I", inflSelector, unitSquareScales(), guess, out);

  struct Case {
    char const* what;
    // Make and store are called through the base class, which lets one loop cover curve classes
    // that share no point type.
    Result* result;
    bool keep;
    bool stateSet;
    bool speedSet;
    double speed;
    std::size_t recorded;
  };
  // Keeping adds an entry for the consistency, classified, plain-state and inflection searches,
  // but not for the shock curve, shock points and rarefaction. Shock points are the one kind that
  // publishes nothing at all without keep.
  for (Case const& c : {Case{"cons, keep", &cons, true, true, false, 0, 1},
                        Case{"cons", &cons, false, true, false, 0, 0},
                        Case{"classified, keep", &classified, true, true, true, 2, 1},
                        Case{"classified", &classified, false, true, true, 2, 0},
                        Case{"shock curve, keep", &shock, true, true, true, 2, 0},
                        Case{"shock curve", &shock, false, true, true, 2, 0},
                        Case{"shock points, keep", &shockPoints, true, true, true, 2, 0},
                        Case{"shock points", &shockPoints, false, false, false, 0, 0},
                        Case{"rarefaction, keep", &raref, true, true, true, 2, 0},
                        Case{"rarefaction", &raref, false, true, true, 2, 0},
                        Case{"plain states, keep", &dvec, true, true, false, 0, 1},
                        Case{"inflection, keep", &inflection, true, true, true, 2, 1},
                        Case{"inflection", &inflection, false, true, true, 2, 0}}) {
    // The searches share out, so it is overwritten first; otherwise the 0.5 of the previous case
    // could pass for a result of this one.
    out = vec(9, 9);
    c.result->make();
    EXPECT_EQ(out[0], 0.5) << c.what;
    // Store runs after make because it publishes the point that the search found.
    auto const [p, added] = storeOf(*c.result, c.keep);
    EXPECT_EQ(p.stateSet, c.stateSet) << c.what;
    if (c.stateSet) {
      EXPECT_EQ(p.state[0], 0.5) << c.what;
    }
    EXPECT_EQ(p.speedSet, c.speedSet) << c.what;
    if (c.speedSet) {
      EXPECT_DOUBLE_EQ(p.speed, c.speed) << c.what;
    }
    EXPECT_EQ(added, c.recorded) << c.what;
  }
}

TEST(ComputedCurveClosestPoints, ClassifiedMarkersAndAFailedSearch) {
  // Static, so the two values outlast the SpaceType object built from them.
  static Sense const forward = Sense::Forward;
  static SwapStates const never = SwapStates::Never;
  SpaceType const spaceType(forward, never);
  // The foot is (0.25, 0) with speed 0.75 * 1 + 0.25 * 3 = 1.5. The reference state lies off the
  // curve, which keeps its marker distinct from the found one.
  V guess = vec(0.25, 1), out, ref = vec(0.1, 0.2);
  std::list<std::list<ClassPoint<2>>> lines{{classPoint(0, 0, 1), classPoint(1, 0, 3)}};
  ClassStateClosestPoint<2> search("Hugoniot", lines, unitSquareScales(), ref, guess, out);
  search.make();
  ASSERT_EQ(search.closestPointMarkers().points().size(), 1U);
  EXPECT_EQ(search.closestPointMarkers().points().front().coords_[0], 0.25);
  EXPECT_DOUBLE_EQ(search.closestPointMarkers().points().front().shockSpeed_, 1.5);
  EXPECT_EQ(search.refStateMarkers().points().front().coords_[1], 0.2);
  // The reference state has no speed of its own; its marker carries the speed of the found point.
  EXPECT_DOUBLE_EQ(search.refStateMarkers().points().front().shockSpeed_, 1.5);
  // The vertical wave manifold (left, for Forward without swap) shows the
  // reference state; the state space and the other manifold the found one.
  plenar::Space const state("state space", 2), left("left wave manifold", 3), right("right wave manifold", 3);
  // Prints a picture to a string, so that two pictures can be compared by their content.
  auto text = [](plenar::GeomObj const& g) {
    std::ostringstream os;
    g.print(os);
    return os.str();
  };
  std::string const atRef = text(search.refStateMarkers().geomObj(left));
  std::string const atFound = text(search.closestPointMarkers().geomObj(left));
  // The two pictures have to differ, or the comparison on the next line could not tell which state
  // is shown.
  EXPECT_NE(atRef, atFound);
  EXPECT_EQ(text(search.geomObj(left)), atRef);
  EXPECT_EQ(text(search.geomObj(right)), text(search.closestPointMarkers().geomObj(right)));
  EXPECT_EQ(text(search.geomObj(state)), text(search.closestPointMarkers().geomObj(state)));

  // Emptying the list after construction reaches the search because it works on the caller's list,
  // not on a copy.
  lines.clear();
  std::string const err = stderrOf([&] { search.make(); });
  // The pattern begins at the end of the message prefix, so the prefix itself is not fixed, but
  // the two messages must follow each other directly.
  EXPECT_NE(err.find(">: curve is empty\nWARNING: no closest point was found; target curve is empty\n"),
            std::string::npos)
      << err;
  // The previous marker stays, and store publishes the speed 0.
  EXPECT_EQ(search.closestPointMarkers().points().front().coords_[0], 0.25);
  auto const [p, added] = storeOf(search, false);
  // The flag is set, so the 0 is a published value. A failed rarefaction search behaves
  // differently and leaves the speed unset.
  EXPECT_TRUE(p.speedSet);
  EXPECT_EQ(p.speed, 0.0);
  EXPECT_EQ(p.state[0], 0.25);
}

TEST(ComputedCurveClosestPoints, FamilyPointSkipsSegmentsOfOtherTypes) {
  auto const T = ViscSignsType::Transitional, O = ViscSignsType::Overcompressive;
  V guess, out, ref = vec(0, 0);
  struct Case {
    char const* what;
    std::list<std::list<ClassPoint<2>>> lines;
    V guess;
    V found;
  };
  // In the first case the nearest foot (0.5, 0) is 0.2 away but its segment mixes two types, so
  // (1, 0.2) at distance 0.5 wins. In the second, the guess lies on the curve, yet the result is
  // the first point (3, 3). In the third, a mixed segment that starts in the family is skipped
  // too.
  for (Case const& c : {
           // The nearest segment (0..1 on y = 0) starts at a point of another
           // type; the family's segment on x = 1 is found.
           Case{"other type nearest",
                {{classPoint(5, 5, 0, T), classPoint(5, 6, 0, T)},
                 {classPoint(0, 0, 0, O), classPoint(1, 0, 0, T), classPoint(1, 2, 0, T), classPoint(0, 2, 0, T)}},
                vec(0.5, 0.2), vec(1, 0.2)},
           // No segment of the family: the unfiltered first point.
           Case{"no segment of the family",
                {{classPoint(3, 3, 0, O), classPoint(0, 0, 0, O), classPoint(1, 0, 0, O)}}, vec(0.5, 0),
                vec(3, 3)},
           // A first segment whose second point is of another type never counts.
           Case{"first segment half of the family",
                {{classPoint(9, 9, 0, O), classPoint(9, 8, 0, O)},
                 {classPoint(0, 0, 0, T), classPoint(1, 0, 0, O), classPoint(2, 5, 0, O)}},
                vec(0.5, 0), vec(9, 9)},
       }) {
    TestLines classification;
    classification.plCurve() = c.lines;
    guess = c.guess;
    // The last argument is the family sought. A segment qualifies when both of its end points have
    // this type.
    ClosestFamilyPoint<2> search("Family", classification, unitSquareScales(), ref, guess, out, T);
    search.make();
    EXPECT_EQ(out[0], c.found[0]) << c.what;
    EXPECT_EQ(out[1], c.found[1]) << c.what;
  }
}

TEST(ComputedCurveClosestPoints, RarefactionSpeedsAlongTheFoundSegment) {
  V guess, out;
  std::list<std::list<V>> lines{{vec(0, 0), vec(1, 0), vec(1, 1)}};
  std::list<std::list<double>> speeds{{1.0, 3.0, 5.0}};
  RarefCurveClosestPoint<2> search("Rarefaction Curve", lines, speeds, unitSquareScales(), guess, out);
  // Set after construction, since make reads the caller's guess when it runs. The foot (0.25, 0)
  // gives the speed 0.75 * 1 + 0.25 * 3 = 1.5.
  guess = vec(0.25, -1);
  search.make();
  EXPECT_DOUBLE_EQ(search.speed(), 1.5);
  auto const [p, added] = storeOf(search, true);
  EXPECT_DOUBLE_EQ(p.speed, 1.5);
  EXPECT_EQ(added, 0U);
  ASSERT_EQ(search.markers().points().size(), 1U);
  EXPECT_DOUBLE_EQ(search.markers().points().front().shockSpeed_, 1.5);
  // The last point of a polyline has its own speed.
  guess = vec(2, 3);
  search.make();
  EXPECT_EQ(search.speed(), 5.0);
  // The one-polyline form.
  std::list<double> const single{2.0, 4.0, 6.0};
  RarefCurveClosestPoint<2> one("Integral Curve", lines.front(), single, unitSquareScales(), guess, out);
  // The foot (1, 0.5) is halfway along the second segment, between the speeds 4 and 6.
  guess = vec(1.5, 0.5);
  one.make();
  EXPECT_DOUBLE_EQ(one.speed(), 5.0);
  // A failed search leaves the speed unset at the next store.
  lines.clear();
  std::string const err = stderrOf([&] { search.make(); });
  EXPECT_NE(err.find("WARNING: no closest point was found; rarefaction curve is empty"), std::string::npos);
  auto const [q, none] = storeOf(search, true);
  // The search found the speed 5 earlier, and that old value must not be published after the
  // failure.
  EXPECT_FALSE(q.speedSet);
}

// Outside the contract of one speed list per polyline, one speed per point:
// the search throws, never reading another make's list or past the end.
TEST(ComputedCurveClosestPoints, RarefactionWithoutItsSpeedsThrows) {
  // The foot (0.5, 4) is on the second polyline, so the speed comes from the second list: (3 + 4)
  // / 2 = 3.5.
  V guess = vec(0.5, 4.0), out;
  std::list<std::list<V>> lines{{vec(0, 0), vec(1, 0)}, {vec(0, 4), vec(1, 4)}};
  std::list<std::list<double>> speeds{{1.0, 2.0}, {3.0, 4.0}};
  RarefCurveClosestPoint<2> search("R", lines, speeds, unitSquareScales(), guess, out);
  search.make();
  EXPECT_DOUBLE_EQ(search.speed(), 3.5);
  // The found polyline now has no speed list, although the first polyline still has one.
  speeds.pop_back();
  // EXPECT_THROW checks the type alone. The inner handler checks the text and rethrows, so that
  // the macro still sees the exception.
  EXPECT_THROW(
      try { search.make(); } catch (std::logic_error const& e) {
        EXPECT_STREQ(e.what(), "polyline not found");
        throw;
      },
      std::logic_error);
  // The second list is back but has one speed for two points, so the end of the found segment has
  // none.
  speeds.push_back({3.0});
  EXPECT_THROW(search.make(), std::logic_error);
  auto const [p, added] = storeOf(search, true);
  // The 3.5 of the first search must not survive the two searches that threw.
  EXPECT_FALSE(p.speedSet);
}

TEST(ComputedCurveClosestPoints, ShockPointsResetParameterAndMappedManifold) {
  V guess = vec(0.5, 1), out;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  std::list<std::list<ClassShockPoint<2>>> lines(1);
  lines.front().resize(2);
  // Left states lie on y = 0 and right states on y = 5, so the second component of out tells which
  // side was measured.
  lines.front().front().coords_ = VecMat::makeVector(0.0, 0.0, 0.0, 5.0);
  lines.front().back().coords_ = VecMat::makeVector(1.0, 0.0, 1.0, 5.0);
  ClassShockClosestPoint<TestClassification> search("Secondary Bifurcation", lines, sense, projection,
                                                     unitSquareScales(), guess, out);
  search.make();
  EXPECT_EQ(out[1], 0.0);
  // The interpolated point keeps all four coordinates, so the right state is available even when
  // the left side was measured.
  EXPECT_EQ(search.solInterpolatedPoint().coords_[3], 5.0);
  // The right states are measured once the projection says so.
  projection = Projection::Right;
  search.make();
  EXPECT_EQ(out[1], 5.0);
  // Parameters outside 0 to 1 are clamped to the ends of the found segment: -0.5 gives the start
  // and 2.0 the end.
  search.resetParameter(-0.5);
  EXPECT_EQ(out[0], 0.0);
  search.resetParameter(2.0);
  EXPECT_EQ(out[0], 1.0);
  search.resetParameter(0.25);
  EXPECT_EQ(out[0], 0.25);
  // The reset moves the whole shock point and not just the measured side: the left state's first
  // coordinate would be 0.25 as well.
  EXPECT_EQ(search.solInterpolatedPoint().coords_[2], 0.25);
  EXPECT_TRUE(search.found_);
  // The foot of the last search stays at 0.5. A reset moves the interpolated point but not the
  // record of what was found.
  EXPECT_EQ(search.actual_solutionPoint_[0], 0.5);
  // A mapped wave manifold shows no marker and switches both sides off.
  plenar::Space const mapped("wave manifold", 3);
  // The left switch is turned on first, so that finding it off afterwards shows that geomObj
  // changed it. The switches are static and shared by all marker sets of this dimension.
  ShockPointMarkerSet<2>::doPlotLeft() = true;
  plenar::GeomObj const g = search.geomObj(mapped);
  EXPECT_FALSE(ShockPointMarkerSet<2>::doPlotLeft());
  EXPECT_FALSE(ShockPointMarkerSet<2>::doPlotRight());
  auto const* scene = dynamic_cast<plenar::ActualScene const*>(g.actual().get());
  // A picture without content may be no scene at all or a scene with an empty list; both count as
  // empty.
  EXPECT_TRUE(!scene || scene->list().empty());
}

// The unclassified inflection search walks the general list it was built
// with; multiPolyline() names the list of the current mode.
TEST(ComputedCurveClosestPoints, InflectionContourSearchAndItsModeList) {
  // The model list holds one polyline without points, so a search that walked it would have
  // nothing to find.
  std::list<std::list<ConsPoint<3>>> general(1), model(1);
  general.front().resize(2);
  general.front().back().coords_ = VecMat::makeVector(1.0, 0.0, 2.0);
  CalcMode mode = CalcMode::Model;
  V guess = vec(0.5, 1), out;
  ConsInflClosestPoint<2> search("Inflection", general, model, unitSquareScales(), guess, out, mode);
  // Compares addresses, so the caller's own list must come back and not a copy. The mode is looked
  // up at the call, which is why the change below is seen.
  EXPECT_EQ(&search.multiPolyline(), &model);
  mode = CalcMode::General;
  EXPECT_EQ(&search.multiPolyline(), &general);
  search.make();
  EXPECT_EQ(out[0], 0.5);
  // The third coordinate is interpolated with the state: halfway between 0 and 2 is 1.
  EXPECT_EQ(search.solInterpolatedPoint().coords_[2], 1.0);
}
