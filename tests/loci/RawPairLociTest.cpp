// The raw loci of pairs of states against their defining mathematics at
// every point, in both computations (full equations at every 4-D node, and
// node values combined per pair of grid parts):
// - a double sonic pair satisfies Rankine-Hugoniot with the right family's
//   speed at U_R as shock speed, and that speed equals the left family's
//   speed at U_L;
// - a secondary bifurcation pair has H = 0 and grad_{U_R} H = 0, and its
//   shock is sonic at U_R: (dG_1, -dG_0) is a left null vector of
//   DF - s DG there.
// The residuals are bounded by a multiple of the squared cell size, and
// shrink as the grid is refined. On the three-phase law both states of
// every secondary bifurcation pair away from the edges lie on one line from
// a vertex through the umbilic point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PairLociLaws.h"
#include "TamsinConsLaw.h"
#include "loci/DoubleSonicExpression.h"
#include "loci/DoubleSonicJet.h"
#include "loci/SecBifExpression.h"
#include "loci/SecBifJet.h"
#include "loci/SecBifLeftMapping.h"
#include "loci/SecBifRightMapping.h"
#include "loci/UnclassifiedDoubleSonic.h"
#include "loci/UnclassifiedSecBif.h"
#include "loci/DoubleSonic.h"
#include "search/CorrespondenceResult.h"
#include "app/Model.h"
#include "numerics/basics/EigenProblem.h"
#include "riemann/expression/EquationSpeed.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V4 = VecMat::FixedVector<double, 4>;
using VecMat::makeVector;

struct Eval {
  V2 G, F;
  ConsLaw<2>::DMat DG, DF;
};

Eval evalAt(ConsLaw<2> const& law, V2 const& U) {
  Eval e;
  ConsLaw<2>::Hessians h1, h2;
  law.evaluate(e.G, e.DG, h1, e.F, e.DF, h2, U, 1);
  return e;
}

double speed(Eval const& e, Family f) {
  Eigenvalue ev;
  EigenProblem<2>().find_eigenvalue(e.DF, e.DG, f, ev);
  return ev.real;
}

V2 left(V4 const& x) { return makeVector(x[0], x[1]); }
V2 right(V4 const& x) { return makeVector(x[2], x[3]); }

struct Settings {
  Settings(Grid<2> g) : grid(g) {}
  Grid<2> grid;
  Family leftFamily = Family::Fast, rightFamily = Family::Slow;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  ParallelMode mode = ParallelMode::Parallel;
  bool noPrecalculation = false;
  double factor = 2.0;
};

// The largest residuals over the locus: Rankine-Hugoniot with the right
// speed, and the difference of the two speeds times the distance from the
// umbilic point.
struct DoubleSonicResiduals {
  double rh = 0, speeds = 0;
  std::size_t points = 0;
};

DoubleSonicResiduals doubleSonicResiduals(ConsLaw<2> const& law, Settings const& s,
                                          UnclassifiedDoubleSonic::Curve const& curve) {
  DoubleSonicResiduals r;
  for (auto const& line : curve)
    for (auto const& p : line) {
      Eval const L = evalAt(law, left(p.coords_)), R = evalAt(law, right(p.coords_));
      double const a = speed(L, s.leftFamily), g = speed(R, s.rightFamily);
      for (std::size_t k = 0; k < 2; ++k)
        r.rh = std::max(r.rh, std::fabs(R.F[k] - L.F[k] - g * (R.G[k] - L.G[k])));
      // The speeds are smooth away from the umbilic point at the origin,
      // their second derivatives growing like the inverse distance from it.
      double const rmin = std::min(std::hypot(p.coords_[0], p.coords_[1]), std::hypot(p.coords_[2], p.coords_[3]));
      r.speeds = std::max(r.speeds, std::fabs(g - a) * rmin);
      ++r.points;
    }
  return r;
}

struct SecBifResiduals {
  double h = 0, grad = 0, nullVector = 0;
  std::size_t points = 0;
};

SecBifResiduals secBifResiduals(ConsLaw<2> const& law, UnclassifiedSecBif::Curve const& curve) {
  SecBifResiduals r;
  for (auto const& line : curve)
    for (auto const& p : line) {
      Eval const L = evalAt(law, left(p.coords_)), R = evalAt(law, right(p.coords_));
      V2 const dG = R.G - L.G, dF = R.F - L.F;
      r.h = std::max(r.h, std::fabs(dG[1] * dF[0] - dG[0] * dF[1]));
      // grad_{U_R} H by the product rule.
      for (std::size_t j = 0; j < 2; ++j) {
        double const g = dG[1] * R.DF(0, j) + dF[0] * R.DG(1, j) - dG[0] * R.DF(1, j) - dF[1] * R.DG(0, j);
        r.grad = std::max(r.grad, std::fabs(g));
      }
      // The shock speed, and the left null vector of DF - s DG at U_R.
      double const s = (dF[0] * dG[0] + dF[1] * dG[1]) / (dG[0] * dG[0] + dG[1] * dG[1]);
      for (std::size_t j = 0; j < 2; ++j) {
        double const n = dG[1] * (R.DF(0, j) - s * R.DG(0, j)) - dG[0] * (R.DF(1, j) - s * R.DG(1, j));
        r.nullVector = std::max(r.nullVector, std::fabs(n) / std::hypot(dG[0], dG[1]));
      }
      ++r.points;
    }
  return r;
}

double cellSize(Grid<2> const& g) {
  return std::max((g.upper()[0] - g.lower()[0]) / (g.n_points()[0] - 1),
                  (g.upper()[1] - g.lower()[1]) / (g.n_points()[1] - 1));
}

Grid<2> quadraticPairGrid(unsigned long n) { return pairGrid(makeVector(-1.013, -0.987), makeVector(1.021, 1.009), n); }

UnclassifiedDoubleSonic::Curve makeDoubleSonic(ConsLaw<2> const& law, Settings const& s) {
  UnclassifiedDoubleSonic locus(law, s.grid, s.grid, s.leftFamily, s.rightFamily, s.sense, s.projection, s.mode,
                                s.noPrecalculation, s.factor);
  locus.make();
  return locus.plCurve();
}

UnclassifiedSecBif::Curve makeSecBif(ConsLaw<2> const& law, Settings const& s) {
  UnclassifiedSecBif locus(law, s.grid, s.grid, s.sense, s.projection, s.mode, s.noPrecalculation, s.factor);
  locus.make();
  return locus.plCurve();
}

class BothModes : public testing::TestWithParam<bool> {};

TEST_P(BothModes, DoubleSonicPairsAreJoinedByAShockSonicAtBothStates) {
  GradientQuadraticLaw law;
  double previous = 0;
  for (unsigned long n : {17ul, 33ul}) {
    Settings s(quadraticPairGrid(n));
    s.noPrecalculation = GetParam();
    DoubleSonicResiduals const r = doubleSonicResiduals(law, s, makeDoubleSonic(law, s));
    double const h = cellSize(s.grid);
    ASSERT_GT(r.points, 10u) << n;
    EXPECT_LT(r.rh, 4 * h * h) << n;
    EXPECT_LT(r.speeds, 8 * h * h) << n;
    // Second order: the residual falls with the square of the cell.
    if (previous > 0) {
      EXPECT_LT(r.rh, 0.5 * previous) << n;
    }
    previous = r.rh;
  }
}

TEST_P(BothModes, SecondaryBifurcationPairsAreSingularPointsOfTheHugoniotLocus) {
  GradientQuadraticLaw law;
  double previous = 0;
  for (unsigned long n : {17ul, 33ul}) {
    Settings s(quadraticPairGrid(n));
    s.noPrecalculation = GetParam();
    SecBifResiduals const r = secBifResiduals(law, makeSecBif(law, s));
    double const h = cellSize(s.grid);
    ASSERT_GT(r.points, 10u) << n;
    EXPECT_LT(r.h, 4 * h * h) << n;
    EXPECT_LT(r.grad, 8 * h * h) << n;
    EXPECT_LT(r.nullVector, 40 * h * h) << n;
    if (previous > 0) {
      EXPECT_LT(r.grad, 0.5 * previous) << n;
    }
    previous = r.grad;
  }
}

// The three-phase law with its defaults: the triangle of saturations, the
// umbilic point where the saturations are proportional to the viscosities.
TEST_P(BothModes, ThreePhaseSecondaryBifurcationLiesOnTheLinesThroughTheUmbilicPoint) {
  TamsinConsLaw law;
  Settings s(pairGrid(makeVector(0.0, 0.0), makeVector(1.0, 1.0), 33, Shape::Triangular));
  s.noPrecalculation = GetParam();
  auto const curve = makeSecBif(law, s);
  SecBifResiduals const r = secBifResiduals(law, curve);
  double const h = cellSize(s.grid);
  ASSERT_GT(r.points, 10u);
  double const mu = law.muw() + law.muo() + law.mug();
  V2 const umbilic = makeVector(law.muw() / mu, law.muo() / mu);
  V2 const vertices[3] = {makeVector(1.0, 0.0), makeVector(0.0, 1.0), makeVector(0.0, 0.0)};
  // Distance of a state from the line through a vertex and the umbilic.
  auto distance = [&](V2 const& U, int k) {
    V2 const d = umbilic - vertices[k], w = U - vertices[k];
    return std::fabs(d[0] * w[1] - d[1] * w[0]) / std::hypot(d[0], d[1]);
  };
  auto inside = [](V2 const& U) { return U[0] > 0.1 && U[1] > 0.1 && 1 - U[0] - U[1] > 0.1; };
  std::size_t checked = 0;
  std::set<int> lines;
  for (auto const& line : curve)
    for (auto const& p : line) {
      V2 const L = left(p.coords_), R = right(p.coords_);
      if (!inside(L) || !inside(R)) continue;
      int best = 0;
      for (int k = 1; k < 3; ++k)
        if (distance(L, k) + distance(R, k) < distance(L, best) + distance(R, best)) best = k;
      EXPECT_LT(distance(L, best), 1.5 * h) << L << ' ' << R;
      EXPECT_LT(distance(R, best), 1.5 * h) << L << ' ' << R;
      lines.insert(best);
      ++checked;
    }
  EXPECT_GT(checked, 10u);
  EXPECT_EQ(lines.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(NoPrecalculation, BothModes, testing::Bool());

// On rectangular grids the two computations find the same secondary
// bifurcation pairs (the locus crosses the same 4-D cells); only the splits
// at the part borders differ.
TEST(PairLoci, TheTwoComputationsFindTheSameSecondaryBifurcationPairs) {
  GradientQuadraticLaw law;
  Settings s(quadraticPairGrid(17));
  auto points = [&](bool noPrecalc) {
    s.noPrecalculation = noPrecalc;
    std::vector<std::vector<double>> out;
    for (auto const& line : makeSecBif(law, s))
      for (auto const& p : line) {
        std::vector<double> v(p.coords_.begin(), p.coords_.end());
        for (double& c : v) c = std::round(c * 1e6) / 1e6;
        out.push_back(v);
      }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  };
  auto const a = points(true), b = points(false);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

// The three values of the jet and of the node-value expression agree at
// node pairs, on two laws.
TEST(PairLoci, SecondaryBifurcationJetAndExpressionAgree) {
  GradientQuadraticLaw quadratic;
  TamsinConsLaw threePhase;
  for (ConsLaw<2> const* law : {static_cast<ConsLaw<2> const*>(&quadratic), static_cast<ConsLaw<2> const*>(&threePhase)}) {
    SecBifJet const jet(*law);
    SecBifLeftMapping<2> const leftMap(*law);
    SecBifRightMapping<2> const rightMap(*law);
    SecBifExpression const expression;
    for (V4 const x : {makeVector(0.1, 0.2, 0.3, 0.5), makeVector(0.6, 0.1, 0.2, 0.25), makeVector(0.05, 0.7, 0.4, 0.4)}) {
      VecMat::FixedVector<double, 3> a, b;
      jet.evaluate(a, x);
      VecMat::FixedVector<double, 6> l;
      VecMat::FixedVector<double, 14> r;
      leftMap.evaluate(l, left(x));
      rightMap.evaluate(r, right(x));
      EXPECT_EQ(l[0], x[0]);
      EXPECT_EQ(r[1], x[3]);
      expression.evaluate(b, l, r);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(a[k], b[k]) << k;
    }
  }
}

// The jets give values only: order 1 throws "not implemented" after the
// values are written.
TEST(PairLoci, JetsRefuseDerivatives) {
  GradientQuadraticLaw law;
  DoubleSonicJet const ds(law, Family::Fast, Family::Slow);
  SecBifJet const sb(law);
  EXPECT_EQ(ds.max_order, 0u);
  EXPECT_EQ(sb.max_order, 0u);
  for (Jet<4, 3> const* jet : {static_cast<Jet<4, 3> const*>(&ds), static_cast<Jet<4, 3> const*>(&sb)}) {
    VecMat::FixedVector<double, 3> y(0.0), y0;
    Jet<4, 3>::Jacobian J;
    Jet<4, 3>::Hessians H;
    V4 const x = makeVector(0.1, 0.2, -0.3, 0.4);
    jet->evaluate(y0, x);
    try {
      jet->evaluate(y, J, H, x, 1);
      ADD_FAILURE() << "no exception";
    } catch (std::logic_error const& e) {
      EXPECT_STREQ(e.what(), "not implemented");
    }
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(y[k], y0[k]);
  }
}

// Where the right speed is complex, |value[2]| >= |h|: the imaginary part
// moves it away from zero, whatever the sign of h (a Slow right family has
// the negative imaginary part). The test law with c < 0 has complex speeds
// where 4 v^2 + 8 c v < 0, i.e. for 0 < v < -2c.
TEST(PairLoci, DoubleSonicJetKeepsComplexRightSpeedsAwayFromZero) {
  TestLaw law(-1.0, 0.0);
  V2 const UR = makeVector(0.3, 0.5);
  Eval const R = evalAt(law, UR);
  for (Family rf : {Family::Slow, Family::Fast}) {
    Eigenvalue ev;
    EigenProblem<2>().find_eigenvalue(R.DF, R.DG, rf, ev);
    ASSERT_GT(std::fabs(ev.imag), 0.1);
    // Left states whose left speed lies just above and just below g.
    for (double uL : {-0.5, 0.0, 0.29, 0.31, 0.8}) {
      for (Family lf : {Family::Slow, Family::Fast}) {
        DoubleSonicJet const jet(law, lf, rf);
        VecMat::FixedVector<double, 3> y;
        V4 const x = makeVector(uL, 1.5, UR[0], UR[1]);
        jet.evaluate(y, x);
        Eval const L = evalAt(law, left(x));
        double const a = speed(L, lf);
        EXPECT_GE(std::fabs(y[2]), std::fabs(ev.imag) - 1e-12);
        EXPECT_NEAR(y[2], (ev.real - a) + (ev.real - a > 0 ? 1 : -1) * std::fabs(ev.imag), 1e-12);
      }
    }
  }
}

// The node-value form: Rankine-Hugoniot with the left speed and the
// difference of the two speeds, from EquationSpeed values.
TEST(PairLoci, DoubleSonicExpressionFromNodeValues) {
  GradientQuadraticLaw law;
  EquationSpeed<2> const l(law, Family::Fast), r(law, Family::Slow);
  V2 const UL = makeVector(0.2, -0.4), UR = makeVector(-0.3, 0.1);
  VecMat::FixedVector<double, 5> lv, rv;
  l.evaluate(lv, UL);
  r.evaluate(rv, UR);
  VecMat::FixedVector<double, 3> y;
  DoubleSonicExpression().evaluate(y, lv, rv);
  Eval const L = evalAt(law, UL), R = evalAt(law, UR);
  double const cL = speed(L, Family::Fast), cR = speed(R, Family::Slow);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(y[k], (L.F[k] - R.F[k]) - cL * (L.G[k] - R.G[k]), 1e-14);
  EXPECT_NEAR(y[2], cL - cR, 1e-14);
}

}  // namespace

namespace {

// The correspondence of the classified double sonic locus publishes a
// shock that is sonic at both states: the left family's speed at U_L and
// the right family's at U_R equal the shock speed.
class CountingResult : public Result {
public:
  void make() override { ++makes; }
  int makes = 0;
};

TEST(PairLoci, DoubleSonicCorrespondencePublishesADoubleSonicShock) {
  GradientQuadraticLaw law;
  Settings s(quadraticPairGrid(33));
  Scales<2> const scales(s.grid);
  CurveAttributes attributes;
  UnclassifiedDoubleSonic raw(law, s.grid, s.grid, s.leftFamily, s.rightFamily, s.sense, s.projection, s.mode,
                              s.noPrecalculation, s.factor);
  DoubleSonic locus(raw, law, scales, s.leftFamily, s.rightFamily, s.sense, s.projection, attributes);
  locus.make();
  ASSERT_TRUE(locus.correspondence().isValid());
  V2 guess = makeVector(0.5, -0.5);
  ShockWave<2> published;
  CountingResult dependent;
  Projection const projection = Projection::Left;
  ShockPairCorrespondenceResult result(law, scales, locus.correspondence(), s.sense, projection, attributes, guess,
                                       published, dependent);
  double const h = cellSize(s.grid);
  for (V2 const g : {makeVector(0.5, -0.5), makeVector(-0.6, 0.4), makeVector(0.2, 0.8)}) {
    guess = g;
    result.make();
    ASSERT_TRUE(published.isValid_);
    Eval const L = evalAt(law, published.leftState()), R = evalAt(law, published.rightState());
    double const r = std::min(std::hypot(L.G[0], L.G[1]), std::hypot(R.G[0], R.G[1]));
    EXPECT_NEAR(speed(L, s.leftFamily), published.shockSpeed_, 8 * h * h / r) << g;
    EXPECT_NEAR(speed(R, s.rightFamily), published.shockSpeed_, 8 * h * h / r) << g;
    for (std::size_t k = 0; k < 2; ++k)
      EXPECT_NEAR(R.F[k] - L.F[k], published.shockSpeed_ * (R.G[k] - L.G[k]), 4 * h * h) << g;
  }
  EXPECT_EQ(dependent.makes, 3);
}

}  // namespace
