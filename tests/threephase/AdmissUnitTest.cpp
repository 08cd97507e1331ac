// The viscous admissibility unit of the three-phase law without gravity and
// with the identity viscosity: the triangle's points and base lines by their
// formulas, the cases in which the unit does not apply, the cut of the
// triangle into three base polygons (checked on the test's own polygons and
// against the base line each set-up chooses), the admissible side and the
// crossing of a segment with the base line.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "NoGravIdentViscAdmissUnit.h"
#include "TamsinConsLaw.h"

namespace {

using P = VecMat::FixedVector<double, 2>;

P pt(double x, double y) { return VecMat::makeVector(x, y); }

void identityNoGravity(TamsinConsLaw& law, double muw, double muo, double mug) {
  law.grw() = law.gro() = law.grg() = 0.0;
  law.b00() = law.b11() = 1.0;
  law.b01() = law.b10() = 0.0;
  law.muw() = muw;
  law.muo() = muo;
  law.mug() = mug;
}

// Twice the signed area of (a, b, c): negative when c is on the right of a->b.
double cross(P const& a, P const& b, P const& c) {
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// Inside the polygon whose vertices run clockwise (strictly inside).
bool strictlyInside(P const& p, std::vector<P> const& polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i)
    if (cross(polygon[i], polygon[(i + 1) % polygon.size()], p) >= 0.0) return false;
  return true;
}

double segmentDistance(P const& p, P const& a, P const& b) {
  P const d = b - a;
  double t = ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1]) / (d * d);
  t = std::fmin(1.0, std::fmax(0.0, t));
  return std::hypot(p[0] - a[0] - t * d[0], p[1] - a[1] - t * d[1]);
}

bool same(P const& a, P const& b) { return std::fabs(a[0] - b[0]) < 1e-14 && std::fabs(a[1] - b[1]) < 1e-14; }

// The law's triangle points of the two cases, built by the test from the
// viscosities, and the base line of each region.
struct Regions {
  Regions(double muw, double muo, double mug, bool slowForward) {
    double const s = muw + muo + mug;
    P const W = pt(1, 0), O = pt(0, 1), G = pt(0, 0);
    P const GW = pt(muw / (muw + mug), 0), OW = pt(muw / (muw + muo), muo / (muw + muo)),
            GO = pt(0, muo / (muo + mug));
    U = pt(muw / s, muo / s);
    if (slowForward) {
      polygons = {{W, GW, U, OW}, {O, OW, U, GO}, {G, GO, U, GW}};
      dividers = {GW, OW, GO};
    } else {
      polygons = {{G, O, U}, {W, G, U}, {O, W, U}};
      dividers = {G, O, W};
    }
    lines = {{W, GO}, {O, GW}, {G, OW}};
  }
  P U;
  std::vector<std::vector<P>> polygons;
  std::vector<P> dividers;  // the segments U -> divider cut the triangle
  std::vector<std::pair<P, P>> lines;
};

TEST(NoGravIdentViscAdmissUnit, EqualViscositiesGiveTheCentredPoints) {
  TamsinConsLaw law;
  identityNoGravity(law, 1.0, 1.0, 1.0);
  NoGravIdentViscAdmissUnit unit(law);
  EXPECT_FALSE(unit.valid);
  EXPECT_EQ(unit.admissSign, 1.0);
  // Near W: the water polygon, base line W -> GO = (0, 0.5).
  unit.setUp(pt(0.8, 0.05), Family::Slow, Sense::Forward);
  ASSERT_TRUE(unit.valid);
  EXPECT_TRUE(unit.slowForward);
  EXPECT_DOUBLE_EQ(unit.umbilic[0], 1.0 / 3);
  EXPECT_DOUBLE_EQ(unit.umbilic[1], 1.0 / 3);
  EXPECT_TRUE(same(unit.baseLineStart, pt(1, 0)));
  EXPECT_TRUE(same(unit.baseLineEnd, pt(0, 0.5)));
  // Near O: base line O -> GW = (0.5, 0); near G: G -> OW = (0.5, 0.5).
  unit.setUp(pt(0.05, 0.9), Family::Slow, Sense::Forward);
  EXPECT_TRUE(same(unit.baseLineStart, pt(0, 1)));
  EXPECT_TRUE(same(unit.baseLineEnd, pt(0.5, 0)));
  unit.setUp(pt(0.05, 0.05), Family::Slow, Sense::Forward);
  EXPECT_TRUE(same(unit.baseLineStart, pt(0, 0)));
  EXPECT_TRUE(same(unit.baseLineEnd, pt(0.5, 0.5)));
  ASSERT_EQ(unit.admissiblePolygon.size(), 4u);
  EXPECT_TRUE(same(unit.admissiblePolygon.front(), unit.admissiblePolygon.back()));
}

// Near W the reference state is admissible, a state across the base line
// W -> GO is not, and so is no pair holding it.
TEST(NoGravIdentViscAdmissUnit, TheFarSideOfTheBaseLineIsNotAdmissible) {
  TamsinConsLaw law;
  identityNoGravity(law, 1.0, 1.0, 1.0);
  NoGravIdentViscAdmissUnit unit(law);
  P const ref = pt(0.8, 0.05);
  unit.setUp(ref, Family::Slow, Sense::Forward);
  ASSERT_TRUE(unit.valid);
  // The line x + 2y = 1: the reference state is below it.
  P const far = pt(0.5, 0.4);
  EXPECT_TRUE(unit.is_admissible(ref));
  EXPECT_FALSE(unit.is_admissible(far));
  EXPECT_NEAR(std::fabs(unit.signedDistance(far)), std::fabs(0.5 + 0.8 - 1.0) / std::sqrt(5.0), 1e-15);
  EXPECT_TRUE(unit.is_admissible(VecMat::makeVector(0.8, 0.05, 0.2, 0.1)));
  EXPECT_FALSE(unit.is_admissible(VecMat::makeVector(0.8, 0.05, 0.5, 0.4)));
  EXPECT_FALSE(unit.is_admissible(VecMat::makeVector(0.5, 0.4, 0.8, 0.05)));
}

// The unit applies only to (Slow, Forward) and (Fast, Backward), without
// gravity, with a multiple of the identity as viscosity and a reference state in
// the triangle; otherwise `valid` goes false and the base line stays.
TEST(NoGravIdentViscAdmissUnit, CasesWhereTheUnitDoesNotApply) {
  struct Case {
    std::string what;
    Family family;
    Sense sense;
    P ref;
    void (*change)(TamsinConsLaw&);
  };
  auto const none = [](TamsinConsLaw&) {};
  std::vector<Case> const cases{
      {"slow backward", Family::Slow, Sense::Backward, pt(0.2, 0.2), none},
      {"fast forward", Family::Fast, Sense::Forward, pt(0.2, 0.2), none},
      {"both senses", Family::Slow, Sense::Both, pt(0.2, 0.2), none},
      {"water gravity", Family::Slow, Sense::Forward, pt(0.2, 0.2), [](TamsinConsLaw& l) { l.grw() = 0.1; }},
      {"gas gravity", Family::Fast, Sense::Backward, pt(0.2, 0.2), [](TamsinConsLaw& l) { l.grg() = -0.1; }},
      {"off-diagonal viscosity", Family::Slow, Sense::Forward, pt(0.2, 0.2),
       [](TamsinConsLaw& l) { l.b10() = 0.01; }},
      {"unequal diagonal", Family::Slow, Sense::Forward, pt(0.2, 0.2), [](TamsinConsLaw& l) { l.b11() = 2.0; }},
      {"outside the triangle", Family::Slow, Sense::Forward, pt(0.8, 0.8), none},
      {"negative saturation", Family::Fast, Sense::Backward, pt(-0.1, 0.3), none},
  };
  for (Case const& c : cases) {
    TamsinConsLaw law;
    identityNoGravity(law, 0.3, 0.5, 0.2);
    NoGravIdentViscAdmissUnit unit(law);
    unit.setUp(pt(0.8, 0.05), Family::Slow, Sense::Forward);
    ASSERT_TRUE(unit.valid) << c.what;
    P const start = unit.baseLineStart, end = unit.baseLineEnd;
    double const sign = unit.admissSign;
    c.change(law);
    unit.setUp(c.ref, c.family, c.sense);
    EXPECT_FALSE(unit.valid) << c.what;
    EXPECT_TRUE(same(unit.baseLineStart, start)) << c.what;
    EXPECT_TRUE(same(unit.baseLineEnd, end)) << c.what;
    EXPECT_EQ(unit.admissSign, sign) << c.what;
  }
  // A first set-up outside the triangle: not valid either.
  TamsinConsLaw law;
  identityNoGravity(law, 0.3, 0.5, 0.2);
  NoGravIdentViscAdmissUnit unit(law);
  unit.setUp(pt(0.7, 0.7), Family::Slow, Sense::Forward);
  EXPECT_FALSE(unit.valid);
}

// In both cases the three base polygons cut the triangle: every state inside
// it and off the dividing segments lies in exactly one of them, the set-up
// chooses that polygon's base line, and the reference state lies on the
// admissible side of it.
TEST(NoGravIdentViscAdmissUnit, EveryStateLiesInExactlyOneBasePolygon) {
  std::mt19937 rng(48);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  struct Viscosities {
    double muw, muo, mug;
  };
  for (Viscosities const v : {Viscosities{1, 1, 1}, Viscosities{0.2, 0.3, 0.5}, Viscosities{0.7, 0.05, 0.25}})
    for (bool const slowForward : {true, false}) {
      TamsinConsLaw law;
      identityNoGravity(law, v.muw, v.muo, v.mug);
      NoGravIdentViscAdmissUnit unit(law);
      Regions const regions(v.muw, v.muo, v.mug, slowForward);
      int checked = 0;
      while (checked < 2000) {
        P const s = pt(u(rng), u(rng));
        if (s[0] + s[1] >= 1.0) continue;
        bool nearDivider = false;
        for (P const& d : regions.dividers) nearDivider |= segmentDistance(s, regions.U, d) < 1e-9;
        if (nearDivider) continue;
        ++checked;
        int holders = 0;
        std::size_t region = 0;
        for (std::size_t i = 0; i < 3; ++i)
          if (strictlyInside(s, regions.polygons[i])) {
            ++holders;
            region = i;
          }
        ASSERT_EQ(holders, 1) << s[0] << ' ' << s[1];
        unit.setUp(s, slowForward ? Family::Slow : Family::Fast, slowForward ? Sense::Forward : Sense::Backward);
        ASSERT_TRUE(unit.valid);
        EXPECT_EQ(unit.slowForward, slowForward);
        ASSERT_TRUE(same(unit.baseLineStart, regions.lines[region].first)) << s[0] << ' ' << s[1];
        ASSERT_TRUE(same(unit.baseLineEnd, regions.lines[region].second)) << s[0] << ' ' << s[1];
        if (std::fabs(unit.signedDistance(s)) > 1e-12) {
          EXPECT_TRUE(unit.is_admissible(s)) << s[0] << ' ' << s[1];
        }
      }
    }
}

// The crossing of a segment that the base line cuts lies on the base line
// and on the segment at the returned parameter; a segment on one side gives
// 0 and leaves the crossing alone.
TEST(NoGravIdentViscAdmissUnit, TheCrossingLiesOnTheBaseLineAndOnTheSegment) {
  TamsinConsLaw law;
  identityNoGravity(law, 0.2, 0.3, 0.5);
  NoGravIdentViscAdmissUnit unit(law);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto const state = [&] {
    for (;;) {
      P const s = pt(u(rng), u(rng));
      if (s[0] + s[1] < 1.0) return s;
    }
  };
  int crossings = 0;
  for (int i = 0; i < 400; ++i) {
    P const ref = state();
    unit.setUp(ref, i % 2 ? Family::Slow : Family::Fast, i % 2 ? Sense::Forward : Sense::Backward);
    ASSERT_TRUE(unit.valid);
    P const a = state(), b = state();
    P crossing = pt(-7, -7);
    double const s = unit.getParameter(a, b, crossing);
    if (unit.is_admissible(a) == unit.is_admissible(b)) {
      EXPECT_EQ(s, 0.0);
      EXPECT_TRUE(same(crossing, pt(-7, -7)));
      continue;
    }
    ++crossings;
    EXPECT_NEAR(unit.signedDistance(crossing), 0.0, 1e-12);
    EXPECT_GE(s, 0.0);
    EXPECT_LE(s, 1.0);
    EXPECT_NEAR(crossing[0], b[0] + s * (a[0] - b[0]), 1e-12);
    EXPECT_NEAR(crossing[1], b[1] + s * (a[1] - b[1]), 1e-12);
    EXPECT_EQ(unit.getParameter(a, b), s);
  }
  EXPECT_GT(crossings, 50);
}

}  // namespace
