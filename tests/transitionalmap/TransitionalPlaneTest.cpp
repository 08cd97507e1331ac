// The transitional plane built on a real application object's transitional
// interior and boundary: the right states of every curve are the sampled
// parameters of the base line, the curves run as one serpentine polyline,
// and each curve's end shocks are sonic as the law's flux says. Its points
// are drawn one by one, kept by a later "Transitional Map", and saved as
// rows that satisfy the Rankine-Hugoniot condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "helia/Debug.h"
#include "InProcessSuite.h"
#include "PictureBodies.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "StreamCapture.h"
#include "TestFiles.h"
#include "TransitionalFixtures.h"
#include "TransitionalMapUnit.h"
#include "TransitionalPlane.h"
#include "app/ZUL.h"

namespace {

using namespace transitional_test;
using Points = std::list<TransMapPoint<2>>;

class TransitionalPlaneOnRun : public inprocess::Suite<TransitionalPlaneOnRun> {
protected:
  TamsinConsLaw& law() { return dynamic_cast<TamsinConsLaw&>(zul().consLaw); }
  void TearDown() override { law().set_defaults(); }

  // Makes the plane of the gas line with the given viscosities; what it
  // wrote on standard error.
  std::string makePlane(Viscosities v) {
    setLaw(law(), v);
    TransitionalPlane plane(zul().transitionalInterior, zul().transitionalBoundary, law(), zul().scales,
                            zul().sense.value_, baseLine);
    StreamCapture err(std::cerr);
    plane.make();
    return err.str();
  }
  TamsinSecBifLine gasLine() {
    TamsinSecBifLine line(law(), baseLine, true);
    line.make();
    return line;
  }
  Points const& points() { return zul().transitionalInterior.points(); }
  std::list<Points> const& ends() { return zul().transitionalBoundary.curves(); }

  TamsinSecBifBaseLine baseLine = TamsinSecBifBaseLine::GasBaseLine_GD;
};

// The interior's points cut into curves of one right state each.
std::vector<Points> runs(Points const& points) {
  std::vector<Points> out;
  for (TransMapPoint<2> const& p : points) {
    if (out.empty() || !(out.back().back().oppState_ == p.oppState_)) out.emplace_back();
    out.back().push_back(p);
  }
  return out;
}

}  // namespace

TEST_F(TransitionalPlaneOnRun, EqualViscositiesGiveSerpentineCurvesWithSonicEnds) {
  std::string const err = makePlane({1, 1, 1});
  EXPECT_EQ(err, "");
  TamsinSecBifLine const line = gasLine();
  double const sU = line.umbilic_parameter(), h = 1.0 / 300;
  ASSERT_NEAR(sU, 2.0 / 3, 1e-15);
  double const sC1 = line.right_fundamental_parameter();
  // Every s of (2/3, 1] has a transitional shock: 99 curves inside and the
  // curve of s = 1 as a third boundary list; the end lists hold the ends of
  // all 100.
  ASSERT_EQ(ends().size(), 3u);
  Points const& lower = ends().front();
  Points const& upper = *std::next(ends().begin());
  Points const& last = ends().back();
  ASSERT_EQ(lower.size(), 100u);
  ASSERT_EQ(upper.size(), 100u);
  std::vector<Points> const curves = runs(points());
  ASSERT_EQ(curves.size(), 99u);

  auto lo = lower.begin();
  auto up = upper.begin();
  for (std::size_t k = 0; k < curves.size(); ++k, ++lo, ++up) {
    SCOPED_TRACE(k);
    V2 const R = curves[k].front().oppState_;
    double const s = line.getParameter(R);
    EXPECT_NEAR(s, sU + (k + 1) * h, 1e-12);
    EXPECT_EQ(lo->oppState_, R);
    EXPECT_EQ(up->oppState_, R);
    EXPECT_EQ(lo->kind_, static_cast<TransClassification>(1));
    EXPECT_EQ(up->kind_, static_cast<TransClassification>(1));
    // The end shocks: slow-sonic at X1, fast-sonic at X2 or at R.
    V2 const X1 = up->refState_, X2 = lo->refState_;
    EXPECT_NEAR(up->shockSpeed_, characteristicSpeeds(law(), X1).first, 1e-8);
    EXPECT_NEAR(lo->shockSpeed_, characteristicSpeeds(law(), s >= sC1 ? X2 : R).second, 1e-8);
    // The curve: left parameters X2, X2 + h, ... <= X1, increasing on even
    // curves and decreasing on odd ones, on the line, all against R.
    std::vector<double> t;
    for (TransMapPoint<2> const& p : curves[k]) {
      t.push_back(line.getParameter(p.refState_));
      EXPECT_NEAR(VecMat::norm(line.getPoint(t.back()) - p.refState_), 0.0, 1e-14);
      EXPECT_EQ(p.kind_, static_cast<TransClassification>(0));
      EXPECT_EQ(p.sense_, zul().sense.value_);
      EXPECT_NEAR(rankineHugoniot(law(), p.refState_, R).speed, p.shockSpeed_, 1e-10);
    }
    if (k % 2 == 1) std::reverse(t.begin(), t.end());
    double const x2 = line.getParameter(X2), x1 = line.getParameter(X1);
    EXPECT_NEAR(t.front(), x2, 1e-12);
    EXPECT_LE(t.back(), x1 + 1e-12);
    EXPECT_GT(t.back() + h, x1);
    for (std::size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], h, 1e-12);
  }
  // The line's end: its own curve in increasing t, against P(1), between
  // the last end points.
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(lower.back().refState_, last.front().refState_);
  EXPECT_GE(line.getParameter(upper.back().refState_), line.getParameter(last.back().refState_));
  for (TransMapPoint<2> const& p : last) EXPECT_NEAR(VecMat::norm(p.oppState_ - line.getPoint(1.0)), 0.0, 1e-15);
  EXPECT_LT(line.getParameter(last.front().refState_), line.getParameter(last.back().refState_));
}

// With r = 0.5 the right parameters up to 0.5 are rarefactions: they leave
// no trace, and the first curve that succeeds runs in increasing t.
TEST_F(TransitionalPlaneOnRun, ReversalCountsSuccessesAndFailuresLeaveNoTrace) {
  makePlane({1, 1, 4});
  TamsinSecBifLine const line = gasLine();
  ASSERT_NEAR(line.r_, 0.5, 1e-15);
  Points const& lower = ends().front();
  std::vector<Points> const curves = runs(points());
  ASSERT_EQ(ends().size(), 3u);
  ASSERT_EQ(curves.size() + 1, lower.size());
  // i = 1 ... 25 give s <= 0.5 (i = 25 within rounding of 0.5).
  EXPECT_GE(curves.size(), 73u);
  EXPECT_LE(curves.size(), 74u);
  EXPECT_GT(line.getParameter(lower.front().oppState_), 0.5);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (curves[k].size() < 2) continue;
    double const first = line.getParameter(curves[k].front().refState_);
    double const second = line.getParameter(std::next(curves[k].begin())->refState_);
    EXPECT_EQ(first < second, k % 2 == 0) << k;
  }
  // The end shocks, here all beyond sC1: slow-sonic at X1, fast-sonic at X2.
  ASSERT_LT(line.right_fundamental_parameter(), 0.5);
  Points const& upper = *std::next(ends().begin());
  ASSERT_EQ(upper.size(), lower.size());
  auto up = upper.begin();
  for (TransMapPoint<2> const& lo : lower) {
    SCOPED_TRACE(line.getParameter(lo.oppState_));
    EXPECT_EQ(lo.oppState_, up->oppState_);
    EXPECT_NEAR(up->shockSpeed_, characteristicSpeeds(law(), up->refState_).first, 1e-8);
    EXPECT_NEAR(lo.shockSpeed_, characteristicSpeeds(law(), lo.refState_).second, 1e-8);
    ++up;
  }
}

// The plane replaces everything in the map, also samples added by command.
TEST_F(TransitionalPlaneOnRun, MakeReplacesPointsAddedByCommand) {
  inprocess::run("Add Transitional Point at point: 0.15 0.2\n");
  auto const isAdded = [](TransMapPoint<2> const& p) { return p.refState_ == vec(0.15, 0.2); };
  ASSERT_TRUE(std::any_of(points().begin(), points().end(), isAdded));
  makePlane({1, 1, 1});
  EXPECT_FALSE(points().empty());
  EXPECT_TRUE(std::none_of(points().begin(), points().end(), isAdded));
  for (TransMapPoint<2> const& p : points()) EXPECT_EQ(p.kind_, static_cast<TransClassification>(0));
}

// The error lines of a text; false when another line is there.
bool onlyErrorLines(std::string const& text, int& count) {
  std::istringstream lines(text);
  std::string line;
  count = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("Error: ", 0) != 0) return false;
    ++count;
  }
  return true;
}

// A gas viscosity tiny against the others puts the umbilic point next to the
// line's end. At mug / (muw + muo) = 1e-8 the line end's curve would have
// about 1e6 points: it is refused with one error line. At 1e-15 the step no
// longer changes t: each curve ends. At 1e-17 the umbilic point rounds to
// the line's end: one error line and empty end lists.
TEST_F(TransitionalPlaneOnRun, TinyGasViscosityEndsSoundly) {
  int count = 0;
  std::string err = makePlane({1, 1, 2e-8});
  EXPECT_TRUE(onlyErrorLines(err, count)) << err;
  EXPECT_EQ(count, 1) << err;
  EXPECT_EQ(ends().size(), 2u);
  EXPECT_GE(ends().front().size(), runs(points()).size());  // a curve may be empty

  err = makePlane({1, 1, 2e-15});
  EXPECT_TRUE(onlyErrorLines(err, count)) << err;
  EXPECT_EQ(ends().size(), 2u);
  EXPECT_LE(points().size(), 10000u);

  err = makePlane({1, 1, 2e-17});
  EXPECT_TRUE(onlyErrorLines(err, count)) << err;
  EXPECT_EQ(count, 1) << err;
  EXPECT_TRUE(points().empty());
  ASSERT_EQ(ends().size(), 2u);
  EXPECT_TRUE(ends().front().empty());
  EXPECT_TRUE(ends().back().empty());
}

// A map that would pass its limit stops with one error line before the
// curve that passes it, its end lists matching its curves.
TEST_F(TransitionalPlaneOnRun, MapStopsBeforePassingItsLimit) {
  setLaw(law(), {1, 1, 1});
  TransitionalPlane plane(zul().transitionalInterior, zul().transitionalBoundary, law(), zul().scales,
                          zul().sense.value_, baseLine);
  plane.maxMapPoints = 1000;
  StreamCapture err(std::cerr);
  plane.make();
  int count = 0;
  EXPECT_TRUE(onlyErrorLines(err.str(), count)) << err.str();
  EXPECT_EQ(count, 1);
  EXPECT_LE(points().size(), 1000u);
  EXPECT_GT(points().size(), 900u);
  ASSERT_EQ(ends().size(), 2u);
  EXPECT_EQ(ends().front().size(), runs(points()).size());
  EXPECT_EQ(ends().back().size(), runs(points()).size());
}

TEST_F(TransitionalPlaneOnRun, CurveBuilderRefusesBadStepsAndEndsWhenTheStepVanishes) {
  setLaw(law(), {1, 1, 1});
  TamsinSecBifLine const line = gasLine();
  double const inf = std::numeric_limits<double>::infinity();
  for (double step : {0.0, -0.01, inf, std::numeric_limits<double>::quiet_NaN(), 1e-9}) {
    Points curve;
    TransMapPoint<2> lower, upper;
    StreamCapture err(std::cerr);
    EXPECT_FALSE(TransitionalPlane::makeCorrespondingTransitionalCurve(law(), zul().scales, line, curve, lower, upper,
                                                                        0.9, step, Sense::Forward));
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(lower.kind_, TransClassification::NoConnection);
    std::string const text = err.str();
    EXPECT_EQ(text.rfind("Error: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
  // Right parameters just beyond sU have X1 - X2 of a few rounding units;
  // a step far below the rounding unit of t no longer changes t.
  double const sU = line.umbilic_parameter();
  bool tried = false;
  for (int k = 1; k < 200 && !tried; ++k) {
    double const s = sU + k * 1e-15;
    std::vector<double> p;
    StreamCapture err(std::cerr);
    if (TransitionalMapUnit::connectionType(line, p, s) != 0 || !(p[1] - p[0] > 0) || p[1] - p[0] > 1e-13) continue;
    tried = true;
    Points curve;
    TransMapPoint<2> lower, upper;
    ASSERT_TRUE(TransitionalPlane::makeCorrespondingTransitionalCurve(law(), zul().scales, line, curve, lower, upper,
                                                                       s, 1e-18, Sense::Forward));
    EXPECT_EQ(curve.size(), 1u);
  }
  EXPECT_TRUE(tried);
}

// The interior's picture in the state space, read point by point: each
// saddle-saddle sample is drawn as its opposite state (DARKGREEN) and its
// reference state (GREEN), in list order; the plane's pictures are the
// boundary's, the interior's and the boundary's again. In a wave manifold
// the interior's two polylines run through (state, speed) of every sample.
TEST_F(TransitionalPlaneOnRun, PicturesDrawEveryInteriorPointOfThePlane) {
  makePlane({1, 1, 1});
  ASSERT_GT(points().size(), 1000u);
  plenar::Space const stateSpace("state space", 2);
  plenar::GeomObj const picture = zul().transitionalInterior.geomObj(stateSpace);
  auto const& drawn = pictures::body<plenar::ActualScene>(picture).list();
  ASSERT_EQ(drawn.size(), 2 * points().size());
  auto at = drawn.begin();
  for (TransMapPoint<2> const& p : points()) {
    for (auto const& [state, colour] : {std::pair{p.oppState_, plenar::Color::DARKGREEN},
                                        std::pair{p.refState_, plenar::Color::GREEN}}) {
      auto const& point = pictures::body<plenar::ActualPoint>(*at++);
      ASSERT_EQ(point.coords().size(), 2u);
      EXPECT_EQ(point.coords()[0], state[0]);
      EXPECT_EQ(point.coords()[1], state[1]);
      EXPECT_EQ(point.colors().color, colour);
    }
  }
  TransitionalPlane plane(zul().transitionalInterior, zul().transitionalBoundary, law(), zul().scales,
                          zul().sense.value_, baseLine);
  plenar::GeomObj const planePicture = plane.geomObj(stateSpace);
  auto const& parts = pictures::body<plenar::ActualScene>(planePicture).list();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(pictures::body<plenar::ActualScene>(*std::next(parts.begin())).list().size(), drawn.size());

  plenar::Space const manifold("left wave manifold", 3);
  plenar::GeomObj const lifted = zul().transitionalInterior.geomObj(manifold);
  auto const& lines = pictures::body<plenar::ActualScene>(lifted).list();
  ASSERT_EQ(lines.size(), 2u);
  std::size_t i = 0;
  for (TransMapPoint<2> const& p : points()) {
    EXPECT_EQ(pictures::coord(lines.front(), i, 0, 3), p.refState_[0]);
    EXPECT_EQ(pictures::coord(lines.back(), i, 1, 3), p.oppState_[1]);
    EXPECT_EQ(pictures::coord(lines.back(), i, 2, 3), p.shockSpeed_);
    ++i;
  }
}

// The rows "left right speed" of a saved Octave/Matlab file.
std::vector<std::array<double, 5>> savedRows(std::filesystem::path const& file) {
  std::vector<std::array<double, 5>> rows;
  for (std::string const& line : runfiles::lines(runfiles::readFile(file))) {
    std::istringstream in(line);
    std::array<double, 5> r{};
    if (in >> r[0] >> r[1] >> r[2] >> r[3] >> r[4]) rows.push_back(r);
  }
  return rows;
}

// Every row is a shock: its speed is the Rankine-Hugoniot speed of its
// states by the law's own flux, and what is left of F(R) - F(L) - s (R - L)
// is rounding. The states are the closed form's to a few rounding units and
// the rows hold 17 digits; the closest states of a row are about 1e-3
// apart, so the speed is good to about 1e-13 and the residual to about
// 1e-16 of |R - L|: 1e-9 leaves room for the flux's own rounding.
void expectRankineHugoniotRows(ConsLaw<2> const& law, std::vector<std::array<double, 5>> const& rows) {
  for (auto const& r : rows) {
    V2 const L = vec(r[0], r[1]), R = vec(r[2], r[3]);
    RH const rh = rankineHugoniot(law, L, R);
    SCOPED_TRACE(testing::Message() << L << " " << R << " " << r[4]);
    EXPECT_NEAR(r[4], rh.speed, 1e-9 * std::max(1.0, std::fabs(rh.speed)));
    EXPECT_LT(rh.residual, 1e-9 * VecMat::norm(R - L));
  }
}

// A later "Transitional Map" searches only the samples the plane did not
// compute: the plane's points are kept, also when every failure lets the
// walk go on, and the saved map holds every one of them with its speed.
// With these viscosities the first curve's upper end lies within the
// weak-shock tolerance of its right state: the boundary row still carries
// the shock's speed.
TEST_F(TransitionalPlaneOnRun, ATransitionalMapAfterThePlaneKeepsAndSavesItsPoints) {
  setLaw(law(), {0.45, 0.45, 0.1});
  std::filesystem::path const dir =
      std::filesystem::temp_directory_path() / ("zul_plane_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // One line per call: what each wrote on standard error.
  auto const run = [](std::vector<std::string> const& lines) {
    std::string err;
    for (std::string const& line : lines) err += inprocess::run(line);
    return err;
  };
  struct Restore {
    ~Restore() {
      inprocess::run("Output Style: Internal");
      inprocess::run("Transitional Grid Calculation: 0");
    }
  } const restore;
  for (char const* grid : {"0", "1"}) {
    SCOPED_TRACE(grid);
    EXPECT_EQ(run({"Transitional Plane"}), "");
    std::vector<TransMapPoint<2>> const before(points().begin(), points().end());
    ASSERT_GT(before.size(), 1000u);
    EXPECT_EQ(run({std::string("Transitional Grid Calculation: ") + grid, "Transitional Map"}), "");
    ASSERT_EQ(points().size(), before.size());
    auto b = before.begin();
    for (TransMapPoint<2> const& p : points()) {
      EXPECT_EQ(p.refState_, b->refState_);
      EXPECT_EQ(p.oppState_, b->oppState_);
      EXPECT_EQ(p.shockSpeed_, b->shockSpeed_);
      EXPECT_EQ(p.kind_, b->kind_);
      ++b;
    }
    std::filesystem::path const map = dir / "map", ends = dir / "ends";
    EXPECT_EQ(run({"Output Style: MatlabData", "Save Transitional Map to file: " + map.string(),
                   "Save Transitional Boundary to file: " + ends.string()}),
              "");
    auto const rows = savedRows(map.string() + ".txt");
    EXPECT_EQ(rows.size(), before.size());
    expectRankineHugoniotRows(law(), rows);
    auto const endRows = savedRows(ends.string() + ".txt");
    ASSERT_GE(endRows.size(), 2 * 99u);
    expectRankineHugoniotRows(law(), endRows);
  }
  std::filesystem::remove_all(dir);
}

// With the channel "TransitionalMapUnit" on, the unit labels the points it
// computes through the command lines "Label Text: " and "Label: " (the
// state twice, echoed): U and C1 first, then X1 and X2 of a shock, or I_s and M3 of
// a characteristic shock, at the states of their parameters.
TEST_F(TransitionalPlaneOnRun, DebugChannelLabelsThePointsOfTheUnit) {
  struct Channel {
    Channel() { Debug::add("TransitionalMapUnit"); }
    ~Channel() { Debug::remove("TransitionalMapUnit"); }
  };
  struct Case {
    Viscosities v;
    double s;
    std::vector<std::string> names;
  };
  for (Case const& c : {Case{{1, 1, 1}, 0.9, {"U", "C1", "X1", "X2"}},
                        Case{{1, 1, 4}, 0.45, {"U", "C1", "I_s", "M3"}}}) {
    setLaw(law(), c.v);
    TamsinSecBifLine const line = gasLine();
    std::vector<double> p;
    std::string echoed;
    {
      Channel const on;
      StreamCapture out(std::cout);
      StreamCapture err(std::cerr);
      TransitionalMapUnit::connectionType(line, p, c.s);
      // A settings line run with echo also reaches the settings journal:
      // the same line twice in a row is one.
      std::istringstream lines(out.str());
      std::string line, previous;
      while (std::getline(lines, line)) {
        if (line != previous) echoed += line + "\n";
        previous = line;
      }
    }
    char const* refusal = "";
    double const I = TransitionalMapUnit::inflectionParameter(line.umbilic_parameter(), refusal);
    std::map<std::string, double> const at{{"U", line.umbilic_parameter()},
                                           {"C1", line.right_fundamental_parameter()},
                                           {"X1", p.back()},
                                           {"X2", p.front()},
                                           {"I_s", I},
                                           {"M3", p.back()}};
    std::string expected;
    for (std::string const& name : c.names) {
      std::ostringstream state;
      state << line.getPoint(at.at(name));
      expected += "Label Text: " + name + "\nLabel: " + state.str() + " " + state.str() + "\n";
    }
    EXPECT_EQ(echoed, expected) << c.s;
  }
  // Off: no line.
  StreamCapture out(std::cout);
  std::vector<double> p;
  TransitionalMapUnit::connectionType(gasLine(), p, 0.9);
  EXPECT_EQ(out.str(), "");
}
