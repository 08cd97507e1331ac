// Curtains: the lines they run along the polyline their search found.
#include <gtest/gtest.h>

#include "TestVectors.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "plenar/Space.h"
#include "commands/CommandStore.h"
#include "commands/Parser.h"
#include "search/ConsStateClosestPoint.h"
#include "search/Curtain.h"
#include "TestGrids.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;

// A command that calls back with its name and arguments.
class Probe : public Command {
public:
  // Both arguments are kept by reference, so a test that assigns a new action_ changes what every
  // enrolled probe does without enrolling again.
  Probe(std::string const& name, std::function<void(std::string const&)>& action) : name_(name), action_(action) {}
  void execute(std::string const& args) override { action_(name_ + ": " + args); }

private:
  // Refers to a string in the fixture's names_, which must outlive the probe.
  std::string const& name_;
  std::function<void(std::string const&)>& action_;
};

using ConsLines = std::list<std::list<ConsPoint<2>>>;
using TestCurtain = Curtain<ConsPoint<2>, 2, Result>;

// One polyline of n points (i, 0), i = 0 .. n-1, a search from (0, 1) and a
// curtain over it; every line the curtain runs is recorded.
class Curtains : public ::testing::Test {
protected:
  void SetUp() override {
    static InputMode const mode = InputMode::Mouse;
    static bool const ignore = false;
    // The probes are enrolled while action_ is still empty. That works because they call it only
    // on execute, after it is assigned below.
    for (char const* n : {"Wave Curve at point", "Rarefaction Curve at point", "Recompute at point",
                          "Nested at point", "Save Wave Curve to file", "Save Rarefaction Curve to file"})
      factory_.enroll<Probe>(n, names_.emplace_back(n), action_);
    Parser::setup(store_, mode, ignore);
    action_ = [this](std::string const& line) { lines_.push_back(line); };
  }
  void polyline(int n) {
    // Leaves exactly one polyline, empty until the loop fills it; the old points are destroyed.
    curve_.assign(1, {});
    for (int i = 0; i < n; ++i) {
      ConsPoint<2> p;
      p.coords_ = vec(i, 0);
      curve_.front().push_back(p);
    }
  }
  // Runs the curtain once per scene without calling make, so the walk is the one left by the last
  // make. Lines from earlier draws are dropped first.
  std::vector<std::string> draw(int times = 1) {
    lines_.clear();
    plenar::Space const space("state space", 2);
    for (int i = 0; i < times; ++i) curtain_.geomObj(space);
    return lines_;
  }

  // A list rather than a vector: appending a name must not move the earlier strings, which the
  // probes refer to.
  std::list<std::string> names_;
  CommandFactory factory_;
  CommandStore store_{factory_};
  std::function<void(std::string const&)> action_;
  std::vector<std::string> lines_;
  ConsLines curve_;
  V guess_ = vec(0, 1), out_;
  // Members are initialized in declaration order, so the curve, guess and output must stay above
  // the search, and the search and settings above the curtain.
  ConsStateClosestPoint<2> search_{"Test", curve_, unitSquareScales(), guess_, out_};
  std::string surface_ = "Wave Curve";
  unsigned long frequency_ = 50;
  bool save_ = false;
  TestCurtain curtain_{search_, surface_, frequency_, save_};
};

// Builds the text a probe records: "Wave Curve" and 3 give "Wave Curve at point: 3 0".
std::vector<std::string> atPoints(std::string const& name, std::vector<int> const& xs) {
  std::vector<std::string> r;
  for (int x : xs) r.push_back(name + " at point: " + std::to_string(x) + " 0");
  return r;
}

}  // namespace

TEST_F(Curtains, RunTheLineAtEveryKthPointOfTheFoundPolyline) {
  struct Case {
    int points;
    unsigned long frequency;
    std::vector<int> visited;
  };
  // With 10 points and frequency 3 the last index, 9, is a multiple and is visited too. A
  // frequency beyond the length still visits index 0.
  for (Case const& c : {Case{10, 3, {0, 3, 6, 9}}, Case{10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{10, 50, {0}},
                        Case{1, 3, {0}}}) {
    polyline(c.points);
    frequency_ = c.frequency;
    curtain_.make();
    EXPECT_EQ(draw(), atPoints("Wave Curve", c.visited)) << c.points << " points, every " << c.frequency;
  }
}

TEST_F(Curtains, TheWholePolylineFromItsFirstPointIsWalked) {
  polyline(10);
  // The nearest place is (7.2, 0), between points 7 and 8. A walk starting there would miss 0 and
  // 4.
  guess_ = vec(7.2, 1);
  frequency_ = 4;
  curtain_.make();
  EXPECT_EQ(draw(), atPoints("Wave Curve", {0, 4, 8}));
}

TEST_F(Curtains, SurfaceCurveTrimmedSavedAndRunOncePerScene) {
  polyline(3);
  frequency_ = 2;
  surface_ = "  Rarefaction Curve \t";
  save_ = true;
  curtain_.make();
  EXPECT_EQ(curtain_.curveName(), "Rarefaction Curve");
  // Three points at frequency 2 visit indices 0 and 2, and each visit is followed at once by its
  // save line.
  std::vector<std::string> const once{
      "Rarefaction Curve at point: 0 0", "Save Rarefaction Curve to file: Rarefaction Curve",
      "Rarefaction Curve at point: 2 0", "Save Rarefaction Curve to file: Rarefaction Curve"};
  EXPECT_EQ(draw(), once);
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(draw(2), twice);
}

TEST_F(Curtains, AFailedSearchLeavesNothingToRun) {
  polyline(5);
  curtain_.make();
  // At the default frequency of 50, five points give one line, so there is an earlier walk for the
  // failed make to discard.
  EXPECT_EQ(draw().size(), 1U);
  curve_.clear();
  testing::internal::CaptureStderr();
  curtain_.make();
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("WARNING: Curtain<P, N>::make(): closest point not found\n"), std::string::npos) << err;
  EXPECT_TRUE(draw().empty());
}

// A line that recomputes the searched curve does not disturb the walk: it
// visits the states found at make.
TEST_F(Curtains, ALineThatRecomputesTheCurveKeepsTheWalk) {
  polyline(6);
  frequency_ = 2;
  surface_ = "Recompute";
  curtain_.make();
  action_ = [this](std::string const& line) {
    lines_.push_back(line);
    // Destroys the six searched points in mid-walk; the two-point curve has no index 2 or 4, yet
    // both are still expected.
    polyline(2);
    curve_.front().front().coords_ = vec(-5, -5);
  };
  EXPECT_EQ(draw(), atPoints("Recompute", {0, 2, 4}));
}

// A surface curve that runs a curtain would recurse without end: the inner
// walk is refused with one warning and the outer one ends.
TEST_F(Curtains, NoWalkStartsInsideAnother) {
  polyline(6);
  frequency_ = 1;
  surface_ = "Nested";
  curtain_.make();
  plenar::Space const space("state space", 2);
  action_ = [&](std::string const& line) {
    lines_.push_back(line);
    curtain_.make();
    curtain_.geomObj(space);
  };
  testing::internal::CaptureStderr();
  std::vector<std::string> const run = draw();
  std::string const err = testing::internal::GetCapturedStderr();
  // Frequency 1 would visit six points, but the refusal during the first visit also ends the outer
  // walk.
  EXPECT_EQ(run, atPoints("Nested", {0}));
  std::size_t const first = err.find("WARNING: ");
  EXPECT_NE(first, std::string::npos) << err;
  // Searching on from just past the first match shows that there is no second warning.
  EXPECT_EQ(err.find("WARNING: ", first + 1), std::string::npos) << err;
  // The curtain stays ended for its other scenes; once made again, it runs.
  action_ = [this](std::string const& line) { lines_.push_back(line); };
  EXPECT_TRUE(draw().empty());
  curtain_.make();
  EXPECT_EQ(draw().size(), 6U);
}
