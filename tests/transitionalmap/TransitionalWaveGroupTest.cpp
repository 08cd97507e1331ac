// The transitional wave group between crossings of the left and right wave
// curves with a secondary-bifurcation base line, on a real application
// object's law, boundary, scales and orbit configuration. Hand-made
// crossings place L and R at chosen parameters of the gas line; crossings
// of real wave curves give groups of every kind. Every group is judged by
// the law itself: speeds never decrease, entries of equal speed satisfy
// Rankine-Hugoniot, every fan state carries a characteristic speed of the
// law, and the two fans meet at the umbilic point with speed 2 vel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "InProcessSuite.h"
#include "ListCurve.h"
#include "StreamCapture.h"
#include "TransitionalFixtures.h"
#include "TransitionalMapUnit.h"
#include "TransitionalWaveGroup.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "app/ZUL.h"

namespace {

using namespace transitional_test;
using listcurve::ListComponent;

// The kinds of group, told apart by their shape.
enum class Kind { Shock, RarefactionShock, TransitionalRarefaction, FansAndShock, Empty };

class TransitionalWaveGroupOnRun : public inprocess::Suite<TransitionalWaveGroupOnRun> {
protected:
  TamsinConsLaw& law() { return dynamic_cast<TamsinConsLaw&>(zul().consLaw); }
  void TearDown() override { law().set_defaults(); }

  std::unique_ptr<TransitionalWaveGroup> group(WaveCurveSecBifLinesIntersection const& left,
                                               WaveCurveSecBifLinesIntersection const& right) {
    return std::make_unique<TransitionalWaveGroup>(zul().consLaw, zul().scales, zul().orbitBoundary,
                                                   zul().speedInterval, left, right, zul().rarefactionOrbitConfig,
                                                   zul().rarefactionCurveAttributes.value_,
                                                   zul().waveCurveProjection.value_);
  }

  // A short piece of wave curve across the line at parameter s, the
  // crossing's speed being `speed`.
  void crossAt(WaveCurve<2>& curve, TamsinSecBifLine const& line, double s, double speed) {
    V2 const P = line.getPoint(s);
    V2 const n = (0.01 / VecMat::norm(line.normal_)) * line.normal_;
    curve.components_ = {std::make_shared<ListComponent>(WaveCurveType::Rarefaction, std::vector<V2>{P - n, P + n},
                                                         std::vector<double>{speed, speed})};
  }

  // Copies of the application's wave curves, to be made by hand, and their
  // crossings with the base lines nearest to `guess`.
  struct HandCrossings {
    explicit HandCrossings(TransitionalWaveGroupOnRun& t)
        : leftCurve(t.zul().leftWaveCurve),
          rightCurve(t.zul().rightWaveCurve),
          left(t.law(), t.zul().scales, leftCurve, t.guess, outL),
          right(t.law(), t.zul().scales, rightCurve, t.guess, outR) {}
    WaveCurve<2> leftCurve, rightCurve;
    V2 outL, outR;
    WaveCurveSecBifLinesIntersection left, right;
  };

  TamsinSecBifLine gasLine() {
    TamsinSecBifLine line(law(), TamsinSecBifBaseLine::GasBaseLine_GD, true);
    line.make();
    return line;
  }

  // The characteristic speed of the law at U nearest to `speed`.
  double nearestCharacteristic(V2 const& U, double speed) {
    auto const [slow, fast] = characteristicSpeeds(law(), U);
    return std::abs(slow - speed) < std::abs(fast - speed) ? slow : fast;
  }

  // The law's judgement of a group: what a Riemann solution needs of it.
  void judge(TransitionalWaveGroup const& g, double vel) {
    auto const& states = g.states();
    auto const& speeds = g.speeds();
    ASSERT_EQ(states.size(), speeds.size());
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(g.minSpeed(), speeds.front());
    EXPECT_EQ(g.maxSpeed(), speeds.back());
    EXPECT_EQ(g.family(), Family::Transitional);
    double const scale = std::max(1.0, std::abs(speeds.back())) * vel;
    std::vector<bool> inShock(states.size(), false);
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
      EXPECT_GE(speeds[i + 1], speeds[i]) << i;
      bool const sameState = VecMat::norm(states[i + 1] - states[i]) < 1e-12;
      if (speeds[i + 1] == speeds[i] && !sameState) {
        inShock[i] = inShock[i + 1] = true;
        RH const rh = rankineHugoniot(law(), states[i], states[i + 1]);
        EXPECT_LT(rh.residual, 1e-9 * scale * VecMat::norm(states[i + 1] - states[i])) << i;
        EXPECT_NEAR(rh.speed, speeds[i], 1e-8 * scale) << i;
      }
    }
    // The states of fans and rarefactions (and the sonic ends of shocks).
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (inShock[i]) continue;
      EXPECT_NEAR(speeds[i], nearestCharacteristic(states[i], speeds[i]), 1e-6 * scale) << i;
    }
  }

  Kind kind(TransitionalWaveGroup const& g) {
    std::size_t const n = g.states().size();
    if (n == 0) return Kind::Empty;
    if (n == 2) return Kind::Shock;
    if (n == 100) return Kind::TransitionalRarefaction;
    if (n == 102) return Kind::FansAndShock;
    return Kind::RarefactionShock;
  }

  // The two fans meet at the umbilic point with speed 2 vel: the first
  // fan ends at its end parameter exactly, in the state where the second
  // fan starts, with the same speed.
  void fansMeetAtTheUmbilicPoint(TransitionalWaveGroup const& g, TamsinSecBifLine const& line, double vel) {
    V2 const U = line.getPoint(line.umbilic_parameter());
    ASSERT_GE(g.states().size(), 100u);
    EXPECT_EQ(g.states()[49], g.states()[50]);
    EXPECT_EQ(g.speeds()[49], g.speeds()[50]);
    for (std::size_t i : {49u, 50u}) {
      EXPECT_NEAR(VecMat::norm(g.states()[i] - U), 0.0, 1e-12);
      EXPECT_NEAR(g.speeds()[i], 2 * vel, 1e-12 * vel);
    }
  }

  V2 guess = vec(0, 0);
  V2 out = vec(0, 0);
};

}  // namespace

// Crossings placed by hand on the gas line: each case gives a refusal
// text or a kind of group, judged by the law.
TEST_F(TransitionalWaveGroupOnRun, CasesAndRefusals) {
  struct Case {
    char const* what;
    Viscosities v;
    double sL, speedL, sR, speedR;
    std::string err;  // empty: a group of the kind
    Kind kind;
  };
  Viscosities const r2{1, 1, 1}, half{0.3, 0.3, 1.2};
  std::vector<Case> const cases{
      {"equal speeds: one shock", r2, 0.5, 1.5, 0.9, 1.5, "", Kind::Shock},
      {"left speed above right speed", r2, 0.5, 2, 0.9, 1,
       "Error: Imcompatible speeds: leftIntersecSpeed --> 2, rightIntersecSpeed --> 1\n", Kind::Empty},
      {"left beyond the umbilic point", r2, 0.7, 1, 0.9, 2,
       "Error: left_parameter > umbilic_parameter or right_parameter < umbilic_parameter\n", Kind::Empty},
      {"right before the umbilic point", r2, 0.3, 1, 0.6, 2,
       "Error: left_parameter > umbilic_parameter or right_parameter < umbilic_parameter\n", Kind::Empty},
      {"left beyond X1", r2, 0.666, 1, 0.67, 2, "Error: right_transMap_boundary_parameter < left_parameter\n",
       Kind::Empty},
      {"left before X2 below sC1", r2, 0.5, 1, 0.67, 2,
       "Error: left_parameter < left_transMap_boundary_parameter and right_parameter < "
       "right_fundamental_parameter\n",
       Kind::Empty},
      {"fast rarefaction and shock", r2, 0.3, 1, 0.9, 2, "", Kind::RarefactionShock},
      {"transitional rarefaction", half, 0.2, 1, 0.35, 2, "", Kind::TransitionalRarefaction},
      {"fans and characteristic shock", half, 0.2, 1, 0.45, 2, "", Kind::FansAndShock},
      {"fans and characteristic shock at s = 0.5", half, 0.2, 1, 0.5, 2, "", Kind::FansAndShock},
      {"shock for r < 1", half, 0.265, 1, 0.7, 2, "", Kind::Shock},
      // A negative gas viscosity: r = -3, sU = 1.5 above sC1.
      {"right fundamental point before the umbilic point", {1, 1, -2.0 / 3}, 0.5, 1, 2, 2,
       "Error: right_fundamental_parameter < umbilic_parameter\n", Kind::Empty},
  };
  HandCrossings h(*this);
  auto const g = group(h.left, h.right);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    setLaw(law(), c.v);
    TamsinSecBifLine const line = gasLine();
    crossAt(h.leftCurve, line, c.sL, c.speedL);
    crossAt(h.rightCurve, line, c.sR, c.speedR);
    guess = line.getPoint(0.5 * (c.sL + c.sR));
    h.left.make();
    h.right.make();
    ASSERT_EQ(h.right.solutionLine().label_, TamsinSecBifBaseLine::GasBaseLine_GD);
    double const minBefore = g->minSpeed(), maxBefore = g->maxSpeed();
    std::size_t const failures = ErrorLines::count();
    StreamCapture err(std::cerr);
    g->make();
    EXPECT_EQ(err.str(), c.err);
    // A refusal is a failure of the run (a batch run ends with status 1).
    EXPECT_EQ(ErrorLines::count() - failures, c.err.empty() ? 0u : 1u);
    EXPECT_EQ(kind(*g), c.kind);
    if (!c.err.empty()) {
      EXPECT_EQ(g->minSpeed(), minBefore);
      EXPECT_EQ(g->maxSpeed(), maxBefore);
      continue;
    }
    judge(*g, 1.0);
    // Every kind starts at the left crossing itself, the integrated fast
    // rarefaction too: its end is joined to the crossing on the line.
    EXPECT_NEAR(VecMat::norm(g->states().front() - line.getPoint(c.sL)), 0.0, 1e-12);
    EXPECT_NEAR(VecMat::norm(g->states().back() - line.getPoint(c.sR)), 0.0, 1e-12);
    if (c.kind == Kind::TransitionalRarefaction || c.kind == Kind::FansAndShock) fansMeetAtTheUmbilicPoint(*g, line, 1);
  }

  // Crossings on different lines, and a right curve without crossing.
  setLaw(law(), r2);
  TamsinSecBifLine water(law(), TamsinSecBifBaseLine::WaterBaseLine_WE, true);
  water.make();
  crossAt(h.leftCurve, water, 0.3, 1);
  crossAt(h.rightCurve, gasLine(), 0.9, 2);
  guess = water.getPoint(0.3);
  h.left.make();
  guess = gasLine().getPoint(0.9);
  h.right.make();
  StreamCapture err(std::cerr);
  g->make();
  EXPECT_EQ(err.take(), "Error: Left and right intersections do not occur on same secondary bifurcation line\n");
  EXPECT_EQ(kind(*g), Kind::Empty);
  crossAt(h.leftCurve, gasLine(), 0.3, 1);
  h.rightCurve.components_ = {std::make_shared<ListComponent>(
      WaveCurveType::Rarefaction, std::vector<V2>{vec(0.6, 0.05), vec(0.7, 0.05)}, std::vector<double>{1, 1})};
  h.left.make();
  h.right.make();
  g->make();
  EXPECT_EQ(err.take(), "Error: Could not find intersection point\n");
  EXPECT_EQ(kind(*g), Kind::Empty);
}

// A left crossing exactly at either end of the right crossing's interval
// [X2, X1] is joined by the one transitional shock, slow-sonic at X1 and
// fast-sonic at X2 (sR = 0.9 lies beyond sC1), on lines of ratio 2 and 0.5.
TEST_F(TransitionalWaveGroupOnRun, LeftCrossingAtAnEndOfTheIntervalIsOneShock) {
  HandCrossings h(*this);
  auto const g = group(h.left, h.right);
  for (Viscosities const v : {Viscosities{1, 1, 1}, Viscosities{0.3, 0.3, 1.2}}) {
    setLaw(law(), v);
    TamsinSecBifLine const line = gasLine();
    double const sR = 0.9;
    std::vector<double> ends;
    ASSERT_EQ(TransitionalMapUnit::connectionType(line, ends, sR), 0);
    for (std::size_t end : {0u, 1u}) {
      SCOPED_TRACE("r = " + std::to_string(line.r_) + (end == 0 ? ", sL = X2" : ", sL = X1"));
      crossAt(h.leftCurve, line, ends[end], 1);
      crossAt(h.rightCurve, line, sR, 2);
      guess = line.getPoint(0.5 * (ends[end] + sR));
      h.left.make();
      h.right.make();
      StreamCapture err(std::cerr);
      g->make();
      EXPECT_EQ(err.str(), "");
      ASSERT_EQ(kind(*g), Kind::Shock);
      judge(*g, 1.0);
      auto const [slow, fast] = characteristicSpeeds(law(), g->states().front());
      EXPECT_NEAR(g->speeds().front(), end == 0 ? fast : slow, 1e-8);
    }
  }
}

// The closed-form fans A -> U -> C of 50 points each start at the
// parameter of A and end exactly at the parameters of U and C: the first
// fan's last state is the second fan's first, the second fan's last state
// is the state of C's parameter, and the speeds, the line's characteristic
// speeds times vel, never decrease (C before the inflection parameter).
TEST_F(TransitionalWaveGroupOnRun, ClosedFormFansEndExactlyAtTheirEndParameters) {
  HandCrossings h(*this);
  for (double vel : {1.0, 3.0}) {
    setLaw(law(), {0.3, 0.3, 1.2}, vel);
    TamsinSecBifLine const line = gasLine();
    double const sU = line.umbilic_parameter();
    char const* refusal = "";
    double const I = TransitionalMapUnit::inflectionParameter(sU, refusal);
    ASSERT_GT(I, sU);
    V2 const U = line.getPoint(sU);
    for (int i = 1; i < 60; ++i) {
      double const sA = sU * i / 60.0, sC = sU + (I - sU) * ((i * 7) % 60) / 60.0;
      SCOPED_TRACE("sA = " + std::to_string(sA) + ", sC = " + std::to_string(sC));
      auto const g = group(h.left, h.right);
      V2 const A = line.getPoint(sA), C = line.getPoint(sC);
      ASSERT_TRUE(g->make_transitional_rarefaction(line, A, U, C));
      auto const& states = g->states();
      auto const& speeds = g->speeds();
      ASSERT_EQ(states.size(), 100u);
      EXPECT_EQ(states[0], line.getPoint(line.getParameter(A)));
      EXPECT_EQ(states[49], line.getPoint(line.getParameter(U)));
      EXPECT_EQ(states[50], states[49]);
      EXPECT_EQ(states[99], line.getPoint(line.getParameter(C)));
      for (std::size_t k = 0; k < 100; ++k) {
        EXPECT_NEAR(speeds[k], vel * TransitionalMapUnit::fanSpeed(line.r_, line.getParameter(states[k])),
                    1e-12 * vel);
        if (k > 0) {
          EXPECT_GE(speeds[k], speeds[k - 1]) << k;
        }
      }
    }
  }
}

// A right crossing exactly at the umbilic point of a line of ratio above 1
// (r = 3, sU = 3/4, every number dyadic so the crossing's parameter is sU
// exactly) is no shock case, and the cubic 2 t^3 - 3 t^2 + 3/4 has no root
// in [3/4, 1): the group is refused with that one line.
TEST_F(TransitionalWaveGroupOnRun, RightCrossingAtTheUmbilicPointOfRatioAboveOneIsRefused) {
  setLaw(law(), {1.5, 1.5, 1});
  TamsinSecBifLine const line = gasLine();
  ASSERT_EQ(line.r_, 3);
  ASSERT_EQ(line.umbilic_parameter(), 0.75);
  HandCrossings h(*this);
  crossAt(h.leftCurve, line, 0.5, 1);
  h.rightCurve.components_ = {std::make_shared<ListComponent>(
      WaveCurveType::Rarefaction, std::vector<V2>{vec(0.5, 0.25), vec(0.25, 0.5)}, std::vector<double>{2, 2})};
  guess = vec(0.3, 0.3);
  h.left.make();
  h.right.make();
  ASSERT_TRUE(h.right.interpPointPtr());
  ASSERT_EQ(line.getParameter(h.right.interpPointPtr()->state()), 0.75);
  auto const g = group(h.left, h.right);
  StreamCapture err(std::cerr);
  g->make();
  EXPECT_EQ(err.str(), "Error: Inflection point is outside required bounds\n");
  EXPECT_EQ(kind(*g), Kind::Empty);
}

// With the debug channel "TransitionalWaveGroup_GenRarefaction" the fans
// are integrated: the first from L (fast, forward) and the second from the
// right end (slow, backward), each stopped on the perpendicular to the line
// a little before the umbilic point U. The group still obeys the law.
TEST_F(TransitionalWaveGroupOnRun, IntegratedFansObeyTheLaw) {
  struct Channel {
    Channel() { Debug::add("TransitionalWaveGroup_GenRarefaction"); }
    ~Channel() { Debug::remove("TransitionalWaveGroup_GenRarefaction"); }
  };
  setLaw(law(), {0.3, 0.3, 1.2});
  TamsinSecBifLine const line = gasLine();
  HandCrossings h(*this);
  auto const g = group(h.left, h.right);
  V2 const U = line.getPoint(line.umbilic_parameter());
  for (double sR : {0.35, 0.45}) {
    SCOPED_TRACE(sR);
    crossAt(h.leftCurve, line, 0.2, 1);
    crossAt(h.rightCurve, line, sR, 2);
    guess = line.getPoint(0.5 * (0.2 + sR));
    h.left.make();
    h.right.make();
    StreamCapture err(std::cerr);
    {
      Channel const on;
      g->make();
    }
    EXPECT_EQ(err.str(), "");
    ASSERT_GT(g->states().size(), 4u);
    judge(*g, 1.0);
    EXPECT_NEAR(VecMat::norm(g->states().front() - line.getPoint(0.2)), 0.0, 1e-12);
    // Each fan stops on the perpendicular to the line a distance
    // delta = 0.075 min(|L - U|, |C - U|) before U, C being R or, beyond
    // the inflection parameter, M3: the fans leave a gap of 2 delta at U.
    double const sU = line.umbilic_parameter();
    std::size_t before = 0;
    for (V2 const& X : g->states()) before += line.getParameter(X) < sU;
    ASSERT_GT(before, 1u);
    ASSERT_LT(before + 1, g->states().size());
    char const* refusal = "";
    double const I = TransitionalMapUnit::inflectionParameter(sU, refusal);
    double const sC = I > sR ? sR : TransitionalMapUnit::Q1Root(line.r_, sR, true);
    double const delta = 0.075 * std::min(VecMat::norm(line.getPoint(0.2) - U), VecMat::norm(line.getPoint(sC) - U));
    EXPECT_NEAR(VecMat::norm(g->states()[before] - g->states()[before - 1]), 2 * delta, 0.01 * delta);
    EXPECT_NEAR(VecMat::norm(g->states()[before - 1] - U), delta, 0.01 * delta);
  }
}

// Speeds that the construction makes equal are compared within rounding:
// every right parameter beyond sC1 gets its fast rarefaction and shock,
// every one between I_s and 0.5 its fans and characteristic shock, every
// one between sU and I_s its transitional rarefaction; with vel = 2 too.
TEST_F(TransitionalWaveGroupOnRun, EqualSpeedsOfTheConstructionAreAccepted) {
  HandCrossings h(*this);
  auto const g = group(h.left, h.right);
  auto const build = [&](double sL, double sR) {
    TamsinSecBifLine const line = gasLine();
    crossAt(h.leftCurve, line, sL, -10);
    crossAt(h.rightCurve, line, sR, 10);
    guess = line.getPoint(0.5 * (sL + sR));
    h.left.make();
    h.right.make();
    StreamCapture err(std::cerr);
    g->make();
    return err.str();
  };
  std::map<Kind, int> kinds;
  for (double vel : {1.0, 2.0}) {
    setLaw(law(), {1, 1, 1}, vel);
    for (int k = 0; k <= 30; ++k) {
      double const sR = 0.69 + 0.01 * k;
      for (double sL : {0.1, 0.25, 0.4}) {
        SCOPED_TRACE("r = 2, sL = " + std::to_string(sL) + ", sR = " + std::to_string(sR));
        EXPECT_EQ(build(sL, sR), "");
        EXPECT_EQ(kind(*g), Kind::RarefactionShock);
        if (!g->states().empty()) judge(*g, vel);
        ++kinds[kind(*g)];
      }
    }
    setLaw(law(), {0.3, 0.3, 1.2}, vel);
    TamsinSecBifLine const line = gasLine();
    char const* refusal = "";
    double const I = TransitionalMapUnit::inflectionParameter(line.umbilic_parameter(), refusal);
    for (int k = 1; k < 40; ++k) {
      double const sR = line.umbilic_parameter() + (0.5 - line.umbilic_parameter()) * k / 40.0;
      for (double sL : {0.05, 0.2, 0.3}) {
        SCOPED_TRACE("r = 0.5, sL = " + std::to_string(sL) + ", sR = " + std::to_string(sR));
        EXPECT_EQ(build(sL, sR), "");
        EXPECT_EQ(kind(*g), I > sR ? Kind::TransitionalRarefaction : Kind::FansAndShock);
        if (g->states().empty()) continue;
        judge(*g, vel);
        fansMeetAtTheUmbilicPoint(*g, line, vel);
        ++kinds[kind(*g)];
      }
    }
  }
  EXPECT_GT(kinds[Kind::TransitionalRarefaction], 0);
  EXPECT_GT(kinds[Kind::FansAndShock], 0);
}

// Groups between crossings of real wave curves: with the defaults (gas line
// ratio about 2) and with a gas line of ratio 0.5, where every kind of group
// occurs; with vel = 2 the fans scale with it.
TEST_F(TransitionalWaveGroupOnRun, GroupsOfRealCrossingsObeyTheLaw) {
  inprocess::run("Left WorkArea Resol.: 2 33 33\nRight WorkArea Resol.: 2 33 33\n");
  struct Case {
    Viscosities v;
    double vel;
    V2 UL;
    double guessL;
    V2 UR;
    double guessR;
    Kind kind;
  };
  Viscosities const defaults{0.3333333333333333, 0.3333433333333333, 0.3333233333333333};
  Viscosities const half{0.3, 0.3, 1.2};
  std::vector<Case> const cases{
      {defaults, 1, vec(0.05, 0.3), 0.3, vec(0.8, 0.15), 0.85, Kind::RarefactionShock},
      {half, 1, vec(0.02, 0.3), 0.25, vec(0.3, 0.1), 0.42, Kind::Shock},
      {half, 1, vec(0.02, 0.15), 0.25, vec(0.4, 0.2), 0.42, Kind::RarefactionShock},
      {half, 1, vec(0.02, 0.15), 0.25, vec(0.15, 0.25), 0.42, Kind::TransitionalRarefaction},
      {half, 1, vec(0.02, 0.15), 0.25, vec(0.2, 0.3), 0.42, Kind::FansAndShock},
      {half, 2, vec(0.02, 0.15), 0.25, vec(0.2, 0.3), 0.42, Kind::FansAndShock},
      {half, 2, vec(0.02, 0.15), 0.25, vec(0.15, 0.25), 0.42, Kind::TransitionalRarefaction},
  };
  for (Case const& c : cases) {
    setLaw(law(), c.v, c.vel);
    TamsinSecBifLine const line = gasLine();
    std::ostringstream trace;
    trace << "UL " << c.UL << ", UR " << c.UR << ", vel " << c.vel;
    SCOPED_TRACE(trace.str());
    StreamCapture err(std::cerr);
    std::ostringstream commands;
    commands << "Left Wave Curve at point: " << c.UL << "\nRight Wave Curve at point: " << c.UR << "\n";
    inprocess::run(commands.str());
    V2 guessL = line.getPoint(c.guessL), guessR = line.getPoint(c.guessR), outL, outR;
    WaveCurveSecBifLinesIntersection left(law(), zul().scales, zul().leftWaveCurve, guessL, outL);
    WaveCurveSecBifLinesIntersection right(law(), zul().scales, zul().rightWaveCurve, guessR, outR);
    left.make();
    right.make();
    auto const g = group(left, right);
    err.take();
    g->make();
    EXPECT_EQ(err.str(), "");
    ASSERT_EQ(kind(*g), c.kind);
    judge(*g, c.vel);
    // The group runs from the left crossing to the right crossing (the
    // fast rarefaction from P(X2) stops on the perpendicular through L).
    TamsinSecBifLine const& on = right.solutionLine();
    V2 const L = left.interpPointPtr()->state(), R = right.interpPointPtr()->state();
    EXPECT_NEAR((g->states().front() - L) * on.direction_, 0.0, 0.01);
    EXPECT_NEAR(VecMat::norm(g->states().back() - R), 0.0, 1e-12);
    if (c.kind == Kind::TransitionalRarefaction || c.kind == Kind::FansAndShock)
      fansMeetAtTheUmbilicPoint(*g, on, c.vel);
  }
}
