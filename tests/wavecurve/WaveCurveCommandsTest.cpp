// The wave curves as the application builds and registers them, run
// through command lines on the three-phase law: the factory's products and
// the command names; the left and right curves push their family and sense;
// and, on wave curves of both families and senses in both calculation
// modes, shock states satisfy the jump condition at their speeds,
// rarefaction speeds are the family's characteristic speeds and monotone as
// the sense says, composite states are reached from their rarefaction state
// at its characteristic speed, successors start where their parents end, and
// the weak Lax shocks next to the reference state are admissible.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "HugoniotFixtures.h"
#include "InProcessSuite.h"
#include "TamsinModel.h"
#include "ThreePhaseReference.h"
#include "app/ZUL.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "results/Table.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using A = WaveCurveComponentAdmissibility;
using E = WaveCurveEndType;
using T = WaveCurveType;
using hugoniot_test::rhResidual;

class WaveCurveCommands : public inprocess::Suite<WaveCurveCommands> {
protected:
  std::string run(std::string const& lines) { return inprocess::run(lines); }
};

double characteristicSpeed(ConsLaw<2> const& law, V const& U, Family family) {
  EigenvaluesExpression<2> e(law);
  e.setUp(law.viscosityMatrixType());
  Eigenvalue s;
  e.get(U, s, family);
  return s.real;
}

}  // namespace

TEST_F(WaveCurveCommands, FactoryProductsAndCommandNames) {
  auto const curve = std::dynamic_pointer_cast<WaveCurve<2>>(zul().resultFactory.create("Wave Curve"));
  ASSERT_TRUE(curve);
  EXPECT_FALSE(curve->fixedFamilySense());
  EXPECT_TRUE(std::dynamic_pointer_cast<RefStateSegment<2>>(zul().resultFactory.create("RefState Segment")));
  EXPECT_TRUE(std::dynamic_pointer_cast<RarefactionSegment<2>>(zul().resultFactory.create("Rarefaction Segment")));
  EXPECT_TRUE(std::dynamic_pointer_cast<ShockSegment<2>>(zul().resultFactory.create("Shock Segment")));
  EXPECT_TRUE(std::dynamic_pointer_cast<CompositeSegment<2>>(zul().resultFactory.create("Composite Segment")));
  for (char const* name :
       {"RefState Segment", "Redraw Rarefaction Segment", "Shock Segment at point", "Wave Curve at provided point",
        "Left Wave Curve at point", "Redraw Right Wave Curve", "Shock Connection Verifier",
        "Composite Connection Verifier at point", "Max Wave Curve Segments", "RefState Segment Closest Point",
        "Redraw Rarefaction Segment Closest Point", "Shock Segment Closest Point at point",
        "Wave Curve Closest Point at provided point", "Left Wave Curve Closest Point", "Right Wave Curve Closest Point",
        "Wave Curve Extension", "Left Wave Curve Extension Classification at points",
        "Right Wave Curve Extension Curtain", "Save Wave Curve Extension to file",
        "Wave Curve WorkArea Extension at point", "Wave Curve WorkArea Extension Correspondence"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  for (char const* name : {"Wave Group", "Wave Group at point", "Redraw Wave Group", "Riemann Problem",
                           "Riemann Problem at provided point", "Redraw Riemann Problem"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
}

TEST_F(WaveCurveCommands, LeftAndRightCurvesPushTheirFamilyAndSense) {
  run("Admissibility Criteria: 0\nFamily: Fast\nSense: Backward\nLeft Wave Curve at point: 0.2 0.3");
  EXPECT_EQ(zul().family.value_, Family::Slow);
  EXPECT_EQ(zul().sense.value_, Sense::Forward);
  EXPECT_EQ(zul().leftWaveCurve.label(), "UL");
  EXPECT_FALSE(zul().leftWaveCurve.components_.empty());
  run("Right Wave Curve at point: 0.2 0.3");
  EXPECT_EQ(zul().family.value_, Family::Fast);
  EXPECT_EQ(zul().sense.value_, Sense::Backward);
  EXPECT_EQ(zul().rightWaveCurve.label(), "UR");
  EXPECT_EQ(zul().rightWaveCurve.actualRefState(), VecMat::makeVector(0.2, 0.3));
  // The curve at its point is stored and current.
  run("Admissibility Criteria: 1");
}

TEST_F(WaveCurveCommands, ThreePhaseWaveCurvesAreMadeOfTheirWaves) {
  ConsLaw<2> const& law = zul().consLaw;
  std::size_t shocks = 0, rarefactions = 0, composites = 0, continued = 0;
  for (char const* mode : {"General", "Model"})
    for (char const* family : {"Slow", "Fast"})
      for (char const* sense : {"Forward", "Backward"}) {
        std::string const where = std::string(mode) + " " + family + " " + sense;
        std::string const err = run(std::string("Calculation Mode: ") + mode + "\nFamily: " + family +
                                    "\nSense: " + sense + "\nWave Curve at point: 0.2 0.3");
        EXPECT_EQ(err.find("ERROR"), std::string::npos) << where << err;
        WaveCurve<2> const& curve = zul().waveCurve;
        Family const f = curve.actualFamily();
        V const U0 = curve.actualRefState();
        bool weakShockAdmissible = false;
        for (auto const& c : curve.components_) {
          auto const& states = c->curvePtr()->points();
          if (auto const shock = std::dynamic_pointer_cast<ShockComponent<2>>(c)) {
            auto const& sc = *shock->shockInterpCurvePtr();
            for (std::size_t i = 0; i < sc.size(); ++i) {
              if (VecMat::norm(states[i] - U0) < 0.02) continue;
              double s = 0;
              EXPECT_LT(rhResidual(law, U0, states[i], &s), 1e-3) << where << ' ' << states[i];
              EXPECT_NEAR(s, sc.speed(i), 1e-3) << where << ' ' << states[i];
              ++shocks;
            }
            // The weak shocks next to the reference state are admissible,
            // not just a few points of them: the component reaches 0.02
            // from the reference state unless it ends otherwise than where
            // admissibility changes.
            if (c->startType() == E::RefState && c->admissibility() == A::Admissible &&
                VecMat::norm(c->start() - U0) < 1e-9) {
              double reach = 0;
              for (V const& U : states) reach = std::max(reach, VecMat::norm(U - U0));
              weakShockAdmissible = weakShockAdmissible || reach > 0.02 || c->endType() != E::AdmissibilityBoundary;
            }
            if (c->endType() == E::Sonic) {
              // Continued by a rarefaction from its end.
              bool found = false;
              for (auto const& r : curve.components_)
                found = found || (r->waveCurveType() == T::Rarefaction && r->parent() == c &&
                                  VecMat::norm(r->start() - c->end()) < 1e-9);
              EXPECT_TRUE(found || c->admissibility() == A::Inadmissible) << where;
              ++continued;
            }
          } else if (auto const rarefaction = std::dynamic_pointer_cast<RarefactionComponent<2>>(c)) {
            auto const& rc = *rarefaction->rarefInterpCurvePtr();
            // The last point is the crossing with what stopped the orbit.
            for (std::size_t i = 0; i + 1 < rc.size(); ++i) {
              EXPECT_NEAR(rc.speed(i), characteristicSpeed(law, states[i], f), 1e-6) << where << ' ' << i;
              if (i > 0) {
                if (curve.actualSense() == Sense::Forward)
                  EXPECT_GE(rc.speed(i), rc.speed(i - 1) - 1e-12) << where;
                else
                  EXPECT_LE(rc.speed(i), rc.speed(i - 1) + 1e-12) << where;
              }
              ++rarefactions;
            }
          } else if (auto const composite = std::dynamic_pointer_cast<CompositeComponent<2>>(c)) {
            auto const& cc = *composite->compositeInterpCurvePtr();
            // A composite continues the rarefaction it was made from.
            ASSERT_TRUE(c->parent());
            EXPECT_EQ(c->parent()->waveCurveType(), T::Rarefaction) << where;
            for (std::size_t i = 0; i < cc.size(); ++i) {
              V const& R = cc.rarefactionState(i);
              EXPECT_NEAR(cc.speed(i), characteristicSpeed(law, R, f), 1e-2) << where << ' ' << R;
              if (VecMat::norm(states[i] - R) > 1e-2) {
                double s = 0;
                EXPECT_LT(rhResidual(law, R, states[i], &s), 1e-3) << where << ' ' << states[i];
                EXPECT_NEAR(s, cc.speed(i), 1e-2) << where << ' ' << states[i];
              }
              ++composites;
            }
          }
        }
        EXPECT_TRUE(weakShockAdmissible) << where;
      }
  EXPECT_GT(shocks, 50u);
  EXPECT_GT(rarefactions, 50u);
  EXPECT_GT(composites, 10u);
  RecordProperty("sonicShocks", int(continued));
  run("Calculation Mode: Model\nFamily: Slow\nSense: Forward");
}

// Every composite state of a wave curve is solved onto the composite curve:
// with the flux written out again, the shock from its rarefaction state
// travels at that state's characteristic speed and satisfies the jump
// condition to Newton's tolerance (1e-9 of the jump, and rounding), the
// boundary points of admissibility included; and no two neighbouring states
// are joined by a chord longer than the contour's step (under two cells),
// as a chord across the band the contour leaves out near the base curve was.
TEST_F(WaveCurveCommands, CompositeStatesLieOnTheCompositeCurve) {
  reference::ThreePhase const flux;
  auto const pair = [](V const& U) { return reference::Vec{U[0], U[1]}; };
  struct Case {
    char const* family;
    char const* point;
    int cells;
  };
  std::string const resolution = "WorkArea Resol.: 2 " + std::to_string(zul().grid.n_points()[0]) + ' ' +
                                 std::to_string(zul().grid.n_points()[1]);
  std::size_t checked = 0, nearInflection = 0;
  // The last: a work area so coarse that the whole composite of (0.2, 0.3)
  // lies within the band the contour leaves out.
  for (Case const c : {Case{"Fast", "0.1 0.1", 127}, Case{"Fast", "0.4 0.3", 127}, Case{"Slow", "0.2 0.3", 127},
                       Case{"Slow", "0.2 0.3", 41}}) {
    std::string const where = std::string(c.family) + " " + c.point + " " + std::to_string(c.cells);
    std::string const err = run("WorkArea Resol.: 2 " + std::to_string(c.cells) + ' ' + std::to_string(c.cells) +
                                "\nFamily: " + c.family + "\nSense: Forward\nWave Curve at point: " + c.point);
    EXPECT_EQ(err.find("ERROR"), std::string::npos) << where << err;
    Grid<2> const& grid = zul().grid;
    double const cell = std::max((grid.upper_[0] - grid.lower_[0]) / double(grid.n_points()[0]),
                                 (grid.upper_[1] - grid.lower_[1]) / double(grid.n_points()[1]));
    std::size_t const family = zul().waveCurve.actualFamily() == Family::Slow ? 0 : 1;
    for (auto const& comp : zul().waveCurve.components_) {
      auto const composite = std::dynamic_pointer_cast<CompositeComponent<2>>(comp);
      if (!composite) continue;
      auto const& cc = *composite->compositeInterpCurvePtr();
      for (std::size_t i = 0; i < cc.size(); ++i) {
        V const U = cc.state(i), B = cc.rarefactionState(i);
        double const sigma = cc.speed(i);
        EXPECT_NEAR(sigma, flux.eigenvalue(pair(B), int(family)), 1e-9 * (1 + std::fabs(sigma))) << where << ' ' << B;
        if (VecMat::norm(U - B) > 1e-9) {
          EXPECT_LT(flux.relativeJumpResidual(pair(B), pair(U), sigma), 1e-8) << where << ' ' << B << ' ' << U;
        }
        if (i + 1 < cc.size()) {
          EXPECT_LT(VecMat::norm(cc.state(i + 1) - U), 2 * cell) << where << ' ' << U << ' ' << cc.state(i + 1);
        }
        ++checked;
      }
      // The composite that leaves the inflection (0.25817, 0.258184) of
      // the slow rarefaction of (0.2, 0.3) is found on both work areas.
      if (cc.size() > 2 && VecMat::norm(cc.state(0) - VecMat::makeVector(0.25817, 0.258184)) < 1e-5) ++nearInflection;
    }
  }
  EXPECT_GT(checked, 20u);
  EXPECT_EQ(nearInflection, 2u);
  run(resolution + "\nFamily: Slow\nSense: Forward");
}

// The closest point on the made wave curve: a state of one of its
// components, found from the Guess point and stored under its name.
TEST_F(WaveCurveCommands, TheClosestPointLiesOnTheCurveAndIsStored) {
  run("Admissibility Criteria: 0\nFamily: Slow\nSense: Forward\nWave Curve at point: 0.2 0.3");
  std::size_t const before = Table<GeomRepresentable>::tableList().size();
  std::string const err = run("Wave Curve Closest Point at point: 0.3 0.3");
  EXPECT_EQ(err.find("WARNING"), std::string::npos) << err;
  auto const point = zul().waveCurveClosestPoint.interpPointPtr();
  ASSERT_TRUE(point);
  auto const component = zul().waveCurveClosestPoint.componentPtr();
  ASSERT_TRUE(component);
  // On the segment of the component's curve that the search located.
  auto const& X = component->curvePtr()->points();
  std::size_t const i = zul().waveCurveClosestPoint.index();
  double const t = zul().waveCurveClosestPoint.parameter();
  V const expected = i + 1 < X.size() ? (1 - t) * X[i] + t * X[i + 1] : X[i];
  EXPECT_LT(VecMat::norm(point->state() - expected), 1e-12);
  EXPECT_EQ(zul().secondState, point->state());
  ASSERT_EQ(Table<GeomRepresentable>::tableList().size(), before + 1);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().back().first.rfind("Wave Curve Closest Point at point: ", 0), 0u);
  run("Admissibility Criteria: 1");
}

// The extension of the wave curve's component through the closest point:
// shocks between a state of that component and the state they reach (the
// jump condition at their speed), stored with the closest point's name; the
// work-area extension extends every component inside the work area.
TEST_F(WaveCurveCommands, ExtensionsOfTheComponentThroughTheClosestPointAndOfTheWorkArea) {
  run("Admissibility Criteria: 0\nFamily: Slow\nSense: Forward\nWave Curve at point: 0.2 0.3");
  std::size_t const before = Table<GeomRepresentable>::tableList().size();
  std::string const err = run("Wave Curve Extension at point: 0.3 0.3");
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  auto const component = zul().waveCurveClosestPoint.componentPtr();
  ASSERT_TRUE(component);
  EXPECT_EQ(zul().waveCurveExtension.vCurve_, component->curvePtr()->points());
  std::size_t points = 0;
  for (auto const& line : zul().waveCurveExtension.plCurve())
    for (auto const& pt : line) {
      V const L = VecMat::makeVector(pt.coords_[0], pt.coords_[1]);
      V const R = VecMat::makeVector(pt.coords_[2], pt.coords_[3]);
      if (VecMat::norm(R - L) < 1e-2) continue;
      double s = 0;
      EXPECT_LT(rhResidual(zul().consLaw, L, R, &s), 1e-3) << L << " | " << R;
      EXPECT_NEAR(s, pt.shockSpeed_, 1e-2) << L << " | " << R;
      ++points;
    }
  EXPECT_GT(points, 0u);
  ASSERT_GT(Table<GeomRepresentable>::tableList().size(), before);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().back().first.rfind("Wave Curve Extension at point: ", 0), 0u);

  run("Wave Curve WorkArea Extension at point: 0.3 0.3");
  EXPECT_FALSE(zul().waveCurveWorkAreaExtension.extensions().empty());
  run("Admissibility Criteria: 1");
}
