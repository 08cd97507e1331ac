// The three-phase model's closed-form loci against the mathematics of the
// law (no gravity, no residual saturations unless a case says otherwise):
// the coincidence points are where the test's own eigenvalues of the flux
// Jacobian coincide; the base lines pass through the umbilic point; the
// star-shaped Hugoniot locus satisfies the Rankine-Hugoniot condition; each
// secondary-bifurcation pair (u, v) lies on one base line with v a singular
// point of the Hugoniot locus of u whose shock speed is a characteristic
// speed at v.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "HugoniotFixtures.h"
#include "plenar/MultiPoint.h"
#include "StarShapedHugoniot.h"
#include "TamsinCoincidence.h"
#include "TamsinConsLaw.h"
#include "TamsinSecBifLine.h"
#include "TamsinSecBifPairs.h"
#include "TamsinSecBif.h"
#include "TamsinUnclassifiedHugoniot.h"
#include "TamsinUnclassifiedSecBif.h"
#include "results/JSONTable.h"
#include "results/Table.h"
#include "numerics/conslaw/ShockWave.h"

namespace {

using namespace hugoniot_test;
using DMat = ConsLaw<2>::DMat;
using Pairs = TamsinSecBifPairs::Polylines;

struct Flux {
  V2 F;
  DMat DF;
};

Flux flux(TamsinConsLaw const& law, V2 const& U) {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  return {F, DF};
}

// The eigenvalues of a 2x2 matrix by the test's own formula: the mean of the
// diagonal plus or minus the root of the discriminant (negative: complex).
struct Eigen {
  double mean;
  double discriminant;
};
Eigen eigen(DMat const& A) {
  double const h = 0.5 * (A(0, 0) - A(1, 1));
  return {0.5 * (A(0, 0) + A(1, 1)), h * h + A(0, 1) * A(1, 0)};
}

void viscosities(TamsinConsLaw& law, double muw, double muo, double mug) {
  plainThreePhase(law);
  law.muw() = muw;
  law.muo() = muo;
  law.mug() = mug;
}

// The grid values and settings that a coincidence result keeps.
struct CoincidenceSetup {
  explicit CoincidenceSetup(ConsLaw<2> const& law)
      : grid(makeGrid(vec(0, 0), vec(1, 1), 17, Shape::Triangular)), scales(grid),
        values(law, grid, workArea.notifier),
        coincidence(law, scales, values, sense, projection, attributes, speeds, mode) {}
  Grid<2> grid;
  Scales<2> scales;
  TestWorkArea workArea;
  ConsLawGridValues<2> values;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  CurveAttributes attributes;
  Interval speeds{};
  ParallelMode mode = ParallelMode::Parallel;
  TamsinCoincidence coincidence;
};

std::vector<ClassPoint<2>> points(Coincidence<2> const& c) {
  return {c.isolatedCoincidencePoints().begin(), c.isolatedCoincidencePoints().end()};
}

}  // namespace

// The four points are the formulas evaluated as written, in the order gas,
// water, oil vertex, umbilic point; the vertices have speed 0 (DF = 0) and
// the umbilic point 2 vel (DF = 2 vel I), where the test's own eigenvalues
// coincide.
TEST(TamsinCoincidence, FourPointsByTheFormulasWithTheirDoubleSpeeds) {
  struct Case {
    double vel, muw, muo, mug, cnw, cno, cng;
  };
  Case const cases[] = {
      {1.0, 0.3333333333333333, 0.3333433333333333, 0.3333233333333333, 0, 0, 0},  // the defaults
      {1.0, 1.0, 1.0, 1.0, 0, 0, 0},                                                // equal viscosities
      {0.7, 0.2, 0.5, 0.05, 0, 0, 0},
      {2.5, 1.3, 0.1, 0.9, 0, 0, 0},
      {1.0, 0.3333333333333333, 0.3333433333333333, 0.3333233333333333, 0.1, 0.2, 0.05},
  };
  for (Case const& c : cases) {
    TamsinConsLaw law;
    viscosities(law, c.muw, c.muo, c.mug);
    law.vel() = c.vel;
    law.cnw() = c.cnw;
    law.cno() = c.cno;
    law.cng() = c.cng;
    CoincidenceSetup s(law);
    s.coincidence.make();
    EXPECT_TRUE(s.coincidence.plCurve().empty());
    std::vector<ClassPoint<2>> const p = points(s.coincidence);
    ASSERT_EQ(p.size(), 4U);
    double const S = (c.muw + c.muo) + c.mug;
    V2 const expected[] = {vec(c.cnw, c.cno), vec((1.0 - c.cno) - c.cng, c.cno), vec(c.cnw, (1.0 - c.cng) - c.cnw),
                           vec(c.muw / S, c.muo / S)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p[i].coords_[0], expected[i][0]) << i;
      EXPECT_EQ(p[i].coords_[1], expected[i][1]) << i;
      EXPECT_EQ(p[i].viscSignsType_, ViscSignsType::Unrecognized);
      EXPECT_EQ(p[i].signs_, "????");
    }
    EXPECT_EQ(s.coincidence.gVertex_.coords_[0], expected[0][0]);
    EXPECT_EQ(s.coincidence.umbilicPoint_.coords_[1], expected[3][1]);
    // Speed 0 at the vertices, with or without residual saturations.
    for (int i = 0; i < 3; ++i) {
      Flux const f = flux(law, p[i].coords_);
      EXPECT_LT(norm(f.DF * vec(1, 0)) + norm(f.DF * vec(0, 1)), 1e-15) << i;
      EXPECT_NEAR(p[i].shockSpeed_, 0.0, 1e-15) << i;
    }
    if (c.cnw + c.cno + c.cng > 0) continue;
    Flux const f = flux(law, p[3].coords_);
    Eigen const e = eigen(f.DF);
    EXPECT_NEAR(e.mean, 2.0 * c.vel, 1e-12);
    EXPECT_LT(std::abs(e.discriminant), 1e-20);
    EXPECT_NEAR(f.DF(0, 1), 0.0, 1e-12);
    EXPECT_NEAR(f.DF(1, 0), 0.0, 1e-12);
    EXPECT_NEAR(p[3].shockSpeed_, 2.0 * c.vel, 1e-7);
  }
}

// Rounding in the Jacobian at the umbilic point often makes its double
// speed a complex pair with a tiny imaginary part: the point's speed is still
// 2 vel. Many random viscosity sets include such cases.
TEST(TamsinCoincidence, UmbilicSpeedIsTheDoubleSpeedAlsoWhenRoundingMakesItComplex) {
  std::mt19937 random(46);
  std::uniform_real_distribution<double> mu(0.05, 2.0);
  int complexByRounding = 0;
  for (int k = 0; k < 200; ++k) {
    TamsinConsLaw law;
    viscosities(law, mu(random), mu(random), mu(random));
    CoincidenceSetup s(law);
    s.coincidence.make();
    V2 const U = s.coincidence.umbilicPoint_.coords_;
    if (!ShockWave<2>(law, U, Family::Slow, Sense::Forward).isValid_) ++complexByRounding;
    EXPECT_NEAR(s.coincidence.umbilicPoint_.shockSpeed_, 2.0, 1e-7) << law.muw() << ' ' << law.muo() << ' '
                                                                     << law.mug();
  }
  // The case this test is about occurred.
  EXPECT_GT(complexByRounding, 0);
}

namespace {

// The three-phase law with a rotation added to its flux Jacobian: at the
// umbilic point DF = 2 vel I + [[0, w], [-w, 0]], speeds 2 vel +- i w.
class RotatedLaw : public TamsinConsLaw {
public:
  explicit RotatedLaw(double w) : w_(w) {}
  using TamsinConsLaw::evaluate;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    TamsinConsLaw::evaluate(G, DG, D2G, F, DF, D2F, U, order);
    DF(0, 1) += w_;
    DF(1, 0) -= w_;
  }
  double w_;
};

}  // namespace

// An imaginary part of the size rounding gives still counts as zero; a truly
// complex pair gives speed 0.
TEST(TamsinCoincidence, ATrulyComplexPairGivesSpeedZero) {
  struct Case {
    double w, speed;
  };
  for (Case const c : {Case{1e-8, 2.0}, Case{1e-3, 0.0}, Case{0.5, 0.0}}) {
    RotatedLaw law(c.w);
    plainThreePhase(law);
    CoincidenceSetup s(law);
    s.coincidence.make();
    Eigen const e = eigen(flux(law, s.coincidence.umbilicPoint_.coords_).DF);
    EXPECT_NEAR(e.discriminant, -c.w * c.w, 1e-15);
    EXPECT_NEAR(s.coincidence.umbilicPoint_.shockSpeed_, c.speed, 1e-7) << c.w;
  }
}

TEST(TamsinCoincidence, RemakeListsFourPointsAndFollowsTheViscosities) {
  TamsinConsLaw law;
  plainThreePhase(law);
  CoincidenceSetup s(law);
  s.coincidence.make();
  std::vector<ClassPoint<2>> const before = points(s.coincidence);
  law.muo() = 0.6;
  s.coincidence.make();
  std::vector<ClassPoint<2>> const after = points(s.coincidence);
  ASSERT_EQ(after.size(), 4U);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(norm(after[i].coords_ - before[i].coords_), 0.0);
  double const S = (law.muw() + 0.6) + law.mug();
  EXPECT_EQ(after[3].coords_[1], 0.6 / S);
  EXPECT_NE(after[3].coords_[1], before[3].coords_[1]);
}

// Another law fails the conversion and leaves no point from before.
TEST(TamsinCoincidence, AnotherLawThrowsBadCastAndLeavesTheListsEmpty) {
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  AnalyticLaw other(0.2);
  CoincidenceSetup s(other);
  EXPECT_THROW(s.coincidence.make(), std::bad_cast);
  EXPECT_TRUE(s.coincidence.isolatedCoincidencePoints().empty());
  CoincidenceSetup t(tamsin);
  t.coincidence.make();
  ASSERT_EQ(t.coincidence.isolatedCoincidencePoints().size(), 4U);
}

TEST(TamsinSecBifLine, EndsRatiosAndParametersOfTheThreeLines) {
  struct Case {
    double muw, muo, mug;
    TamsinSecBifBaseLine label;
    V2 start, end;
    double r, umbilic, rightFundamental;
  };
  double const q = std::sqrt(12.0);
  Case const cases[] = {
      {1, 1, 1, TamsinSecBifBaseLine::GasBaseLine_GD, vec(0, 0), vec(0.5, 0.5), 2, 2.0 / 3, 0.5 * q / (6 - q)},
      {1, 1, 1, TamsinSecBifBaseLine::OilBaseLine_OB, vec(0, 1), vec(0.5, 0), 2, 2.0 / 3, 0.5 * q / (6 - q)},
      {1, 1, 1, TamsinSecBifBaseLine::WaterBaseLine_WE, vec(1, 0), vec(0, 0.5), 2, 2.0 / 3, 0.5 * q / (6 - q)},
      {0.25, 0.25, 0.5, TamsinSecBifBaseLine::GasBaseLine_GD, vec(0, 0), vec(0.5, 0.5), 1, 0.5, 0.5},
      {0.5, 0.25, 0.25, TamsinSecBifBaseLine::WaterBaseLine_WE, vec(1, 0), vec(0, 0.5), 1, 0.5, 0.5},
      {4, 6, 1, TamsinSecBifBaseLine::GasBaseLine_GD, vec(0, 0), vec(0.4, 0.6), 10, 10.0 / 11, 1.0347},
  };
  EXPECT_NEAR(0.5 * q / (6 - q), 0.6830, 5e-5);
  for (Case const& c : cases) {
    TamsinConsLaw law;
    viscosities(law, c.muw, c.muo, c.mug);
    TamsinSecBifLine line(law, c.label, true);
    EXPECT_EQ(line.name(), "SecBif Base");
    line.make();
    EXPECT_NEAR(norm(line.first_ - c.start), 0.0, 1e-15);
    EXPECT_NEAR(norm(line.second_ - c.end), 0.0, 1e-15);
    EXPECT_NEAR(line.r_, c.r, 1e-14);
    EXPECT_NEAR(line.umbilic_parameter(), c.umbilic, 1e-14);
    EXPECT_NEAR(line.right_fundamental_parameter(), c.rightFundamental, 5e-5);
    EXPECT_GE(line.right_fundamental_parameter(), line.umbilic_parameter() - 1e-15);
    // The derived line: X on it when normal . X + constant = 0.
    EXPECT_NEAR(norm(line.direction_ - (c.end - c.start)), 0.0, 1e-15);
    EXPECT_NEAR(line.normal_ * c.end + line.constant_, 0.0, 1e-15);
  }
}

// The umbilic point lies on all three lines, at the parameter r / (r + 1).
TEST(TamsinSecBifLine, TheUmbilicPointIsOnEveryLineAtItsParameter) {
  for (auto const& mu : {std::vector<double>{1, 1, 1}, {0.2, 0.5, 0.05}, {1.3, 0.1, 0.9}, {0.3, 0.3, 3}}) {
    TamsinConsLaw law;
    viscosities(law, mu[0], mu[1], mu[2]);
    double const S = mu[0] + mu[1] + mu[2];
    V2 const U = vec(mu[0] / S, mu[1] / S);
    for (auto label : {TamsinSecBifBaseLine::GasBaseLine_GD, TamsinSecBifBaseLine::OilBaseLine_OB,
                       TamsinSecBifBaseLine::WaterBaseLine_WE}) {
      TamsinSecBifLine line(law, label, true);
      line.make();
      EXPECT_NEAR(norm(line.getPoint(line.umbilic_parameter()) - U), 0.0, 1e-15) << int(label);
      EXPECT_NEAR(line.getParameter(U), line.umbilic_parameter(), 1e-14);
      // The end lies on the edge opposite the vertex.
      V2 const B = line.second_;
      double const edge = label == TamsinSecBifBaseLine::GasBaseLine_GD   ? B[0] + B[1] - 1
                          : label == TamsinSecBifBaseLine::OilBaseLine_OB ? B[1]
                                                                          : B[0];
      EXPECT_NEAR(edge, 0.0, 1e-15);
    }
  }
}

TEST(TamsinSecBifLine, AssignmentOnlyBetweenLinesOfOneLaw) {
  TamsinConsLaw law, other;
  viscosities(law, 1, 1, 1);
  viscosities(other, 0.25, 0.25, 0.5);
  TamsinSecBifLine a(law, TamsinSecBifBaseLine::GasBaseLine_GD, true);
  TamsinSecBifLine b(law, TamsinSecBifBaseLine::WaterBaseLine_WE, false);
  TamsinSecBifLine c(other, TamsinSecBifBaseLine::OilBaseLine_OB, true);
  a.make();
  b.make();
  c.make();
  a = b;
  EXPECT_EQ(a.label_, TamsinSecBifBaseLine::WaterBaseLine_WE);
  EXPECT_EQ(a.r_, b.r_);
  EXPECT_EQ(a.first_, b.first_);
  EXPECT_EQ(a.second_, b.second_);
  EXPECT_EQ(a.constant_, b.constant_);
  EXPECT_TRUE(a.showEndPoints_);
  try {
    a = c;
    ADD_FAILURE() << "no exception";
  } catch (std::logic_error const& e) {
    EXPECT_EQ(std::string(e.what()), "ConsLaw objects differ");
  }
  EXPECT_EQ(a.label_, TamsinSecBifBaseLine::WaterBaseLine_WE);
  EXPECT_EQ(a.r_, b.r_);
  EXPECT_EQ(a.second_, b.second_);
  a = a;
  EXPECT_EQ(a.r_, b.r_);
  // A label outside the three leaves the line as it was.
  TamsinSecBifLine none(law, static_cast<TamsinSecBifBaseLine>(7), true);
  none.make();
  EXPECT_EQ(none.r_, 0.0);
  EXPECT_EQ(norm(none.second_), 0.0);
}

// Every point of the closed-form locus satisfies the Rankine-Hugoniot
// condition; outside the triangle the locus is empty, also after a
// non-empty one.
TEST(TamsinUnclassifiedHugoniot, SatisfiesTheRelationAndIsEmptyOutsideTheTriangle) {
  TamsinConsLaw law;
  plainThreePhase(law);
  Grid<2> const grid = makeGrid(vec(0, 0), vec(1, 1), 127, Shape::Triangular);
  Scales<2> scales(grid);
  V2 refState = vec(0.2, 0.3);
  TamsinUnclassifiedHugoniot locus(law, scales, grid, refState);
  EXPECT_EQ(locus.name(), "Unclassified Hugoniot");
  for (V2 const U0 : {vec(0.2, 0.3), vec(0.6, 0.1), vec(0.1, 0.7)}) {
    refState = U0;
    locus.make();
    EXPECT_EQ(locus.actual_refState_, U0);
    std::size_t n = 0;
    for (auto const& line : locus.cCurve_)
      for (auto const& p : line) {
        EXPECT_LT(rhResidual(law, U0, p.coords_), 1e-10) << p.coords_;
        EXPECT_GE(p.coords_[0], -1e-9);
        EXPECT_GE(p.coords_[1], -1e-9);
        EXPECT_LE(p.coords_[0] + p.coords_[1], 1 + 1e-9);
        ++n;
      }
    EXPECT_GT(n, 100U);
  }
  refState = vec(0.7, 0.6);
  locus.make();
  EXPECT_TRUE(locus.cCurve_.empty());
  EXPECT_EQ(locus.actual_refState_, refState);
}

namespace {

// The pair lists of the closed form for one viscosity set, sampled n + 1
// times per line.
Pairs secBifPairs(double muw, double muo, double mug, unsigned long n) {
  Pairs pairs;
  TamsinSecBifPairs::make(pairs, muw, muo, mug, n);
  return pairs;
}

V2 firstState(ConsPoint<4> const& p) { return vec(p.coords_[0], p.coords_[1]); }
V2 partner(ConsPoint<4> const& p) { return vec(p.coords_[2], p.coords_[3]); }
double cross(V2 const& a, V2 const& b) { return a[0] * b[1] - a[1] * b[0]; }

}  // namespace

// Each pair lies on a base line, and v is a singular point of the Hugoniot
// locus of u, H(v) = (v - u) x (F(v) - F(u)) = 0 and grad_v H = 0, where the
// shock speed is one of the characteristic speeds at v.
TEST(TamsinSecBifPairs, ThePartnerIsASingularPointOfTheHugoniotLocusAtACharacteristicSpeed) {
  struct Case {
    double muw, muo, mug;
  };
  for (Case const c : {Case{1, 1, 1}, Case{0.3333333333333333, 0.3333433333333333, 0.3333233333333333},
                       Case{0.2, 0.3, 1.0}, Case{0.5, 1.0, 0.3}}) {
    TamsinConsLaw law;
    viscosities(law, c.muw, c.muo, c.mug);
    double const S = c.muw + c.muo + c.mug;
    V2 const U = vec(c.muw / S, c.muo / S);
    V2 const vertices[] = {vec(0, 0), vec(1, 0), vec(0, 1)};
    Pairs const pairs = secBifPairs(c.muw, c.muo, c.mug, 64);
    ASSERT_GE(pairs.size(), 3U);
    std::size_t checked = 0;
    for (auto const& run : pairs)
      for (ConsPoint<4> const& p : run) {
        V2 const u = firstState(p), v = partner(p);
        // Both on the line through U and one vertex.
        bool onALine = false;
        for (V2 const& e : vertices) {
          double const L = norm(U - e);
          if (std::abs(cross(u - e, U - e)) < 1e-14 * L && std::abs(cross(v - e, U - e)) < 1e-13 * L)
            onALine = true;
        }
        EXPECT_TRUE(onALine) << p.coords_;
        double const dist = norm(v - u);
        if (dist < 1e-3) continue;
        Flux const fu = flux(law, u), fv = flux(law, v);
        V2 const dF = fv.F - fu.F, dU = v - u;
        double const H = cross(dU, dF);
        EXPECT_LT(std::abs(H), 1e-14) << p.coords_;
        // dH/dv_k = e_k x dF + dU x DF(v) e_k.
        V2 const grad = vec(dF[1] + cross(dU, fv.DF * vec(1, 0)), -dF[0] + cross(dU, fv.DF * vec(0, 1)));
        double const scale = norm(dF) + dist * (norm(fv.DF * vec(1, 0)) + norm(fv.DF * vec(0, 1)));
        EXPECT_LT(norm(grad), 1e-10 * scale) << p.coords_ << " S=" << c.muw << ' ' << c.muo << ' ' << c.mug;
        double const s = (dF * dU) / (dU * dU);
        Eigen const e = eigen(fv.DF);
        ASSERT_GE(e.discriminant, 0.0);
        double const root = std::sqrt(e.discriminant);
        double const gap = std::min(std::abs(s - (e.mean - root)), std::abs(s - (e.mean + root)));
        EXPECT_LT(gap, 1e-9 * (1 + std::abs(s))) << p.coords_;
        ++checked;
      }
    EXPECT_GT(checked, 100U);
  }
}

// The gas line's first pair: u = 0.02 U and v = tau U.
TEST(TamsinSecBifPairs, TheGasLinesFirstPairIsTheTauFormAtTheFirstParameter) {
  for (auto const& mu : {std::vector<double>{1, 1, 1}, {0.2, 0.3, 1.0}, {0.5, 1.0, 0.3}}) {
    Pairs const pairs = secBifPairs(mu[0], mu[1], mu[2], 127);
    ASSERT_FALSE(pairs.empty());
    double const S = mu[0] + mu[1] + mu[2];
    double const Uw = mu[0] / S, Uo = mu[1] / S, Ug = mu[2] / S;
    double const t = 0.02;
    double const tau = t + 2 * (1 - Ug) * t * t * (1 - t) / (t * t * (1 - Ug * Ug) + std::pow(1 - t * (1 - Ug), 2));
    ConsPoint<4> const& p = pairs.front().front();
    EXPECT_NEAR(p.coords_[0], t * Uw, 1e-17);
    EXPECT_NEAR(p.coords_[1], t * Uo, 1e-17);
    EXPECT_NEAR(p.coords_[2], tau * Uw, 1e-16);
    EXPECT_NEAR(p.coords_[3], tau * Uo, 1e-16);
    if (mu[0] == mu[1] && mu[1] == mu[2]) {
      EXPECT_NEAR(p.coords_[0], 0.02 / 3, 1e-17);
      EXPECT_NEAR(p.coords_[1], 0.02 / 3, 1e-17);
    }
  }
}

// Equal viscosities: the medians, each sampled n + 1 times to its end at
// t = 1.5; the sample at the umbilic point pairs it with itself.
TEST(TamsinSecBifPairs, EqualViscositiesGiveTheMediansInOneRunEach) {
  unsigned long const n = 50;  // h = 1.48 / 50: t = 1 is not a sample
  Pairs const pairs = secBifPairs(1, 1, 1, n);
  ASSERT_EQ(pairs.size(), 3U);
  for (auto const& run : pairs) EXPECT_EQ(run.size(), n + 1);
  ConsPoint<4> const& last = pairs.front().back();
  EXPECT_NEAR(last.coords_[0], 0.5, 1e-15);
  EXPECT_NEAR(last.coords_[1], 0.5, 1e-15);
  // On a line sampled at t = 1 exactly (t = 0.02 + 49 h, h = 0.02).
  Pairs one;
  double const third = 1.0 / 3;
  double const a = std::atan2(third, third);
  TamsinSecBifPairs::loop(one, 74, std::cos(a), std::sin(a), -(std::cos(a) + std::sin(a)), third, third, third,
                          0.02, 1.5, TamsinSecBifPairs::gasLinePoint);
  ASSERT_EQ(one.size(), 1U);
  auto it = one.front().begin();
  std::advance(it, 49);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(it->coords_[k], third, 1e-15) << k;
}

// Rejected samples cut the line into runs; a run of one pair is one
// polyline of one point.
TEST(TamsinSecBifPairs, RejectedSamplesCutTheRunsAndALonePairIsARun) {
  std::vector<int> const accepted{1, 1, 0, 1, 0, 0, 1, 1, 1, 0};
  int call = 0;
  Pairs pairs;
  TamsinSecBifPairs::loop(pairs, 9, 0, 0, 0, 0, 0, 0, 0.0, 9.0,
                          [&](double, double, double, double, double, double, double t, double tEnd,
                              ConsPoint<4>& pair, bool& ok) {
                            EXPECT_EQ(tEnd, 9.0);
                            pair.coords_[0] = t;
                            ok = accepted[call++] != 0;
                          });
  EXPECT_EQ(call, 10);
  std::vector<std::vector<double>> runs;
  for (auto const& run : pairs) {
    auto& r = runs.emplace_back();
    for (auto const& p : run) r.push_back(p.coords_[0]);
  }
  EXPECT_EQ(runs, (std::vector<std::vector<double>>{{0, 1}, {3}, {6, 7, 8}}));
  // A partner that is not a number is rejected.
  ConsPoint<4> pair;
  bool ok = true;
  TamsinSecBifPairs::gasLinePoint(NAN, 0.5, 0.5, 0.3, 0.3, 0.4, 0.5, 1.6, pair, ok);
  EXPECT_FALSE(ok);
}

TEST(TamsinSecBifPairs, ThePictureShowsTheStatesThatSenseAndProjectionSelect) {
  Pairs pairs;
  pairs.push_back({ConsPoint<4>(), ConsPoint<4>()});
  pairs.push_back({ConsPoint<4>()});
  double x = 0;
  for (auto& run : pairs)
    for (auto& p : run)
      for (int k = 0; k < 4; ++k) p.coords_[k] = x++;
  plenar::Space const space("State", 2);
  struct Case {
    Projection projection;
    Sense sense;
    std::vector<int> firsts;  // first coordinate index drawn, per polyline
  };
  Case const cases[] = {
      {Projection::Both, Sense::Forward, {0, 2, 0, 2}},    {Projection::Both, Sense::Backward, {0, 2, 0, 2}},
      {Projection::Left, Sense::Forward, {0, 0}},          {Projection::Right, Sense::Backward, {0, 0}},
      {Projection::Right, Sense::Forward, {2, 2}},         {Projection::Left, Sense::Backward, {2, 2}},
      {Projection::Left, Sense::Both, {2, 2}},             {Projection::Right, Sense::Unrecognized, {2, 2}},
  };
  for (Case const& c : cases) {
    auto const objects = sceneObjects(TamsinSecBifPairs::stateSpacePicture(pairs, c.sense, c.projection, space));
    ASSERT_EQ(objects.size(), c.firsts.size());
    auto run = pairs.begin();
    std::size_t i = 0;
    for (auto const& obj : objects) {
      auto const& line = dynamic_cast<plenar::ActualPolyline const&>(*obj.actual());
      ASSERT_EQ(line.n_points(), run->size());
      std::size_t k = 0;
      for (auto const& p : *run) {
        EXPECT_EQ(line.coords()[2 * k], p.coords_[c.firsts[i]]);
        EXPECT_EQ(line.coords()[2 * k + 1], p.coords_[c.firsts[i] + 1]);
        ++k;
      }
      ++i;
      if (c.projection != Projection::Both || i % 2 == 0) ++run;
    }
  }
}

TEST(TamsinSecBifPairs, JSONHoldsThePairsAsCoordinatesData) {
  Pairs pairs{{ConsPoint<4>()}};
  for (int k = 0; k < 4; ++k) pairs.front().front().coords_[k] = 0.25 * k;
  nlohmann::json j;
  TamsinSecBifPairs::to_json(j, pairs);
  EXPECT_EQ(j, nlohmann::json::parse(R"({"plCurve_": [[{"coords_": {"data_": [0.0, 0.25, 0.5, 0.75]}}]]})"));
}

namespace {

// The references the model's secondary-bifurcation loci keep.
struct SecBifSetup {
  explicit SecBifSetup(TamsinConsLaw const& law, unsigned long n = 40)
      : grid(makeGrid(vec(0, 0), vec(1, 1), n, Shape::Triangular)), scales(grid),
        unclassified(law, scales, grid, grid, mode, noPrecalculation, exclusion, sense, projection),
        classified(unclassified, law, scales, sense, projection, attributes) {}
  Grid<2> grid;
  Scales<2> scales;
  ParallelMode mode = ParallelMode::Parallel;
  bool noPrecalculation = false;
  double exclusion = 1.0;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  CurveAttributes attributes;
  TamsinUnclassifiedSecBif unclassified;
  TamsinSecBif classified;
};

std::size_t count(Pairs const& pairs) {
  std::size_t n = 0;
  for (auto const& run : pairs) n += run.size();
  return n;
}

std::size_t entries(std::string const& key) {
  std::size_t n = 0;
  for (auto const& e : Table<GeomRepresentable>::tableList()) n += e.first == key;
  std::size_t m = 0;
  for (auto const& e : JSONTable::table()) m += e.first == key;
  EXPECT_EQ(n, m) << key;
  return n;
}

}  // namespace

// The locus is the closed form of the law's current viscosities with the
// scales' resolution, through every interface of its base; the classified
// locus classifies the same pairs.
TEST(TamsinUnclassifiedSecBif, MakeGivesTheClosedFormPairsToEveryUserOfTheBase) {
  TamsinConsLaw law;
  viscosities(law, 0.2, 0.3, 1.0);
  SecBifSetup s(law);
  s.classified.make();
  Pairs const expected = secBifPairs(0.2, 0.3, 1.0, s.scales.max_n_points_);
  UnclassifiedSecBif const& base = s.unclassified;
  ASSERT_EQ(count(base.plCurve()), count(expected));
  EXPECT_EQ(count(expected), 3 * (s.scales.max_n_points_ + 1));
  auto a = base.plCurve().begin();
  for (auto b = expected.begin(); b != expected.end(); ++a, ++b) ASSERT_EQ(a->size(), b->size());
  EXPECT_EQ(base.plCurve().front().front().coords_, expected.front().front().coords_);
  EXPECT_EQ(base.name(), "Unclassified Secondary Bifurcation");
  EXPECT_EQ(s.classified.name(), "Secondary Bifurcation");
  // The correspondence answers from the pairs: the first state of a pair
  // corresponds to its partner.
  ConsPoint<4> const& p = *std::next(base.plCurve().front().begin(), 5);
  std::vector<V2> partners;
  base.correspondence().corresponding_points(firstState(p), 1e-20, true, partners);
  ASSERT_FALSE(partners.empty());
  EXPECT_LT(norm(partners.front() - partner(p)), 1e-12);
  // Every pair was classified (change points split the runs, repeating the
  // point where the type changes).
  std::size_t classifiedPoints = 0;
  for (auto const& run : s.classified.plCurve()) classifiedPoints += run.size();
  EXPECT_GE(classifiedPoints, count(base.plCurve()));
  // The viscosities are read at each make.
  viscosities(law, 1, 1, 1);
  s.unclassified.make();
  EXPECT_NEAR(base.plCurve().front().front().coords_[0], 0.02 / 3, 1e-17);
}

// store(false) changes neither table; each store(true) appends one entry to
// each; a stored copy keeps its pairs, and its correspondence answers from
// them, after the live locus is made again.
TEST(TamsinUnclassifiedSecBif, StoredCopiesKeepThePairsOfTheirMoment) {
  TamsinConsLaw law;
  viscosities(law, 1, 1, 1);
  SecBifSetup s(law);
  s.classified.make();
  std::string const key = "Unclassified Secondary Bifurcation";
  std::size_t const before = entries(key), classifiedBefore = entries("Secondary Bifurcation");
  s.unclassified.store(false);
  s.classified.store(false);
  EXPECT_EQ(entries(key), before);
  EXPECT_EQ(entries("Secondary Bifurcation"), classifiedBefore);
  s.unclassified.store(true);
  s.classified.store(true);
  EXPECT_EQ(entries(key), before + 1);
  EXPECT_EQ(entries("Secondary Bifurcation"), classifiedBefore + 1);
  // The JSON of the pairs, last under the key.
  nlohmann::json const j = [&] {
    for (auto e = JSONTable::table().rbegin(); e != JSONTable::table().rend(); ++e)
      if (e->first == key) return e->second.json();
    return nlohmann::json();
  }();
  nlohmann::json expected;
  TamsinSecBifPairs::to_json(expected, s.unclassified.pairs_);
  EXPECT_EQ(j, expected);
  s.unclassified.store(true);
  EXPECT_EQ(entries(key), before + 2);

  TamsinUnclassifiedSecBif const* stored = nullptr;
  for (auto e = Table<GeomRepresentable>::tableList().rbegin(); !stored; ++e)
    if (e->first == key) stored = dynamic_cast<TamsinUnclassifiedSecBif const*>(e->second.get());
  ASSERT_NE(stored, nullptr);
  Pairs const kept = s.unclassified.pairs_;
  viscosities(law, 0.2, 0.3, 1.0);
  s.classified.make();
  ASSERT_NE(s.unclassified.pairs_.front().front().coords_, kept.front().front().coords_);
  EXPECT_EQ(stored->plCurve().front().front().coords_, kept.front().front().coords_);
  EXPECT_EQ(count(stored->plCurve()), count(kept));
  ConsPoint<4> const& p = *std::next(kept.front().begin(), 5);
  std::vector<V2> fromCopy;
  stored->correspondence().corresponding_points(firstState(p), 1e-20, true, fromCopy);
  ASSERT_FALSE(fromCopy.empty());
  EXPECT_LT(norm(fromCopy.front() - partner(p)), 1e-12);
}
