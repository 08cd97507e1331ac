// The fundamental curves as the application builds and registers them, run
// through command lines: what each curve command makes, stores and leaves
// current, their closest points, the rarefaction extensions, the shock on
// the shock curve, the factory's products and the extension packages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "TestVectors.h"
#include "InProcessRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"
#include "results/Table.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;


// Distance of x to the nearest segment of polylines of states.
template <class Polylines, class State>
double nearest(V const& x, Polylines const& lines, State state) {
  double best = INFINITY;
  for (auto const& line : lines)
    for (auto a = line.begin(), b = std::next(a); a != line.end() && b != line.end(); ++a, ++b) {
      V const pa = state(*a);
      V const d = state(*b) - pa;
      double const L2 = d * d;
      double const t = std::clamp(L2 > 0 ? ((x - pa) * d) / L2 : 0.0, 0.0, 1.0);
      best = std::min(best, norm(pa + t * d - x));
    }
  return best;
}

class CurveCommands : public testing::Test {
protected:
  static void SetUpTestSuite() { inprocess::sharedRun(); }
  ZUL& zul() { return inprocess::sharedRun().zul; }
  std::string run(std::string const& lines) {
    return inprocess::run(lines);
  }
  std::vector<std::string> addedKeys(std::function<void()> const& f) {
    return inprocess::addedKeys(f);
  }
};

}  // namespace

// Each curve command makes its curve of "RefState" and stores it under its
// key; the current state is the reference state with the curve's speed.
TEST_F(CurveCommands, CurvesAreMadeAndStoredUnderTheirKeys) {
  run("Family: Slow\nSense: Forward");
  std::vector<std::string> keys = addedKeys([&] { EXPECT_EQ(run("Rarefaction Curve at point: 0.2 0.3"), ""); });
  EXPECT_EQ(keys, std::vector<std::string>{"Rarefaction Curve at point: 0.2 0.3"});
  ASSERT_FALSE(zul().rarefactionCurve.states().empty());
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, zul().rarefactionCurve.speeds().front());
  ASSERT_FALSE(JSONTable::empty());
  EXPECT_EQ(JSONTable::table().back().first, "Rarefaction Curve at point: 0.2 0.3");
  EXPECT_EQ(JSONTable::table().back().second.json().at("vCurve_").size(), zul().rarefactionCurve.states().size());

  keys = addedKeys([&] { EXPECT_EQ(run("Integral Curve at point: 0.2 0.3"), ""); });
  EXPECT_EQ(keys, std::vector<std::string>{"Integral Curve at point: 0.2 0.3"});
  EXPECT_EQ(zul().integralCurve.lCurveList().size(), 2U);

  keys = addedKeys([&] { EXPECT_EQ(run("Shock Curve at point: 0.2 0.3"), ""); });
  EXPECT_EQ(keys, std::vector<std::string>{"Shock Curve at point: 0.2 0.3"});
  ASSERT_FALSE(zul().shockCurve.curve().empty());
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_,
            zul().shockCurve.curve().front().front().shockSpeed_);

  // The composite curve makes the rarefaction curve first (which stores
  // itself); the composite stores nothing.
  keys = addedKeys([&] { run("Composite Curve at point: 0.3 0.2"); });
  EXPECT_EQ(keys, std::vector<std::string>{"Rarefaction Curve at point: 0.3 0.2"});
  EXPECT_FALSE(zul().compositeCurve.plCurve().empty());
  EXPECT_EQ(zul().compositeCurve.actualRefState(), vec(0.3, 0.2));
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, zul().rarefactionCurve.speeds().back());
}

// Every closest point writes the point of its curve nearest to the Guess
// point into OppState.
TEST_F(CurveCommands, ClosestPointsLieOnTheirCurves) {
  run("Family: Slow\nSense: Forward\nRarefaction Curve at point: 0.2 0.3\nIntegral Curve at point: 0.2 0.3");
  run("Shock Curve at point: 0.2 0.3\nComposite Curve at point: 0.2 0.3");
  run("Rarefaction Curve Extension at point: 0.2 0.3");
  V const guess = vec(0.3, 0.3);
  auto state = [](V const& p) { return p; };
  auto classState = [](ClassPoint<2> const& p) { return p.coords_; };
  auto right = [](ClassShockPoint<2> const& p) { return vec(p.coords_[2], p.coords_[3]); };
  struct Case {
    char const* command;
    std::function<double(V const&)> distance;
  };
  std::vector<Case> const cases{
      {"Rarefaction Curve Closest Point",
       [&](V const& x) {
         return nearest(x, std::list<std::list<V>>{zul().rarefactionCurve.stateList()}, state);
       }},
      {"Integral Curve Closest Point", [&](V const& x) { return nearest(x, zul().integralCurve.lCurveList(), state); }},
      {"Shock Curve Closest Point", [&](V const& x) { return nearest(x, zul().shockCurve.curve(), classState); }},
      {"Composite Curve Closest Point", [&](V const& x) { return nearest(x, zul().compositeCurve.plCurve(), right); }},
      {"Rarefaction Curve Extension Closest Point",
       [&](V const& x) { return nearest(x, zul().rarefactionExtensionClassified.plCurve(), right); }}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.command);
    zul().secondState = vec(-1, -1);
    EXPECT_EQ(run(std::string(c.command) + " at point: 0.3 0.3"), "");
    V const x = zul().secondState;
    EXPECT_LT(c.distance(x), 1e-9);
    EXPECT_NEAR(norm(x - guess), c.distance(guess), 1e-9);
  }
}

// The unclassified extension makes the rarefaction curve itself and stores
// nothing; the classified one, after the rarefaction curve, stores itself.
TEST_F(CurveCommands, RarefactionExtensions) {
  std::vector<std::string> keys =
      addedKeys([&] { run("Family: Slow\nSense: Forward\nUnclassified Rarefaction Curve Extension at point: 0.2 0.3"); });
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(zul().rarefactionCurve.actualRefState(), vec(0.2, 0.3));
  EXPECT_FALSE(zul().rarefactionExtension.extension().plCurve().empty());
  keys = addedKeys([&] { run("Rarefaction Curve Extension at point: 0.3 0.2"); });
  EXPECT_EQ(keys, (std::vector<std::string>{"Rarefaction Curve at point: 0.3 0.2",
                                            "Rarefaction Curve Extension at point: 0.3 0.2"}));
  EXPECT_FALSE(zul().rarefactionExtensionClassified.plCurve().empty());
  EXPECT_EQ(zul().rarefactionExtensionClassified.baseCurve().vCurve_, zul().rarefactionCurve.states());
}

// The shock of the shock curve nearest to the Guess point becomes the
// current shock, a shock of the reference state: F(U) - F(U0) = s (G(U) -
// G(U0)).
TEST_F(CurveCommands, ShockWaveOnShockCurveSetsTheCurrentShock) {
  run("Family: Slow\nSense: Forward\nShock Curve at point: 0.2 0.3");
  zul().clickPoint = vec(0.1, 0.3);
  zul().shockWaveOnShockCurve.make();
  ShockWave<2> const& w = zul().refShockWave;
  EXPECT_EQ(w.refState_, vec(0.2, 0.3));
  EXPECT_LT(nearest(w.oppState_, zul().shockCurve.curve(), [](ClassPoint<2> const& p) { return p.coords_; }), 1e-9);
  V G0, F0, G, F;
  accumulationAndFlux(zul().consLaw, w.refState_, G0, F0);
  accumulationAndFlux(zul().consLaw, w.oppState_, G, F);
  EXPECT_LT(norm((F - F0) - w.shockSpeed_ * (G - G0)), 1e-4);
}

TEST_F(CurveCommands, FactoryProductsAndPackageNames) {
  EXPECT_TRUE(std::dynamic_pointer_cast<IntegralCurve<2>>(zul().resultFactory.create("Integral Curve")));
  EXPECT_TRUE(std::dynamic_pointer_cast<RarefactionCurve<2>>(zul().resultFactory.create("Rarefaction Curve")));
  EXPECT_TRUE(std::dynamic_pointer_cast<ShockCurve<2>>(zul().resultFactory.create("Shock Curve")));
  auto composite = std::dynamic_pointer_cast<CompositeCurve<2>>(zul().resultFactory.create("Composite Curve"));
  ASSERT_TRUE(composite);
  // It continues the application's rarefaction curve.
  run("Family: Slow\nSense: Forward\nRarefaction Curve at point: 0.2 0.3");
  composite->make();
  EXPECT_EQ(composite->states(), zul().rarefactionCurve.states());
  for (char const* name :
       {"Shock Curve Extension", "Shock Curve Extension Closest Point", "Composite Curve Extension",
        "Composite Curve Extension Curtain", "Shock Curve WorkArea Extension", "Composite Curve WorkArea Extension",
        "Save Rarefaction Curve to file", "Read Shock Curve from file", "Read Composite Curve...",
        "Integral Curve Curtain at point", "Redraw Composite Curve"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
}

// A curtain runs the surface curve's command at every how-many-th state of
// the curve it walks, from the curve's polyline nearest to the Guess point.
TEST_F(CurveCommands, CurtainsRunTheSurfaceCurveAlongTheirCurves) {
  run("Family: Slow\nSense: Forward\nRarefaction Curve at point: 0.2 0.3\nShock Curve at point: 0.2 0.3");
  run("Curtain Surface Curve: Hugoniot\nPoint Frequency: 3");
  struct Case {
    char const* command;
    std::function<double(V const&)> distance;
  };
  std::vector<Case> const cases{
      {"Rarefaction Curve Curtain",
       [&](V const& x) {
         return nearest(x, std::list<std::list<V>>{zul().rarefactionCurve.stateList()}, [](V const& p) { return p; });
       }},
      {"Shock Curve Curtain", [&](V const& x) {
         return nearest(x, zul().shockCurve.curve(), [](ClassPoint<2> const& p) { return p.coords_; });
       }}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> const keys = addedKeys([&] { run(std::string(c.command) + " at point: 0.25 0.28"); });
    ASSERT_FALSE(keys.empty());
    for (std::string const& k : keys) {
      ASSERT_EQ(k.rfind("Hugoniot at point: ", 0), 0U) << k;
      std::istringstream is(k.substr(std::string("Hugoniot at point: ").size()));
      V x;
      is >> x;
      EXPECT_LT(c.distance(x), 1e-5) << k;
    }
  }
  run("Point Frequency: 50\nCurtain Surface Curve: Wave Curve");
}
