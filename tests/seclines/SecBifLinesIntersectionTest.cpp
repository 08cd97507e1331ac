// The crossings of wave curves with the three secondary-bifurcation base
// lines, on the application's own law, scales and wave curves. On real
// curves every crossing lies on its line inside its segment and every
// change of side is found; of the nearest crossings of the three lines the
// nearest wins, ties going to the later of water, oil and gas, and the
// output point holds the winner. For a crossing of a right curve (Fast,
// Backward) the listed shocks from the line to it, and for a crossing of a
// left curve (Slow, Forward) those from it to the right states of the line,
// are exactly the transitional shocks among the candidates: both states
// saddles, lambda_s <= sigma <= lambda_f on each side (equality at the ends
// of the right curve's interval), with the Rankine-Hugoniot speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "InProcessSuite.h"
#include "ListCurve.h"
#include "PictureBodies.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "StreamCapture.h"
#include "TamsinSecBifLine.h"
#include "TestVectors.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "app/ZUL.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using listcurve::ListComponent;
using Label = TamsinSecBifBaseLine;

using test_vectors::vec;

// The law's viscosities for the life of the guard, restored after.
class Viscosities {
public:
  Viscosities(ConsLaw<2> const& law, double muw, double muo, double mug)
      : params_(law.params()), saved_(params_.begin(), params_.end()) {
    params_[1] = muw;
    params_[2] = muo;
    params_[3] = mug;
  }
  ~Viscosities() { std::copy(saved_.begin(), saved_.end(), params_.begin()); }

private:
  std::span<double> params_;
  std::vector<double> saved_;
};

std::shared_ptr<WaveCurveComponent<2>> component(std::vector<V> const& states) {
  return std::make_shared<ListComponent>(WaveCurveType::Rarefaction, states, std::vector<double>(states.size(), 1.0));
}

struct Saddle {
  double margin;  // min(sigma - slow, fast - sigma) over both states
  double sigma;
};

class SecBifLines : public inprocess::Suite<SecBifLines> {
protected:
  using Result = WaveCurveSecBifLinesIntersection;

  std::unique_ptr<Result> crossings(WaveCurve<2> const& curve) {
    return std::make_unique<Result>(zul().consLaw, zul().scales, curve, guess, out);
  }

  void fluxes(V const& U, V& G, V& F) {
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    zul().consLaw.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
  }
  double speed(V const& U, Family family) {
    EigenvaluesExpression<2> eigenvalues(zul().consLaw);
    Eigenvalue ev;
    eigenvalues.get(U, ev, family);
    return ev.real;
  }
  // The Rankine-Hugoniot speed of L and R (least squares over the two
  // components) and how far inside the transitional range it lies.
  Saddle saddle(V const& L, V const& R) {
    V GL, FL, GR, FR;
    fluxes(L, GL, FL);
    fluxes(R, GR, FR);
    V const dG = GR - GL, dF = FR - FL;
    double const sigma = (dF * dG) / (dG * dG);
    double const m = std::min({sigma - speed(L, Family::Slow), speed(L, Family::Fast) - sigma,
                               sigma - speed(R, Family::Slow), speed(R, Family::Fast) - sigma});
    return {m, sigma};
  }
  // |F(R) - F(L) - sigma (G(R) - G(L))| relative to |F(R) - F(L)|.
  double rankineHugoniot(V const& L, V const& R, double sigma) {
    V GL, FL, GR, FR;
    fluxes(L, GL, FL);
    fluxes(R, GR, FR);
    return norm(FR - FL - sigma * (GR - GL)) / norm(FR - FL);
  }

  V guess = vec(0, 0);
  V out = vec(-7, -7);
};

}  // namespace

TEST_F(SecBifLines, TiesGoToTheLaterLineAndTheOutputHoldsTheChosenCrossing) {
  // Equal viscosities: gas line (0, 0)-(0.5, 0.5), oil line (0, 1)-(0.5, 0),
  // water line (1, 0)-(0, 0.5). Short pieces of y = 1/4 cross one line
  // each: the gas line at x = 1/4, the oil line at 3/8, the water line at 1/2.
  Viscosities equal(zul().consLaw, 1, 1, 1);
  auto const gasPiece = component({vec(0.2, 0.25), vec(0.3, 0.25)});
  auto const oilPiece = component({vec(0.35, 0.25), vec(0.4, 0.25)});
  auto const waterPiece = component({vec(0.45, 0.25), vec(0.55, 0.25)});
  struct Case {
    char const* what;
    std::vector<std::shared_ptr<WaveCurveComponent<2>>> pieces;
    V guess;
    Label chosen;
    double x;
  };
  std::vector<Case> const cases = {
      {"water and gas equally near", {waterPiece, gasPiece}, vec(0.375, 0.25), Label::GasBaseLine_GD, 0.25},
      {"water and oil equally near", {waterPiece, oilPiece}, vec(0.4375, 0.25), Label::OilBaseLine_OB, 0.375},
      {"oil and gas equally near", {oilPiece, gasPiece}, vec(0.3125, 0.25), Label::GasBaseLine_GD, 0.25},
      {"water strictly nearest", {gasPiece, oilPiece, waterPiece}, vec(0.45, 0.3), Label::WaterBaseLine_WE, 0.5},
      {"oil strictly nearest", {gasPiece, oilPiece, waterPiece}, vec(0.38, 0.3), Label::OilBaseLine_OB, 0.375},
      {"gas strictly nearest", {gasPiece, oilPiece, waterPiece}, vec(0.2, 0.3), Label::GasBaseLine_GD, 0.25},
  };
  WaveCurve<2> curve(zul().leftWaveCurve);
  auto const result = crossings(curve);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    curve.components_.assign(c.pieces.begin(), c.pieces.end());
    guess = c.guess;
    out = vec(-7, -7);
    result->make();
    EXPECT_EQ(result->solutionLine().label_, c.chosen);
    EXPECT_EQ(&result->solutionIntersection(), &result->intersection(c.chosen));
    ASSERT_TRUE(result->interpPointPtr());
    EXPECT_EQ(result->interpPointPtr()->state(), vec(c.x, 0.25));
    // The chosen crossing, not the last line's, is in the output point.
    EXPECT_EQ(out, vec(c.x, 0.25));
    EXPECT_EQ(result->componentPtr(), result->intersection(c.chosen).componentPtr());
    EXPECT_EQ(result->index(), 0u);
    EXPECT_DOUBLE_EQ(result->parameter(), result->intersection(c.chosen).parameter());
  }
  // No crossing at all: the gas line's empty search, the output unchanged.
  curve.components_ = {component({vec(0.05, 0.02), vec(0.1, 0.03)})};
  out = vec(-7, -7);
  result->make();
  EXPECT_EQ(result->solutionLine().label_, Label::GasBaseLine_GD);
  EXPECT_FALSE(result->interpPointPtr());
  EXPECT_FALSE(result->componentPtr());
  EXPECT_EQ(result->index(), 0u);
  EXPECT_EQ(result->parameter(), 0.0);
  EXPECT_EQ(out, vec(-7, -7));
  EXPECT_TRUE(result->transitionalPoints().empty());
  EXPECT_TRUE(result->geomObj(plenar::Space("state space", 2)).empty());
}

TEST_F(SecBifLines, CrossingsOfRealCurvesLieOnTheirLinesInsideTheirSegments) {
  struct Curve {
    char const* command;
    V guess;
  };
  std::size_t total = 0;
  for (Curve const& c : {Curve{"Left Wave Curve at point: 0.2 0.3", vec(0.26, 0.26)},
                         Curve{"Left Wave Curve at point: 0.1 0.4", vec(0.3, 0.3)},
                         Curve{"Right Wave Curve at point: 0.6 0.3", vec(0.45, 0.45)},
                         Curve{"Right Wave Curve at point: 0.6 0.2", vec(0.4, 0.2)}}) {
    SCOPED_TRACE(c.command);
    inprocess::run(std::string(c.command) + "\n");
    bool const left = c.command[0] == 'L';
    WaveCurve<2> const& curve = left ? zul().leftWaveCurve : zul().rightWaveCurve;
    guess = c.guess;
    auto const result = crossings(curve);
    result->make();
    double best = std::numeric_limits<double>::max();
    V nearest = out;
    for (Label label : {Label::WaterBaseLine_WE, Label::OilBaseLine_OB, Label::GasBaseLine_GD}) {
      TamsinSecBifLine const& line = result->line(label);
      auto const side = [&line](V const& X) { return line.normal_ * X + line.constant_; };
      // Every change of side of every segment, counted here.
      std::size_t changes = 0;
      for (auto const& comp : curve.components_)
        for (std::size_t i = 0; i + 1 < comp->curvePtr()->size(); ++i)
          changes += side(comp->curvePtr()->state(i)) * side(comp->curvePtr()->state(i + 1)) < 0;
      auto const& found = result->intersection(label).crossings();
      EXPECT_EQ(found.size(), changes);
      total += found.size();
      double const scale = norm(line.normal_);
      for (auto const& h : found) {
        V const X = h.interpPoint->state();
        V const A = h.component->curvePtr()->state(h.index), B = h.component->curvePtr()->state(h.index + 1);
        EXPECT_LE(std::fabs(side(X)), 1e-12 * scale) << X;
        EXPECT_GE(h.parameter, 0.0);
        EXPECT_LE(h.parameter, 1.0);
        EXPECT_LT(side(A) * side(B), 0.0);
        EXPECT_LE(norm(X - ((1 - h.parameter) * A + h.parameter * B)), 1e-15 + 1e-12 * norm(B - A));
        double const d = norm(guess - X);
        if (d < best || (d == best && label != Label::WaterBaseLine_WE)) {
          best = d;
          nearest = X;
        }
      }
    }
    if (best < std::numeric_limits<double>::max()) {
      ASSERT_TRUE(result->interpPointPtr());
      EXPECT_EQ(result->interpPointPtr()->state(), nearest);
      EXPECT_EQ(out, nearest);
    }
  }
  EXPECT_GE(total, 4u);
}

TEST_F(SecBifLines, RightCurveListsTheTransitionalShocksToItsCrossing) {
  inprocess::run("Right Wave Curve at point: 0.6 0.3\n");
  guess = vec(0.45, 0.45);
  auto const result = crossings(zul().rightWaveCurve);
  result->make();
  ASSERT_TRUE(result->interpPointPtr());
  ASSERT_EQ(result->solutionLine().label_, Label::GasBaseLine_GD);
  TamsinSecBifLine const& line = result->solutionLine();
  V const R = result->interpPointPtr()->state();
  double const sR = line.getParameter(R);
  ASSERT_GT(sR, line.right_fundamental_parameter());
  auto const& points = result->transitionalPoints();
  ASSERT_GE(points.size(), 10u);
  // Left parameters from X2 by steps of 0.001, then X1.
  std::vector<double> t;
  for (auto const& p : points) {
    EXPECT_LE(norm(p.oppState_ - R), 1e-12);
    EXPECT_LE(norm(p.refState_ - line.getPoint(line.getParameter(p.refState_))), 1e-14);
    t.push_back(line.getParameter(p.refState_));
    Saddle const s = saddle(p.refState_, R);
    EXPECT_NEAR(p.shockSpeed_, s.sigma, 1e-9 * (1 + std::fabs(s.sigma)));
    EXPECT_LT(rankineHugoniot(p.refState_, R, p.shockSpeed_), 1e-9);
    EXPECT_GE(s.margin, -1e-9) << t.back();
  }
  for (std::size_t k = 1; k + 1 < t.size(); ++k) EXPECT_NEAR(t[k] - t[k - 1], 0.001, 1e-9);
  EXPECT_LE(t.back() - t[t.size() - 2], 0.001 + 1e-9);
  // At both ends a characteristic speed meets the shock speed: fast at
  // P(X2) (sR beyond the right fundamental point), slow at P(X1).
  V const X2 = points.front().refState_, X1 = points.back().refState_;
  EXPECT_NEAR(speed(X2, Family::Fast), saddle(X2, R).sigma, 1e-9);
  EXPECT_NEAR(speed(X1, Family::Slow), saddle(X1, R).sigma, 1e-9);
  // Beyond the ends the shock is no longer transitional.
  EXPECT_LT(saddle(line.getPoint(t.front() - 0.01), R).margin, 0.0);
  EXPECT_LT(saddle(line.getPoint(t.back() + 0.01), R).margin, 0.0);
}

TEST_F(SecBifLines, LeftCurveListsTheTransitionalShocksFromItsCrossing) {
  inprocess::run("Left Wave Curve at point: 0.2 0.3\n");
  guess = vec(0.26, 0.26);
  auto const result = crossings(zul().leftWaveCurve);
  result->make();
  ASSERT_TRUE(result->interpPointPtr());
  ASSERT_EQ(result->solutionLine().label_, Label::GasBaseLine_GD);
  TamsinSecBifLine const& line = result->solutionLine();
  V const L = result->interpPointPtr()->state();
  double const sU = line.umbilic_parameter(), h = (1 - sU) / 100;
  auto const& points = result->transitionalPoints();
  ASSERT_GE(points.size(), 2u);
  auto p = points.begin();
  std::size_t listed = 0;
  for (int i = 1; i <= 100; ++i) {
    V const R = line.getPoint(sU + i * h);
    Saddle const s = saddle(L, R);
    if (p != points.end() && norm(p->oppState_ - R) < 1e-12) {
      SCOPED_TRACE(i);
      EXPECT_EQ(p->refState_, L);
      EXPECT_NEAR(p->shockSpeed_, s.sigma, 1e-9 * (1 + std::fabs(s.sigma)));
      EXPECT_GE(s.margin, -1e-9);
      ++p;
      ++listed;
    } else {
      EXPECT_LE(s.margin, 1e-9) << i;
    }
  }
  EXPECT_EQ(listed, points.size());
}

TEST_F(SecBifLines, OtherFamilyOrSenseFindsTheCrossingButListsNothing) {
  struct Case {
    char const* side;
    char const* family;
    char const* state;
    Family made;
    Sense sense;
  };
  for (Case const& c : {Case{"Right", "Slow", "0.6 0.3", Family::Slow, Sense::Backward},
                        Case{"Left", "Fast", "0.2 0.3", Family::Fast, Sense::Forward}}) {
    SCOPED_TRACE(c.side);
    bool const left = c.side[0] == 'L';
    std::string const prefix = std::string(c.side) + " Wave Curve ";
    inprocess::run(prefix + "Family: " + c.family + "\n" + prefix + "at point: " + c.state + "\n" + prefix +
                   "Family: " + (left ? "Slow" : "Fast") + "\n");
    WaveCurve<2> const& curve = left ? zul().leftWaveCurve : zul().rightWaveCurve;
    ASSERT_EQ(curve.actualFamily(), c.made);
    ASSERT_EQ(curve.actualSense(), c.sense);
    guess = vec(0.3, 0.3);
    auto const result = crossings(curve);
    result->make();
    ASSERT_TRUE(result->interpPointPtr());
    EXPECT_EQ(out, result->interpPointPtr()->state());
    EXPECT_TRUE(result->transitionalPoints().empty());
    plenar::GeomObj const picture = result->geomObj(plenar::Space("state space", 2));
    EXPECT_TRUE(pictures::body<plenar::ActualScene>(picture).list().empty());
  }
}

TEST_F(SecBifLines, PicturesJoinTheLeftAndTheRightStatesWithSpeedsInAWaveManifold) {
  inprocess::run("Right Wave Curve at point: 0.6 0.3\n");
  guess = vec(0.45, 0.45);
  auto const result = crossings(zul().rightWaveCurve);
  result->make();
  auto const& points = result->transitionalPoints();
  ASSERT_GE(points.size(), 2u);
  for (auto const& [name, dim] : {std::pair{"state space", 2u}, std::pair{"wave manifold", 3u}}) {
    SCOPED_TRACE(name);
    plenar::Space const space(name, dim);
    plenar::GeomObj const picture = result->geomObj(space);
    auto const& scene = pictures::body<plenar::ActualScene>(picture);
    ASSERT_EQ(scene.list().size(), 2u);
    for (std::size_t line = 0; line < 2; ++line) {
      ASSERT_EQ(pictures::body<plenar::ActualPolyline>(scene.at(line)).n_points(), points.size());
      std::size_t i = 0;
      for (auto const& p : points) {
        V const& X = line == 0 ? p.refState_ : p.oppState_;
        EXPECT_EQ(pictures::coord(scene.at(line), i, 0, dim), X[0]);
        EXPECT_EQ(pictures::coord(scene.at(line), i, 1, dim), X[1]);
        if (dim == 3) {
          EXPECT_EQ(pictures::coord(scene.at(line), i, 2, dim), p.shockSpeed_);
        }
        ++i;
      }
    }
  }
  // Nothing is stored.
  EXPECT_TRUE(inprocess::addedKeys([&] { result->store(true); }).empty());
  EXPECT_EQ(result->search_string(), "WaveCurve SecBif Lines Intersection");
}

// A crossing whose parameter has no transitional shock lists nothing and
// draws an empty scene: a right curve's crossing before the umbilic point
// (no left state reaches it; the map unit's refusal is written), a left
// curve's crossing beyond it (beyond X1 of every right state of the line).
TEST_F(SecBifLines, CrossingWithoutTransitionalShockListsNothing) {
  struct Case {
    char const* command;
    Family family;
    Sense sense;
    double s;
  };
  for (Case const& c : {Case{"Right Wave Curve at point: 0.6 0.3", Family::Fast, Sense::Backward, 0.5},
                        Case{"Left Wave Curve at point: 0.2 0.3", Family::Slow, Sense::Forward, 0.9}}) {
    SCOPED_TRACE(c.command);
    inprocess::run(std::string(c.command) + "\n");
    WaveCurve<2> curve(c.command[0] == 'L' ? zul().leftWaveCurve : zul().rightWaveCurve);
    ASSERT_EQ(curve.actualFamily(), c.family);
    ASSERT_EQ(curve.actualSense(), c.sense);
    auto const result = crossings(curve);
    // A short piece across the gas line at parameter s, alone in the curve.
    TamsinSecBifLine gas(zul().consLaw, Label::GasBaseLine_GD, true);
    gas.make();
    V const P = gas.getPoint(c.s), n = (0.01 / norm(gas.normal_)) * gas.normal_;
    curve.components_ = {component({P - n, P + n})};
    guess = P;
    StreamCapture err(std::cerr);
    result->make();
    // The map unit's refusal of a right state before the umbilic point.
    EXPECT_EQ(err.str(), c.family == Family::Fast ? "Error: right_parameter_ < umbilic_parameter_\n" : "");
    ASSERT_TRUE(result->interpPointPtr());
    EXPECT_EQ(result->solutionLine().label_, Label::GasBaseLine_GD);
    EXPECT_NEAR(gas.getParameter(result->interpPointPtr()->state()), c.s, 1e-12);
    EXPECT_TRUE(result->transitionalPoints().empty());
    plenar::GeomObj const picture = result->geomObj(plenar::Space("state space", 2));
    EXPECT_TRUE(pictures::body<plenar::ActualScene>(picture).list().empty());
  }
}
