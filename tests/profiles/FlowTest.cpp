// Grid flows and isoclines over fields whose orbits and level sets are
// known in closed form.
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/ConsLawErrorFlow.h"
#include "orbits/Isocline.h"
#include "orbits/JetErrorFlow.h"
#include "orbits/ProfileFlow.h"
#include "orbits/RarefactionFlow.h"
#include "plot/FamilyColor.h"
#include "TamsinConsLaw.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/ProfileODEJet.h"
#include "riemann/contour/JetTester.h"
#include "plenar/Attribute.h"
#include "plenar/Polyline.h"
#include "riemann/contour/FourthOrderCentralDifference.h"
#include "riemann/contour/ConsLawTester.h"
#include "numerics/basics/EigenProblem.h"
#include "graphutil/FlexibleArrow.h"
#include "plenar/Scene.h"
#include <algorithm>

using namespace profiletest;

namespace {

using UV = VecMat::FixedVector<unsigned long, 2>;
UV uv(unsigned long a, unsigned long b) { return VecMat::makeVector(a, b); }

// A flow whose curve through a seed is the horizontal segment across the
// box; it records each seed and whether an earlier curve crossed its cell.
class RowFlow : public Flow<2> {
public:
  using Flow<2>::Flow;
  void make_curve(DVec const& seed, Curves& curves) override {
    seeds.push_back(seed);
    UVec cell;
    bool crossedBefore = false;
    if (cell_of(seed, cell))
      for (Curve const& c : curves_)
        for (DVec const& p : c) {
          UVec pc;
          if (cell_of(p, pc) && pc == cell) crossedBefore = true;
        }
    if (crossedBefore) ++seedsInCrossedCells;
    Curve& c = curves.emplace_back();
    for (int k = 0; k <= 200; ++k)
      c.push_back(v2(grid_.lower()[0] + k * (grid_.upper()[0] - grid_.lower()[0]) / 200.0, seed[1]));
  }
  std::vector<DVec> seeds;
  int seedsInCrossedCells = 0;
};

struct SeedCase {
  UV resolution;
  Shape shape;
  std::size_t seeds;
};

TEST(Flow, SeedsOnlyCellsNoEarlierCurveCrossed) {
  for (SeedCase const& c : {SeedCase{uv(1, 5), Shape::Rectangular, 0}, SeedCase{uv(5, 1), Shape::Rectangular, 0},
                            SeedCase{uv(5, 5), Shape::Rectangular, 4}, SeedCase{uv(9, 4), Shape::Rectangular, 3},
                            SeedCase{uv(9, 9), Shape::Triangular, 8}}) {
    Domain<2> box(v2(0, 0), v2(1, 1), c.shape);
    Boundary<2> boundary(box);
    Grid<2> grid(box, VecMat::makeVector(20ul, 20ul), VecMat::makeVector(0ul, 0ul));
    UV resolution = c.resolution;
    RowFlow flow(grid, resolution, boundary);
    flow.make();
    EXPECT_EQ(flow.seeds.size(), c.seeds) << c.resolution;
    EXPECT_EQ(flow.curves().size(), c.seeds);
    EXPECT_EQ(flow.seedsInCrossedCells, 0);
    // Row by row in the first index: a horizontal curve crosses its whole
    // row, so every seed lies in the first column.
    for (V2 const& s : flow.seeds) EXPECT_NEAR(s[0], 0.5 * flow.cellSize()[0], 1e-12);
    for (V2 const& s : flow.seeds) {
      if (c.shape == Shape::Triangular) {
        EXPECT_LE(s[0] + s[1], 1.0) << s;
      }
    }
    for (bool b : flow.crossedCells()) EXPECT_TRUE(b);
  }
}

TEST(Flow, CellIndicesTruncateTowardsZeroAndSkipOutsideAndNonFinite) {
  Domain<2> box(v2(0, 0), v2(1, 1), Shape::Rectangular);
  Boundary<2> boundary(box);
  Grid<2> grid(box, VecMat::makeVector(20ul, 20ul), VecMat::makeVector(0ul, 0ul));
  UV resolution = uv(5, 5);
  RowFlow flow(grid, resolution, boundary);
  double const nan = std::numeric_limits<double>::quiet_NaN();
  double const inf = std::numeric_limits<double>::infinity();
  struct Case {
    V2 q;
    bool inside;
    UV cell;
  };
  for (Case const& c : {Case{v2(-0.2, 0.1), true, uv(0, 0)}, Case{v2(0.3, -0.01), true, uv(1, 0)},
                        Case{v2(-0.3, 0.1), false, {}}, Case{v2(0.5, 1.0), false, {}},
                        Case{v2(nan, 0.5), false, {}}, Case{v2(0.5, inf), false, {}},
                        Case{v2(-1e300, 0.5), false, {}}, Case{v2(0.99, 0.74), true, uv(3, 2)}}) {
    UV cell;
    ASSERT_EQ(flow.cell_of(c.q, cell), c.inside) << c.q;
    if (c.inside) {
      EXPECT_EQ(cell, c.cell) << c.q;
    }
  }
  // A curve through such points marks what it should and nothing else.
  Flow<2>::Curves batch{{v2(nan, nan), v2(-1e300, 1e300), v2(-0.2, 0.1), v2(0.6, 0.6)}};
  flow.update_crossed_cells_map(batch);
  std::size_t marked = 0;
  for (bool b : flow.crossedCells()) marked += b;
  EXPECT_EQ(marked, 1u);
  EXPECT_TRUE(flow.crossedCells()[0]);
}

// Orbits of the test law: each component is logistic, so along an orbit
// log|(u - u-)/(u - u+)| / (u+ - u-) - log|(v - v-)/(v - v+)| / (v+ - v-)
// stays constant, u+ = 2s - u-, v+ = 2s - v-.
double invariant(V2 const& U, V2 const& ref, double s) {
  double const up = 2 * s - ref[0], vp = 2 * s - ref[1];
  return std::log(std::fabs((U[0] - ref[0]) / (U[0] - up))) / (up - ref[0]) -
         std::log(std::fabs((U[1] - ref[1]) / (U[1] - vp))) / (vp - ref[1]);
}

bool awayFromLines(V2 const& U, V2 const& ref, double s, double d) {
  return std::fabs(U[0] - ref[0]) > d && std::fabs(U[0] - (2 * s - ref[0])) > d && std::fabs(U[1] - ref[1]) > d &&
         std::fabs(U[1] - (2 * s - ref[1])) > d;
}

struct ProfileFlowSetup {
  explicit ProfileFlowSetup(ProfileSetup& s)
      : flow(s.registry.factory, s.law, s.boundary, s.scales, s.grid, s.config, attributes, ref, speed, section,
             sectionOn, resolution) {}
  CurveAttributes attributes;
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  Line<2> section;
  bool sectionOn = false;
  UV resolution = uv(6, 6);
  ProfileFlow<2> flow;
};

void expectClosedFormOrbits(ProfileFlow<2> const& flow, ProfileSetup const& s, V2 const& ref, double speed) {
  ASSERT_FALSE(flow.curves().empty());
  EXPECT_EQ(flow.curves().size() % 2, 0u);
  std::vector<V2> const equilibria{ref, v2(2 * speed - ref[0], ref[1]), v2(ref[0], 2 * speed - ref[1]),
                                   v2(2 * speed - ref[0], 2 * speed - ref[1])};
  for (auto const& curve : flow.curves()) {
    ASSERT_GE(curve.size(), 2u);
    V2 const seed = curve.front();
    if (!awayFromLines(seed, ref, speed, 1e-6)) continue;
    double const c = invariant(seed, ref, speed);
    for (V2 const& U : curve) {
      if (awayFromLines(U, ref, speed, 1e-2) && s.box.inside(U)) {
        EXPECT_NEAR(invariant(U, ref, speed), c, 1e-3) << U;
      }
    }
    V2 const end = curve.back();
    double dEq = 1e9;
    for (V2 const& e : equilibria) dEq = std::min(dEq, VecMat::norm(end - e));
    double const dBox = std::min({end[0] - s.box.lower()[0], s.box.upper()[0] - end[0], end[1] - s.box.lower()[1],
                                  s.box.upper()[1] - end[1]});
    EXPECT_TRUE(dEq < 1e-3 || dBox < 0.05) << "seed " << seed << " end " << end;
  }
}

TEST(ProfileFlow, CurvesFollowTheClosedFormAndFollowANewShock) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  s.config.absoluteTolerance = 1e-9;
  s.config.relativeTolerance = 1e-9;
  ProfileFlowSetup p(s);
  p.flow.make();
  expectClosedFormOrbits(p.flow, s, p.ref, p.speed);
  // Arrow heads at every third newly crossed cell over the whole flow.
  EXPECT_GT(p.flow.cellEntryCount(), 0u);
  EXPECT_EQ(p.flow.arrows().size(), (p.flow.cellEntryCount() + 2) / 3);
  p.ref = v2(0.1, 0.3);
  p.speed = 0.6;
  p.flow.make();
  expectClosedFormOrbits(p.flow, s, p.ref, p.speed);
}

// Two seeds: the first curves cross every other cell of the grid, so the
// flow of a cell-sized grid needs few seeds; each gives two curves.
TEST(ProfileFlow, SeedsGiveForwardThenBackwardOrbits) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  ProfileFlowSetup p(s);
  p.resolution = uv(3, 3);
  p.flow.make();
  ASSERT_GE(p.flow.curves().size(), 2u);
  auto const& forward = p.flow.curves().front();
  auto const& backward = *std::next(p.flow.curves().begin());
  EXPECT_TRUE(near(forward.front(), backward.front(), 1e-15));
  // The first seed, (0, 0), flows forward towards U- = (0, 0.2) in v.
  EXPECT_GT(forward.back()[1], forward.front()[1]);
  EXPECT_LT(backward.back()[1], backward.front()[1]);
}

TEST(RarefactionFlow, TangentsAreEigenvectorsAndCurvesComeInPairs) {
  ProfileLaw law;  // G = U, F = (u^2/2, v^2/2): speeds u and v, eigenvectors the axes
  ProfileSetup s(law, 0.0, 1.0, 50);
  s.config.stepSize = 0.01;
  UV resolution = uv(5, 5);
  for (Family family : {Family::Slow, Family::Fast}) {
    CurveAttributes attributes("11111");
    Projection projection = Projection::Left;
    RarefactionFlow<2> flow(law, s.grid, s.boundary, s.scales, resolution, s.config, family, attributes, projection);
    flow.make();
    ASSERT_FALSE(flow.curves().empty());
    EXPECT_EQ(flow.rhCurve().size(), flow.curves().size());
    EXPECT_EQ(flow.speedLists().size(), flow.curves().size());
    EXPECT_TRUE(flow.arrows().empty());
    auto speeds = flow.speedLists().begin();
    for (auto const& curve : flow.curves()) {
      EXPECT_EQ(speeds->size(), curve.size());
      ++speeds;
      for (auto q = curve.begin(), p = std::next(q); p != curve.end(); ++q, ++p) {
        // On the coincidence locus u = v the eigenvectors are not defined.
        if (std::fabs((*q)[0] - (*q)[1]) < 1e-3) continue;
        V2 const d = *p - *q;
        // The slow family moves u where u < v and v where v < u.
        double const across = std::min(std::fabs(d[0]), std::fabs(d[1]));
        EXPECT_LE(across, 1e-6 * VecMat::norm(d) + 1e-12) << *q << " " << *p;
      }
    }
    // Forward curves raise the family's speed, backward curves lower it.
    bool forward = true;
    for (auto const& sp : flow.speedLists()) {
      if (sp.size() > 2) {
        if (forward) {
          EXPECT_GT(sp.back(), sp.front());
        } else {
          EXPECT_LT(sp.back(), sp.front());
        }
      }
      forward = !forward;
    }
    EXPECT_EQ(flow.computedFamily(), family);
  }
}

// Colour by the family of the last make when "Color" is on; solid lines
// when "Line" is on, square dots when it is off.
TEST(RarefactionFlow, DressFollowsFamilyAndAttributes) {
  ProfileLaw law;
  ProfileSetup s(law, 0.0, 1.0, 10);
  UV resolution = uv(2, 2);
  Family family = Family::Fast;
  CurveAttributes attributes;
  Projection projection = Projection::Left;
  RarefactionFlow<2> flow(law, s.grid, s.boundary, s.scales, resolution, s.config, family, attributes, projection);
  flow.make();
  plenar::Space const space("State", 2);
  for (std::string const flags : {"11111", "01110", "10101", "00000"}) {
    CurveAttributes const a(flags);
    bool const colored = a.test(0);
    plenar::Polyline line(space, 2);
    plenar::Color const before = line.color();
    flow.dress({}, a, line);
    if (colored) {
      EXPECT_TRUE(line.color() == familyToColor(Family::Fast)) << flags;
    } else {
      EXPECT_TRUE(line.color() == before) << flags;
    }
    ASSERT_FALSE(line.attributes().empty());
    EXPECT_EQ(line.attributes().back().line_style(),
              a.test(4) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots)
        << flags;
  }
  EXPECT_TRUE(familyToColor(Family::Slow) == plenar::Color::DODGERBLUE);
  EXPECT_TRUE(familyToColor(Family::Fast) == plenar::Color::RED);
  EXPECT_TRUE(familyToColor(Family::Transitional) == plenar::Color::LIME);
  EXPECT_TRUE(familyToColor(Family::Unrecognized) == plenar::Color::WHITE);
}

TEST(Isocline, ComponentsGiveTheirLinesAndFollowTheShock) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  ProfileODEJet<2> jet(law, ref, speed, s.viscosityType, s.adjugate);
  std::uint64_t component = 0;
  ParallelMode mode = ParallelMode::Serial;
  Isocline<2> isocline(jet, s.grid, component, mode);
  // Linear interpolation in cells of width h misplaces the zero of a
  // quadratic by O(h^2).
  double const h = 2.0 / 99;
  double const tol = h * h;
  auto check = [&](double a, double b) {
    isocline.make();
    std::set<int> seen;
    for (auto const& curve : isocline.curves())
      for (V2 const& U : curve) {
        double const x = U[component];
        bool const onA = std::fabs(x - a) < tol, onB = std::fabs(x - b) < tol;
        EXPECT_TRUE(onA || onB) << U << " component " << component;
        seen.insert(onA ? 0 : 1);
      }
    EXPECT_EQ(seen.size(), 2u);
  };
  check(0.0, 1.0);
  component = 1;
  check(0.2, 0.8);
  ref = v2(0.1, 0.3);
  speed = 0.6;
  check(0.3, 0.9);
  component = 0;
  check(0.1, 1.1);
  plenar::Space const space("State", 2);
  plenar::GeomObj const g = isocline.geomObj(space);
  EXPECT_FALSE(isocline.curves().empty());
  // No sign change: u- = u+ = 3 lies outside the box.
  ref = v2(3.0, 0.2);
  speed = 3.0;
  isocline.make();
  EXPECT_TRUE(isocline.curves().empty());
  // An index beyond the two components warns and draws nothing.
  ref = v2(0.0, 0.2);
  speed = 0.5;
  component = 2;
  std::string const err = captureStderr([&] { isocline.make(); });
  EXPECT_NE(err.find("WARNING: "), std::string::npos);
  EXPECT_TRUE(isocline.curves().empty());
}

// f = (x^3, y) with a reported df0/dx of 6x^2, twice the truth: the error
// 3x^2 has the level set x = +-x0 through a seed (x0, y0).
class WrongCubic : public Jet<2, 2> {
public:
  WrongCubic() : Jet<2, 2>(2) {}
  using Jet<2, 2>::evaluate;
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const override {
    y[0] = x[0] * x[0] * x[0];
    y[1] = x[1];
    if (order >= 1) Dy = m2(factor * 3 * x[0] * x[0], 0, 0, 1);
    if (order >= 2) {
      D2y[0] = m2(6 * x[0], 0, 0, 0);
      D2y[1] = m2(0, 0, 0, 0);
    }
  }
  double factor = 2.0;
};

TEST(JetErrorFlow, PlantedErrorGivesVerticalLinePairs) {
  Domain<2> box(v2(-1, -1), v2(1, 1), Shape::Rectangular);
  Boundary<2> boundary(box);
  Grid<2> grid(box, VecMat::makeVector(40ul, 40ul), VecMat::makeVector(0ul, 0ul));
  UV resolution = uv(5, 5);
  WrongCubic jet;
  FourthOrderCentralDifference rule;
  V2 h = v2(1e-3, 1e-3);
  unsigned order = 0;
  MatrixEntry entry = MatrixEntry::E11;
  TensorEntry tensor{};
  JetErrorMapping<2, 2> mapping(jet, rule, h, order, entry, tensor);
  ParallelMode mode = ParallelMode::Serial;
  JetErrorFlow<2, 2> flow(grid, resolution, boundary, mapping, mode);
  flow.make();
  // Seeds at x0 = -0.75 and -0.25 (the first column); each gives x = +-x0.
  ASSERT_EQ(flow.curves().size(), 4u);
  std::set<long> xs;
  for (auto const& curve : flow.curves()) {
    ASSERT_FALSE(curve.empty());
    double const x = curve.front()[0];
    for (V2 const& U : curve) EXPECT_NEAR(U[0], x, 1e-6) << U;
    xs.insert(std::lround(x * 4));
  }
  EXPECT_EQ(xs, (std::set<long>{-3, -1, 1, 3}));
  for (bool b : flow.crossedCells()) EXPECT_TRUE(b);
  EXPECT_TRUE(flow.arrows().empty());
}

TEST(ConsLawErrorFlow, ViscosityRaisesTheOrderByOne) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 20);
  UV resolution = uv(3, 3);
  FourthOrderCentralDifference rule;
  V2 h = v2(1e-3, 1e-3);
  unsigned order = 0;
  FieldMode fieldMode = FieldMode::Flux;
  MatrixEntry entry = MatrixEntry::E11;
  TensorEntry tensor{};
  ParallelMode mode = ParallelMode::Serial;
  ConsLawErrorFlow<2> flow(s.grid, resolution, s.boundary, law, rule, h, order, fieldMode, entry, tensor, mode);
  for (auto const& [m, expected] : {std::pair{FieldMode::Flux, 0u}, std::pair{FieldMode::Viscosity, 1u},
                                    std::pair{FieldMode::Accumulation, 0u}}) {
    fieldMode = m;
    flow.make();
    EXPECT_EQ(flow.effectiveOrder(), expected);
  }
}

}  // namespace

namespace {

// The convergence checks of the profile field: a fourth-order rule's error
// falls by 16 per halving of the step for the three-phase field, stays at
// rounding level for the quadratic test law, and does not fall for a jet
// whose reported derivative is wrong.
struct ConvergenceCase {
  unsigned order;
  MatrixEntry matrixEntry;
  TensorEntry tensorEntry;
};

std::vector<VecMat::FixedVector<double, 1>> convergence(Jet<2, 2> const& jet, ConvergenceCase const& c, V2 const& at,
                                                        double h0) {
  FourthOrderCentralDifference rule;
  V2 h = v2(h0, h0);
  JetTester<2, 2> tester(jet, rule, h, c.order, c.matrixEntry, c.tensorEntry);
  tester.testPoint() = at;
  tester.make();
  return tester.results();
}

TEST(ProfileJetConvergence, ErrorsFallAtTheRulesOrder) {
  TamsinConsLaw law;
  V2 const ref = v2(0.2, 0.3);
  V2 G0, F0, G1, F1;
  accumulationAndFlux(law, ref, G0, F0);
  accumulationAndFlux(law, v2(0.5, 0.3), G1, F1);
  double const speed = ShockExpression<2>::get(G0, G1, F0, F1);
  ViscosityMatrixType type = ViscosityMatrixType::Identity;
  AdjugateChoice adjugate = AdjugateChoice::UseInverse;
  ProfileODEJet<2> jet(law, ref, speed, type, adjugate);
  jet.init(false);
  for (ConvergenceCase const& c :
       {ConvergenceCase{0, MatrixEntry::E11, {}}, ConvergenceCase{0, MatrixEntry::E21, {}},
        ConvergenceCase{1, MatrixEntry::E11, static_cast<TensorEntry>(0)},
        ConvergenceCase{1, MatrixEntry::E11, static_cast<TensorEntry>(5)}}) {
    auto const r = convergence(jet, c, v2(0.35, 0.25), 0.02);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_GT(r[3][0], 10.0) << c.order << " " << r[0][0] << " " << r[1][0];
    EXPECT_LT(r[3][0], 22.0) << c.order;
    EXPECT_GT(r[4][0], 10.0) << c.order << " " << r[1][0] << " " << r[2][0];
    EXPECT_LT(r[4][0], 22.0) << c.order;
  }
  // The quadratic test law: differences are exact up to rounding.
  ProfileLaw quadratic;
  ProfileODEJet<2> exact(quadratic, ref, speed, type, adjugate);
  exact.init(false);
  for (ConvergenceCase const& c : {ConvergenceCase{0, MatrixEntry::E11, {}}, ConvergenceCase{0, MatrixEntry::E22, {}},
                                   ConvergenceCase{1, MatrixEntry::E11, static_cast<TensorEntry>(0)}}) {
    auto const r = convergence(exact, c, v2(0.35, 0.25), 0.02);
    for (std::size_t m = 0; m < 3; ++m) EXPECT_LT(r[m][0], 1e-10) << c.order;
  }
  // A wrong derivative: the error stays, the ratios are near 1.
  WrongCubic wrong;
  auto const r = convergence(wrong, ConvergenceCase{0, MatrixEntry::E11, {}}, v2(0.5, 0.25), 0.02);
  EXPECT_GT(r[2][0], 0.1);
  EXPECT_NEAR(r[3][0], 1.0, 0.01);
  EXPECT_NEAR(r[4][0], 1.0, 0.01);
}

}  // namespace

namespace {

// The rarefaction flow of the three-phase law over the saturation triangle:
// each step of a curve runs along the family's right eigenvector of DF
// (G = U), each recorded speed is the family's eigenvalue at its point, and
// no point leaves the triangle.
TEST(RarefactionFlow, ThreePhaseCurvesFollowTheEigenvectorsInsideTheTriangle) {
  TamsinConsLaw law;
  ProfileSetup s(law, 0.0, 1.0, 60, Shape::Triangular);
  s.config.stepSize = 0.005;
  UV resolution = uv(7, 7);
  auto eigenpairs = [&](V2 const& U) {
    V2 G, F;
    M2 DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    law.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
    std::vector<Eigenpair<2>> pairs;
    EigenProblem<2>().find_eigenpairs(DF, DG, pairs);
    std::sort(pairs.begin(), pairs.end(),
              [](Eigenpair<2> const& a, Eigenpair<2> const& b) { return a.eigenvalue.real < b.eigenvalue.real; });
    return pairs;
  };
  for (Family family : {Family::Slow, Family::Fast}) {
    std::size_t const index = family == Family::Slow ? 0 : 1;
    CurveAttributes attributes("11111");
    Projection projection = Projection::Left;
    RarefactionFlow<2> flow(law, s.grid, s.boundary, s.scales, resolution, s.config, family, attributes, projection);
    flow.make();
    ASSERT_GE(flow.curves().size(), 4u);
    std::size_t tested = 0;
    auto speeds = flow.speedLists().begin();
    for (auto const& curve : flow.curves()) {
      ASSERT_EQ(speeds->size(), curve.size());
      auto speed = speeds->begin();
      for (V2 const& U : curve) {
        EXPECT_GE(U[0], -1e-9) << U;
        EXPECT_GE(U[1], -1e-9) << U;
        EXPECT_LE(U[0] + U[1], 1.0 + 1e-9) << U;
        auto const pairs = eigenpairs(U);
        if (pairs[0].eigenvalue.imag == 0.0 && std::min({U[0], U[1], 1 - U[0] - U[1]}) > 0.02) {
          EXPECT_NEAR(*speed, pairs[index].eigenvalue.real, 1e-8 * (1 + std::fabs(*speed))) << U;
        }
        ++speed;
      }
      ++speeds;
      for (auto q = curve.begin(), p = std::next(q); p != curve.end(); ++q, ++p) {
        V2 const m = 0.5 * (*q + *p);
        V2 const d = *p - *q;
        double const len = VecMat::norm(d);
        // Away from the edges, where the last step is cut at the boundary,
        // and from the umbilic point near the centre, where the two
        // eigenvectors are not told apart.
        if (len < 1e-6 || std::min({m[0], m[1], 1 - m[0] - m[1]}) < 0.02) continue;
        auto const pairs = eigenpairs(m);
        double const l0 = pairs[0].eigenvalue.real, l1 = pairs[1].eigenvalue.real;
        if (pairs[0].eigenvalue.imag != 0.0 || l1 - l0 < 0.05 * (std::fabs(l0) + std::fabs(l1))) continue;
        V2 const r = pairs[index].rightReal;
        double const sine = std::fabs(d[0] * r[1] - d[1] * r[0]) / (len * VecMat::norm(r));
        EXPECT_LT(sine, 1e-3) << "family " << index << " step " << *q << " -> " << *p;
        ++tested;
      }
    }
    EXPECT_GT(tested, 100u);
  }
}

// The picture of a profile flow: one polyline per curve and a bare arrow
// head per recorded arrow, each head on the entry into a cell that no seed
// owns, pointing along the field on forward orbits and against it (with
// the head flag set) on backward ones; switched off, no heads.
TEST(ProfileFlow, PictureHasArrowHeadsOutsideTheSeedsCells) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  ProfileFlowSetup p(s);
  p.resolution = uv(12, 12);
  p.flow.make();
  std::set<std::pair<unsigned long, unsigned long>> seedCells;
  bool forward = true;
  for (auto const& curve : p.flow.curves()) {
    UV cell;
    if (forward && p.flow.cell_of(curve.front(), cell)) seedCells.insert({cell[0], cell[1]});
    forward = !forward;
  }
  ASSERT_GT(seedCells.size(), 1u);
  ProfileODEJet<2> field(law, p.ref, p.speed, s.viscosityType, s.adjugate);
  field.init(false);
  plenar::Space const space("State", 2);
  auto count = [&](std::size_t& polylines, std::size_t& heads) {
    polylines = heads = 0;
    plenar::GeomObj const g = p.flow.stateSpaceGeomObj(space);
    std::set<std::pair<unsigned long, unsigned long>> headCells;
    for (plenar::GeomObj const& o : dynamic_cast<plenar::ActualScene const&>(*g.actual()).list()) {
      if (dynamic_cast<plenar::ActualPolyline const*>(o.actual().get())) {
        ++polylines;
        continue;
      }
      auto const* arrow = dynamic_cast<plenar::ActualFlexibleArrow<2> const*>(o.actual().get());
      ASSERT_NE(arrow, nullptr);
      ++heads;
      EXPECT_EQ(arrow->form_, plenar::ArrowForm::ONLY_ARROW_HEAD);
      UV cell;
      ASSERT_TRUE(p.flow.cell_of(arrow->P_ - arrow->V_, cell)) << arrow->P_;
      EXPECT_EQ(seedCells.count({cell[0], cell[1]}), 0u) << arrow->P_;
      EXPECT_TRUE(headCells.insert({cell[0], cell[1]}).second) << "two heads for one cell " << arrow->P_;
      V2 f;
      field.evaluate(f, arrow->P_);
      double const along = f * arrow->V_;
      if (std::fabs(along) > 1e-9 * VecMat::norm(f) * VecMat::norm(arrow->V_)) {
        EXPECT_EQ(along > 0, !arrow->forward_) << arrow->P_;
      }
    }
  };
  std::size_t polylines = 0, heads = 0;
  count(polylines, heads);
  EXPECT_EQ(polylines, p.flow.curves().size());
  EXPECT_EQ(heads, p.flow.arrows().size());
  EXPECT_GT(heads, 3u);
  p.flow.arrowsOn = false;
  count(polylines, heads);
  EXPECT_EQ(polylines, p.flow.curves().size());
  EXPECT_EQ(heads, 0u);
}

// An exact field has an error flow with no curve: on a grid of dyadic nodes
// with a dyadic step the fourth-order differences of the test law's linear
// and quadratic fields are exact, every error is zero, no cell shows a sign
// change, and every cell becomes a seed of its own.
TEST(ConsLawErrorFlow, AnExactFieldHasNoErrorCurves) {
  ProfileLaw law(0.0, 0.0, Viscosity::Variable);
  ProfileSetup s(law, -1.0, 1.0, 33);
  UV resolution = uv(5, 5);
  FourthOrderCentralDifference rule;
  V2 h = v2(1.0 / 256, 1.0 / 256);
  unsigned order = 0;
  FieldMode fieldMode = FieldMode::Flux;
  MatrixEntry entry = MatrixEntry::E11;
  TensorEntry tensor = TensorEntry::E111;
  ParallelMode mode = ParallelMode::Serial;
  ConsLawErrorFlow<2> flow(s.grid, resolution, s.boundary, law, rule, h, order, fieldMode, entry, tensor, mode);
  for (FieldMode m : {FieldMode::Accumulation, FieldMode::Flux})
    for (unsigned o : {0u, 1u})
      for (int e = 0; e < 8; ++e) {
        fieldMode = m;
        order = o;
        entry = static_cast<MatrixEntry>(e % 4);
        tensor = static_cast<TensorEntry>(e);
        flow.make();
        EXPECT_TRUE(flow.flow().curves().empty()) << static_cast<int>(m) << " order " << o << " entry " << e;
        for (bool b : flow.flow().crossedCells()) EXPECT_TRUE(b);
      }
}

// The viscosity matrix seen as a Jacobian: its derivative tensor lands in
// the second-derivative slot as d B(i, j) / dU_k at D2y[i](j, k). For the
// test law's variable matrix the differences of B are exact, so every entry
// has a rounding-level error; for the three-phase law's general matrix the
// errors fall at the rule's order. A transposed tensor fails both.
TEST(ConsLawErrorFlow, ViscosityDerivativesMatchDifferencesOfTheMatrix) {
  ProfileLaw variable(0.0, 0.0, Viscosity::Variable);
  ProfileSetup s(variable, -1.0, 1.0, 9);
  UV resolution = uv(3, 3);
  FourthOrderCentralDifference rule;
  V2 h = v2(1.0 / 64, 1.0 / 64);
  unsigned order = 0;
  FieldMode fieldMode = FieldMode::Viscosity;
  MatrixEntry entry = MatrixEntry::E11;
  TensorEntry tensor = TensorEntry::E111;
  ParallelMode mode = ParallelMode::Serial;
  ConsLawErrorFlow<2> flow(s.grid, resolution, s.boundary, variable, rule, h, order, fieldMode, entry, tensor, mode);
  unsigned one = 1;
  JetErrorMapping<2, 2> error(flow, rule, h, one, entry, tensor);
  for (int e = 0; e < 8; ++e) {
    tensor = static_cast<TensorEntry>(e);
    error.zero_reference_error();
    for (unsigned long i = 0; i < 9; ++i)
      for (unsigned long j = 0; j < 9; ++j) {
        V2 const U = s.grid.local_coords(VecMat::makeVector(i, j));
        VecMat::FixedVector<double, 1> value;
        error.evaluate(value, U);
        EXPECT_LT(value[0], 1e-12) << "entry " << e << " at " << U;
      }
  }

  TamsinConsLaw law;
  law.viscosityMatrixType(ViscosityMatrixType::Variable);
  V2 h0 = v2(0.02, 0.02);
  ConsLawTester<2> tester(law, rule, h0, order, fieldMode, entry, tensor);
  tester.testPoint() = v2(0.35, 0.25);
  for (int e = 0; e < 8; ++e) {
    tensor = static_cast<TensorEntry>(e);
    tester.make();
    ASSERT_EQ(tester.testerOrder(), 1u);
    auto const& r = tester.results();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_GT(r[3][0], 14.0) << "entry " << e << ": " << r[0][0] << " " << r[1][0] << " " << r[2][0];
    EXPECT_LT(r[3][0], 18.0) << "entry " << e;
    EXPECT_GT(r[4][0], 14.0) << "entry " << e;
    EXPECT_LT(r[4][0], 18.0) << "entry " << e;
  }
}

}  // namespace
