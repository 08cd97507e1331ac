// Curve sets: their text form and its read-back, the runs of a work area,
// the closest point and the correspondence over their extensions.
#include <sstream>

#include "TestWorkArea.h"
#include "ExtensionFixtures.h"
#include "extension/CurvesExtension.h"
#include "extension/CurvesExtensionClosestPoint.h"
#include "extension/CurvesExtensionCorrespResult.h"
#include "extension/WorkAreaExtension.h"
#include "search/ConsStateClosestPoint.h"

using namespace extension_test;

namespace {

// A set over fixed base curves.
class FixedCurvesExtension : public CurvesExtension {
public:
  using CurvesExtension::CurvesExtension;
  // The set's base curves come only from source, so a test changes them by assigning source and
  // calling make() again; assigning alone leaves the extensions as they were.
  void setUpCurves(std::vector<::Curve<2>>& curves) override { curves = source; }
  std::vector<::Curve<2>> source;
};

// Holds each object that the set's constructor takes. Members are built in declaration order,
// whatever the initialiser list says, so scales must stay below grid and set must stay last.
struct SetSetup {
  SetSetup() : grid(triangle(33)), parameters(unitGrid(33)), scales(grid),
      set(law, scales, grid, parameters, speeds, family, sense, projection, side, choice, attributes, parallelMode,
          factor) {
    // Runs after set is constructed, so the law gets its settings only here; they have to be in
    // place before the first make().
    plainThreePhase(law);
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Grid<1> parameters;
  Scales<2> scales;
  Interval speeds{};
  Family family = Family::Fast;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  SignsChoice choice = SignsChoice::All;
  CurveAttributes attributes;
  ParallelMode parallelMode = ParallelMode::Parallel;
  double factor = 3.0;
  FixedCurvesExtension set;
};

// Counts its makes.
struct CountingResult : Result {
  // Stands in as the dependent result, so a test can tell how often it was remade.
  void make() override { ++count; }
  int count = 0;
};

}  // namespace

TEST(CurvesExtension, TwoExtensionsAreWrittenAndReadBack) {
  SetSetup s;
  s.set.source = {segment(vec(0.1, 0.2), vec(0.3, 0.5)), segment(vec(0.6, 0.05), vec(0.3, 0.3))};
  s.set.make();
  ASSERT_EQ(s.set.extensions().size(), 2U);
  std::string const written = text(s.set);
  // With start position 0, rfind can match only at the very beginning, so a result of 0 means that
  // the text starts with this heading.
  EXPECT_EQ(written.rfind("Extension Curves Size: 2\nExtension\nClassification\n", 0), 0U);
  // The second setup gets no source and is never made, so whatever its set holds afterwards was
  // read from the text.
  SetSetup t;
  std::istringstream is(written);
  std::string const err = captureStderr([&] { t.set.extract(is); });
  EXPECT_EQ(err, "");
  ASSERT_TRUE(is);
  ASSERT_EQ(t.set.extensions().size(), 2U);
  auto a = s.set.extensions().begin();
  // Both sets are walked in step. The sizes are asserted equal before each inner walk, so a and ca
  // are not dereferenced past their ends.
  for (auto const& e : t.set.extensions()) {
    ASSERT_EQ(e.plCurve().size(), a->plCurve().size());
    auto ca = a->plCurve().begin();
    for (auto const& comp : e.plCurve()) {
      ASSERT_EQ(comp.size(), ca->size());
      EXPECT_EQ(comp.front().viscSignsType_, ca->front().viscSignsType_);
      EXPECT_LT(norm(comp.back().coords_ - ca->back().coords_), 1e-5);
      ++ca;
    }
    ++a;
  }
  // Coordinates are compared within a tolerance, but the second writing must match the first
  // character by character: digits lost in the text must not drift further on another round trip.
  EXPECT_EQ(text(t.set), written);
}

TEST(CurvesExtension, AFailedReadWarnsOnceAndKeepsTheSet) {
  SetSetup s;
  s.set.source = {segment(vec(0.1, 0.2), vec(0.3, 0.5)), segment(vec(0.6, 0.05), vec(0.3, 0.3))};
  s.set.make();
  std::string const written = text(s.set);
  // The text without its heading line, so that a changed heading can be put before an otherwise
  // good body.
  std::string const body = written.substr(written.find('\n') + 1);
  // The five texts have a misspelt heading, a count that is no number, a count of 3 over two
  // extensions, a body cut in half, and a foreign heading with nothing after it.
  for (std::string const& bad : {"Extension Curves Sized: 2\n" + body, "Extension Curves Size: two\n" + body,
                                 "Extension Curves Size: 3\n" + body, written.substr(0, written.size() / 2),
                                 std::string("Curves: 2\n")}) {
    std::istringstream is(bad);
    std::string const err = captureStderr([&] { s.set.extract(is); });
    EXPECT_EQ(err.rfind("WARNING: CurvesExtension::extract(): ", 0), 0U) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(is);
    // The same set is used for all the texts, so a read that replaced even part of it would show
    // here as a different text.
    EXPECT_EQ(text(s.set), written);
  }
}

TEST(WorkAreaExtension, RunsInsideTheWorkArea) {
  SetSetup s;
  // The runs below follow from these corners: (0.4, 0.3) is inside, (0.7, 0.3) is outside, and
  // coordinates of exactly 0.2 or 0.6 still count as inside.
  TestWorkArea area(Domain<2>(vec(0.2, 0.2), vec(0.6, 0.6), Shape::Rectangular));
  std::list<std::list<ConsPoint<2>>> curves;
  V2 guess = vec(0.3, 0.3), out{0.0};
  // The search is built while curves is still empty; the curve pushed later is seen by the same
  // search, so curves must outlive it.
  ConsStateClosestPoint<2> search("Test", curves, s.scales, guess, out);
  WorkAreaExtension<ConsPoint<2>, Result> e(area.area, search, s.law, s.scales, s.grid, s.parameters, s.speeds,
                                            s.family, s.sense, s.projection, s.side, s.choice, s.attributes,
                                            s.parallelMode, s.factor);
  auto line = [](std::initializer_list<V2> xs) {
    std::list<ConsPoint<2>> l;
    for (V2 const& x : xs) {
      ConsPoint<2> p;
      p.coords_ = x;
      l.push_back(p);
    }
    return l;
  };
  std::list<std::vector<V2>> runs;
  // Leaves and re-enters: two runs.
  e.extract_lCurveList(line({vec(0.3, 0.3), vec(0.4, 0.3), vec(0.7, 0.3), vec(0.5, 0.5), vec(0.55, 0.5)}), runs);
  // The outside point (0.7, 0.3) ends the first run after two points and belongs to neither run;
  // the last two points form the second.
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs.front(), (std::vector<V2>{vec(0.3, 0.3), vec(0.4, 0.3)}));
  EXPECT_EQ(runs.back(), (std::vector<V2>{vec(0.5, 0.5), vec(0.55, 0.5)}));
  // An isolated inside point: none.
  runs.clear();
  e.extract_lCurveList(line({vec(0.1, 0.1), vec(0.3, 0.3), vec(0.7, 0.7)}), runs);
  // Only (0.3, 0.3) is inside, and a run of one point has no segment to extend, so it is dropped.
  EXPECT_TRUE(runs.empty());
  // Along the border: kept.
  runs.clear();
  e.extract_lCurveList(line({vec(0.2, 0.2), vec(0.4, 0.2), vec(0.6, 0.2), vec(0.6, 0.6)}), runs);
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs.front().size(), 4U);
  // No found point: a warning, and the previous extensions stay.
  std::string const err = captureStderr([&] { e.make(); });
  EXPECT_NE(err.find("WARNING: WorkAreaExtension::make(): no closest point was found\n"), std::string::npos);
  // With curves, each run is a base curve.
  curves.push_back(line({vec(0.1, 0.1), vec(0.25, 0.25), vec(0.3, 0.3), vec(0.7, 0.3), vec(0.35, 0.4),
                         vec(0.4, 0.45)}));
  e.make();
  // Of the six points, (0.1, 0.1) and (0.7, 0.3) are outside. That leaves (0.25, 0.25), (0.3, 0.3)
  // as one run and (0.35, 0.4), (0.4, 0.45) as the other.
  ASSERT_EQ(e.curves().size(), 2U);
  EXPECT_EQ(e.curves().front().vCurve_, (std::vector<V2>{vec(0.25, 0.25), vec(0.3, 0.3)}));
  EXPECT_EQ(e.extensions().size(), 2U);
}

TEST(CurvesExtensionClosestPoint, TheNearestExtensionIsChosenTheFirstOfEquals) {
  SetSetup s;
  // Two identical base curves give extensions at exactly equal distance, so the choice depends on
  // the tie rule alone.
  s.set.source = {segment(vec(0.1, 0.2), vec(0.3, 0.5)), segment(vec(0.1, 0.2), vec(0.3, 0.5))};
  s.set.make();
  V2 guess = vec(0.5, 0.3), out{0.0};
  CurvesExtensionClosestPoint cp(s.set, s.projection, s.scales, guess, out);
  cp.make();
  ASSERT_NE(cp.chosenSearch(), nullptr);
  EXPECT_EQ(cp.chosenIndex(), 0U);
  // Addresses are compared: the search must refer to the set's own extension, not to a copy.
  EXPECT_EQ(&cp.extensionClassified(), &s.set.extensions().front());
  EXPECT_EQ(&*cp.solExtensionIter(), &s.set.extensions().front());
  // The output point lies on the extension states (projection Right, Forward).
  double best = INFINITY;
  for (auto const& comp : s.set.extensions().front().plCurve())
    for (auto const& p : comp) best = std::min(best, norm(vec(p.coords_[2], p.coords_[3]) - out));
  // Coordinates 2 and 3 are the right state. The output may lie between two stored points, so
  // nearness to one of them is tested rather than equality.
  EXPECT_LT(best, 0.05);
  EXPECT_LT(norm(out - guess), norm(vec(0.1, 0.2) - guess));
  // A nearer second extension is chosen.
  s.set.source = {segment(vec(0.1, 0.2), vec(0.3, 0.5)), segment(vec(0.6, 0.05), vec(0.3, 0.3))};
  s.set.make();
  // The search reads guess when it is made, so assigning the variable is enough to move it.
  guess = vec(0.1, 0.6);
  V2 first{0.0}, second{0.0};
  // Searches each extension by itself, which gives the expected choice without relying on the
  // search over the whole set.
  for (int i = 0; i < 2; ++i) {
    auto const& e = *std::next(s.set.extensions().begin(), i);
    ClassShockClosestPoint<ExtensionClassification> one("One", e.plCurve(), e.senseSetting(), s.projection, s.scales,
                                                        guess, i == 0 ? first : second);
    one.make();
  }
  cp.make();
  // The strict comparison keeps index 0 on a tie, the same rule as above.
  EXPECT_EQ(cp.chosenIndex(), norm(second - guess) < norm(first - guess) ? 1U : 0U);
  EXPECT_EQ(out, cp.chosenIndex() == 1 ? second : first);
  // No extension: nothing chosen, the output at the guess.
  s.set.source.clear();
  s.set.make();
  cp.make();
  EXPECT_EQ(cp.chosenSearch(), nullptr);
  EXPECT_EQ(out, guess);
  plenar::Space space("Test state space", 2);
  EXPECT_NE(cp.geomObj(space).actual(), nullptr);
}

TEST(CurvesExtensionCorrespResult, TheFirstOfEquallyNearShocksAndNoneKeepsThePrevious) {
  SetSetup s;
  s.set.source = {segment(vec(0.1, 0.2), vec(0.3, 0.5)), segment(vec(0.1, 0.2), vec(0.3, 0.5))};
  s.set.make();
  // The midpoint of the base segment from (0.1, 0.2) to (0.3, 0.5), so the reference state of the
  // found shock must lie close to it.
  V2 guess = vec(0.2, 0.35);
  ShockWave<2> out;
  CountingResult dependent;
  CurvesExtensionCorrespResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> r(
      s.law, s.scales, s.set, s.attributes, guess, out, dependent);
  r.make();
  ASSERT_NE(r.chosenResult(), nullptr);
  // Each inner result remade the dependent result, then once more.
  EXPECT_EQ(dependent.count, 3);
  EXPECT_TRUE(out.isValid_);
  EXPECT_EQ(out.refState_, r.shockWave().refState_);
  EXPECT_LT(norm(out.refState_ - guess), 0.05);
  // The shock is an extension point: sonic for the family at the base state.
  EXPECT_NEAR(out.shockSpeed_, speedOf(s.law, out.refState_, Family::Fast), 1e-4);
  auto const* chosen = r.chosenResult();
  // No extension: the previous choice and shock stay; nothing is remade.
  s.set.source.clear();
  s.set.make();
  ShockWave<2> const before = out;
  r.make();
  EXPECT_EQ(r.chosenResult(), chosen);
  EXPECT_EQ(out.refState_, before.refState_);
  // The count is still 3 from the first make, so the make over an empty set did not reach the
  // dependent result.
  EXPECT_EQ(dependent.count, 3);
}
