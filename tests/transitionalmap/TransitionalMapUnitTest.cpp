// The transitional map unit against the law's own flux: on every base line
// of several viscosity sets (ratios on both sides of 1) the left ends of the
// transitional shocks are where the shock speed meets a characteristic
// speed, and the closed-form fan speed is the line's characteristic speed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BrentaEnums.h"
#include "StreamCapture.h"
#include "TransitionalFixtures.h"
#include "TransitionalMapUnit.h"

namespace {

using namespace transitional_test;

constexpr int Shock = 0, Rarefaction = 1, CharacteristicShock = 2, Unrecognized = 3;

struct Outcome {
  int type;
  std::vector<double> parameters;
  std::string err;
};

Outcome classify(TamsinSecBifLine const& line, double s) {
  Outcome o;
  o.parameters = {-7.0, -7.0, -7.0};
  StreamCapture err(std::cerr);
  o.type = TransitionalMapUnit::connectionType(line, o.parameters, s);
  o.err = err.str();
  return o;
}

// A law and its gas line made with equal water and oil viscosities such
// that the gas line's ratio is r.
struct GasLine {
  explicit GasLine(double r) {
    setLaw(law, {1, 1, 2 / r});
    line.make();
  }
  TamsinConsLaw law;
  TamsinSecBifLine line{law, TamsinSecBifBaseLine::GasBaseLine_GD, true};
};

// The smaller root of a t^2 + b t + c by the test's own formula.
double smallerRoot(double a, double b, double c) {
  double const d = std::sqrt(b * b - 4 * a * c);
  return std::min((-b - d) / (2 * a), (-b + d) / (2 * a));
}
double largerRoot(double a, double b, double c) {
  double const d = std::sqrt(b * b - 4 * a * c);
  return std::max((-b - d) / (2 * a), (-b + d) / (2 * a));
}

}  // namespace

TEST(TransitionalMapUnit, CasesAndTexts) {
  struct Case {
    double r;
    double s;  // NaN: the umbilic parameter
    int type;
    std::vector<double> parameters;  // NaN: not compared
    std::string err;
  };
  double const nan = std::numeric_limits<double>::quiet_NaN();
  double const q1 = smallerRoot(2.4, -5.4, 2);
  double const q2 = largerRoot(2 * 0.67 * 3, -(2 * 0.67 + 1) * 2, 2 * 0.67);
  double const m3 = largerRoot((2 * 0.45 - 1) * 1.5, -2 * 0.45 * 1.5, 0.5);
  std::vector<Case> const cases{
      {2, 0.9, Shock, {q1, 1.8 / (6 * 0.81 - 1.6)}, ""},
      {2, 0.67, Shock, {q2, 2 * 0.67 / (6 * 0.67 * 0.67 + (1 - 1.34) * 2)}, ""},
      {2, nan, Unrecognized, {}, "Error: Inflection point is outside required bounds\n"},
      {2, 0.6, Unrecognized, {}, "Error: right_parameter_ < umbilic_parameter_\n"},
      {0.5, 0.35, Rarefaction, {1.0 / 3}, ""},
      {0.5, 0.45, CharacteristicShock, {1.0 / 3, m3}, ""},
      {0.5, 0.3, Unrecognized, {}, "Error: right_parameter_ < umbilic_parameter_\n"},
      {0.5, 0.7, Shock, {smallerRoot(0.4 * 1.5, -1.4 * 1.5, 0.5), 0.35 / (3 * 0.49 - 0.2)}, ""},
      {1, 0.75, Shock, {smallerRoot(0.5 * 2, -1.5 * 2, 1), 0.75 / (4 * 0.5625 - 0.5)}, ""},
  };
  for (Case const& c : cases) {
    GasLine g(c.r);
    double const s = std::isnan(c.s) ? g.line.umbilic_parameter() : c.s;
    Outcome const o = classify(g.line, s);
    SCOPED_TRACE("r = " + std::to_string(c.r) + ", s = " + std::to_string(s));
    EXPECT_EQ(o.type, c.type);
    EXPECT_EQ(o.err, c.err);
    ASSERT_EQ(o.parameters.size(), c.parameters.size());
    for (std::size_t i = 0; i < c.parameters.size(); ++i) EXPECT_NEAR(o.parameters[i], c.parameters[i], 1e-12);
  }
  // The values the closed forms give at r = 2 and r = 0.5.
  EXPECT_NEAR(q1, 0.4675, 1e-4);
  EXPECT_NEAR(q2, 0.6562, 1e-4);
  EXPECT_NEAR(m3, 0.3563, 1e-4);
  EXPECT_EQ(EnumIO<BrentaTransitionalConnectionType>::enum_names().at(2), "TransitionalCharacteristicShock");
}

TEST(TransitionalMapUnit, ANumberThatIsNoNumberHasNoConnection) {
  GasLine g(2);
  Outcome const o = classify(g.line, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(o.type, Unrecognized);
  EXPECT_TRUE(o.parameters.empty());
  EXPECT_EQ(o.err, "Error: No transitional connection\n");
}

// At s = 0.5 the leading coefficient of Q1 vanishes: the characteristic
// shock starts at the linear equation's root, the limit of the larger root,
// which is the umbilic parameter r / (r + 1) itself.
TEST(TransitionalMapUnit, HalfwayRightParameterHasAFiniteCharacteristicShock) {
  for (double r : {0.25, 0.5, 0.8}) {
    GasLine g(r);
    Outcome const o = classify(g.line, 0.5);
    SCOPED_TRACE(r);
    ASSERT_EQ(o.type, CharacteristicShock) << o.err;
    ASSERT_EQ(o.parameters.size(), 2u);
    EXPECT_DOUBLE_EQ(o.parameters[1], r / (r + 1));
    Outcome const near = classify(g.line, 0.5 - 1e-9);
    ASSERT_EQ(near.type, CharacteristicShock);
    EXPECT_NEAR(near.parameters[1], o.parameters[1], 1e-7);
  }
  // r = 1: s = 0.5 is no shock, and whatever it is has finite parameters.
  GasLine one(1);
  Outcome const o = classify(one.line, 0.5);
  EXPECT_NE(o.type, Shock);
  for (double p : o.parameters) EXPECT_TRUE(std::isfinite(p));
}

// r = 1: the umbilic, right fundamental and inflection parameters coincide
// at 0.5 (2 t^3 - 3 t^2 + 1/2 = (t - 1/2)(2 t^2 - 2 t - 1)), so the right
// state at s = 0.5 is the umbilic point itself. It takes the rarefaction
// branch: a transitional rarefaction [sU] when the computed root I_s lies a
// rounding above 0.5, else a characteristic shock of no length [sU, M3] =
// [0.5, 0.5], M3 from the linear Q1; never a refusal.
TEST(TransitionalMapUnit, UmbilicPointOfRatioOneTakesTheRarefactionBranch) {
  GasLine one(1);
  ASSERT_EQ(one.line.umbilic_parameter(), 0.5);
  ASSERT_EQ(one.line.right_fundamental_parameter(), 0.5);
  Outcome const o = classify(one.line, 0.5);
  EXPECT_EQ(o.err, "");
  ASSERT_TRUE(o.type == Rarefaction || o.type == CharacteristicShock) << o.type;
  ASSERT_EQ(o.parameters.size(), o.type == Rarefaction ? 1u : 2u);
  for (double p : o.parameters) EXPECT_DOUBLE_EQ(p, 0.5);
}

// A negative gas viscosity gives the gas line a negative ratio: r = -3
// puts the umbilic parameter at 1.5 and the right fundamental parameter
// below it, which the unit refuses for a right parameter beyond sU.
TEST(TransitionalMapUnit, RightFundamentalBelowUmbilicIsRefused) {
  TamsinConsLaw law;
  setLaw(law, {1, 1, -2.0 / 3});
  TamsinSecBifLine line(law, TamsinSecBifBaseLine::GasBaseLine_GD, true);
  line.make();
  ASSERT_NEAR(line.r_, -3, 1e-12);
  ASSERT_GT(line.umbilic_parameter(), line.right_fundamental_parameter());
  Outcome const o = classify(line, 2.0);
  EXPECT_EQ(o.type, Unrecognized);
  EXPECT_TRUE(o.parameters.empty());
  EXPECT_EQ(o.err, "Error: right_fundamental_parameter_ < umbilic_parameter_\n");
}

// Over every base line of every viscosity set and right parameters across
// (sU, 1]: the shock from P(X1) to P(s) is slow-sonic at P(X1); the shock
// from P(X2) is fast-sonic at P(X2) when s >= sC1 and at P(s) below sC1;
// the characteristic shock from P(M3) has the fan speed of M3.
TEST(TransitionalMapUnit, ShockEndsAreSonicForTheLaw) {
  TamsinConsLaw law;
  int shocks = 0, characteristic = 0, belowC1 = 0;
  for (Viscosities const& v : viscositySets()) {
    for (double vel : {1.0, 2.0}) {
      setLaw(law, v, vel);
      for (TamsinSecBifBaseLine label : baseLines()) {
        TamsinSecBifLine line(law, label, true);
        line.make();
        double const sU = line.umbilic_parameter();
        double const sC1 = std::min(1.0, line.right_fundamental_parameter());
        for (int i = 1; i <= 40; ++i) {
          double const s = sU + (1 - sU) * i / 40.0;
          Outcome const o = classify(line, s);
          SCOPED_TRACE("r = " + std::to_string(line.r_) + ", s = " + std::to_string(s));
          V2 const R = line.getPoint(s);
          if (o.type == Shock) {
            ++shocks;
            double const x2 = o.parameters[0], x1 = o.parameters[1];
            EXPECT_LE(x2, x1 + 1e-12);
            RH const rh1 = rankineHugoniot(law, line.getPoint(x1), R);
            EXPECT_LT(rh1.residual, 1e-12 * vel);
            EXPECT_NEAR(rh1.speed, characteristicSpeeds(law, line.getPoint(x1)).first, 1e-8 * vel);
            RH const rh2 = rankineHugoniot(law, line.getPoint(x2), R);
            if (s >= sC1) {
              EXPECT_NEAR(rh2.speed, characteristicSpeeds(law, line.getPoint(x2)).second, 1e-8 * vel);
            } else {
              ++belowC1;
              EXPECT_NEAR(rh2.speed, characteristicSpeeds(law, R).second, 1e-8 * vel);
            }
          } else if (o.type == CharacteristicShock) {
            ++characteristic;
            double const m3 = o.parameters[1];
            RH const rh = rankineHugoniot(law, line.getPoint(m3), R);
            EXPECT_NEAR(rh.speed, vel * TransitionalMapUnit::fanSpeed(line.r_, m3), 1e-8 * vel);
          }
        }
      }
    }
  }
  // Every kind occurred.
  EXPECT_GT(shocks, 0);
  EXPECT_GT(characteristic, 0);
  EXPECT_GT(belowC1, 0);
}

// lambda(t) is a characteristic speed of P(t) (times vel) and is largest at
// the root in [0, 1) of 2 t^3 - 3 t^2 + sU, found here by bisection.
TEST(TransitionalMapUnit, FanSpeedIsTheLineCharacteristicSpeedAndPeaksAtTheCubicRoot) {
  TamsinConsLaw law;
  for (Viscosities const& v : viscositySets()) {
    setLaw(law, v, 2.0);
    for (TamsinSecBifBaseLine label : baseLines()) {
      TamsinSecBifLine line(law, label, true);
      line.make();
      double const r = line.r_, sU = line.umbilic_parameter();
      SCOPED_TRACE("r = " + std::to_string(r));
      for (int i = 1; i < 50; ++i) {
        double const t = i / 50.0;
        auto const [slow, fast] = characteristicSpeeds(law, line.getPoint(t));
        double const l = 2 * TransitionalMapUnit::fanSpeed(r, t);
        EXPECT_LT(std::min(std::abs(l - slow), std::abs(l - fast)), 1e-9 * std::max(1.0, l));
      }
      EXPECT_NEAR(TransitionalMapUnit::fanSpeed(r, sU), 2.0, 1e-12);
      // The cubic decreases on [0, 1] from sU > 0 to sU - 1 < 0.
      double lo = 0, hi = 1;
      for (int k = 0; k < 200; ++k) {
        double const m = 0.5 * (lo + hi);
        (2 * m * m * m - 3 * m * m + sU > 0 ? lo : hi) = m;
      }
      double const peak = 0.5 * (lo + hi);
      double const top = TransitionalMapUnit::fanSpeed(r, peak);
      for (int i = 0; i <= 1000; ++i) EXPECT_LE(TransitionalMapUnit::fanSpeed(r, i / 1000.0), top * (1 + 1e-14));
      double const h = 1e-5;
      EXPECT_NEAR((TransitionalMapUnit::fanSpeed(r, peak + h) - TransitionalMapUnit::fanSpeed(r, peak - h)) / (2 * h),
                  0.0, 1e-6 * top);
      // The map unit's inflection parameter is that root when it is not
      // below sU.
      char const* refusal = "";
      if (peak >= sU) {
        EXPECT_NEAR(TransitionalMapUnit::inflectionParameter(sU, refusal), peak, 1e-10);
      }
    }
  }
}
