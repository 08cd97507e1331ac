// The Hugoniot locus: contoured and in closed form, against the
// Rankine-Hugoniot condition and against each other; the saved forms; the
// stored copies; the shock search.
#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DifferenceQuotients.h"
#include "HugoniotFixtures.h"
#include "helia/ParallelLoop.h"
#include "ThreePhaseReference.h"
#include "results/JSONTable.h"
#include "loci/ClassifiedHugoniotService.h"
#include "loci/GVHugoniotMapping.h"
#include "loci/HugoniotImprovementJet.h"
#include "loci/HugoniotJet.h"
#include "loci/ShockSearch.h"
#include "loci/ShockSpeedTable.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Text.h"

using namespace hugoniot_test;

namespace {

// The gradient of the Hugoniot function against central differences (the
// analytic law's Jacobian is not symmetric, so index slips show).
TEST(HugoniotJet, GradientMatchesDifferenceQuotientsAndOrderTwoThrows) {
  TestLaw law(0.3, 0.7);
  V2 const U0 = vec(0.2, 0.4);
  HugoniotJet<2> jet(law, U0);
  V2 const U = vec(0.55, -0.3);
  VecMat::FixedVector<double, 1> y;
  Jet<2, 1>::Jacobian J;
  Jet<2, 1>::Hessians H;
  jet.evaluate(y, J, H, U, 1);
  EXPECT_TRUE(quotients::jacobianAgrees(jet, U));
  EXPECT_THROW(jet.evaluate(y, J, H, U, 2), std::logic_error);

  // The cached form gives the same value from a node vector.
  GVHugoniotMapping<2> mapping(law, U0);
  VecMat::FixedVector<double, 16> node{};
  V2 G, F;
  accumulationAndFlux(law, U, G, F);
  ConsLawGridValues<2>::fill_zeroth_order(node, U, G, F);
  VecMat::FixedVector<double, 1> yg;
  mapping.evaluate(yg, node);
  EXPECT_DOUBLE_EQ(yg[0], y[0]);

  // The improvement jet's Jacobian, with the speed in the fixed slot.
  HugoniotImprovementJet<2> imp(law, U0);
  imp.fixedIndex_ = 1;
  imp.fixedValue_ = -0.3;
  V2 const u = vec(0.55, 1.7);
  EXPECT_TRUE(quotients::jacobianAgrees(imp, u));
}

// Every point of the contoured locus satisfies the Rankine-Hugoniot
// condition to a tolerance of the grid (the Newton improvement makes most
// exact; a point it leaves where the contour put it is off by O(h^2)).
void expectOnLocus(LocusSetup& s, double tol) {
  ASSERT_FALSE(s.contour.cCurve_.empty());
  std::size_t n = 0;
  for (auto const& comp : s.contour.cCurve_)
    for (auto const& p : comp) {
      EXPECT_LT(rhResidual(s.law, s.refState, p.coords_), tol) << p.coords_;
      ++n;
    }
  EXPECT_GT(n, 50u);
}

TEST(ContourHugoniot, AnalyticLawPointsLieOnTheThreeLines) {
  AnalyticLaw law(0.0);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 129));
  s.refState = vec(0.2, 0.3);
  s.contour.make();
  double const p0 = 0.2, q0 = 0.5, h = 2.0 / 128;
  for (auto const& comp : s.contour.cCurve_)
    for (auto const& pt : comp) {
      double const p = pt.coords_[0], q = pt.coords_[0] + pt.coords_[1];
      double const d = std::min({std::abs(q - q0), std::abs(p - p0), std::abs(p + p0 - q - q0)});
      // Points on cell diagonals may keep their contour position: O(h^2).
      EXPECT_LT(d, h * h) << pt.coords_;
    }
  EXPECT_EQ(s.contour.actual_refState_, s.refState);
}

TEST(ContourHugoniot, RankineHugoniotResidualForBothLawsAndBothAlgorithms) {
  double const h = 2.0 / 128;
  for (ContourAlgorithm alg : {ContourAlgorithm::GridValues, ContourAlgorithm::JetValues}) {
    AnalyticLaw law(0.2);
    LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 129));
    s.algorithm = alg;
    s.refState = vec(0.3, 0.4);
    s.contour.make();
    expectOnLocus(s, 10 * h * h);
  }
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  LocusSetup t(tamsin, makeGrid(vec(0, 0), vec(1, 1), 129, Shape::Triangular));
  t.refState = vec(0.2, 0.3);
  t.contour.make();
  expectOnLocus(t, 10.0 / (128.0 * 128.0));
}

TEST(ContourHugoniot, GridValuesAndJetValuesGiveTheSameLocus) {
  AnalyticLaw law(0.2);
  LocusSetup a(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  LocusSetup b(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  a.refState = b.refState = vec(0.3, 0.4);
  b.algorithm = ContourAlgorithm::JetValues;
  a.contour.make();
  b.contour.make();
  std::size_t na = 0, nb = 0;
  for (auto const& c : a.contour.cCurve_) na += c.size();
  for (auto const& c : b.contour.cCurve_) nb += c.size();
  EXPECT_EQ(na, nb);
  for (auto const& c : a.contour.cCurve_)
    for (auto const& p : c) EXPECT_LT(distanceToPolylines(p.coords_, b.contour.cCurve_), 1e-12);
}

TEST(ContourHugoniot, NoSignChangeGivesNoPolylinesAndAnEmptyPicture) {
  AnalyticLaw law(0.0);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  s.refState = vec(5.0, 5.0);  // far outside: no line of its locus crosses the grid
  s.contour.make();
  EXPECT_TRUE(s.contour.cCurve_.empty());
  plenar::Space space("Test state space", 2);
  plenar::GeomObj g = s.contour.geomObj(space);
  EXPECT_TRUE(sceneObjects(g).empty());
}

TEST(ContourHugoniot, FixedCoordinateIsTheAxisOfTheNearestGridLine) {
  AnalyticLaw law(0.0);
  LocusSetup s(law, makeGrid(vec(0, 0), vec(1, 1), 11));
  double d = 0;
  EXPECT_EQ(s.contour.findFixedCoordinate(vec(0.3, 0.55), d), 0u);  // on x = 0.3
  EXPECT_EQ(s.contour.findFixedCoordinate(vec(0.33, 0.6), d), 1u);  // on y = 0.6
  EXPECT_EQ(s.contour.findFixedCoordinate(vec(0.35, 0.45), d), 0u);  // a tie keeps axis 0
}

// The axis is found from the grid's spacing; it must be the one a scan of
// every grid line finds (the first pair of lines that brackets the
// coordinate, or the last line when none does), for points on lines, between
// them, at the ends and outside the grid.
TEST(ContourHugoniot, FixedCoordinateFromTheSpacingEqualsTheScanOfEveryLine) {
  auto scan = [](Grid<2> const& grid, V2 const& P, double& distance) {
    double dist[2];
    for (std::size_t i = 0; i < 2; ++i) {
      std::size_t const n = grid.n_points_[i];
      auto coord = [&](std::size_t k) {
        auto g = grid.offsets_;
        g[i] += k;
        return grid.global_coords(g)[i];
      };
      double prev = coord(0) - P[i];
      double d = std::abs(prev);
      bool found = false;
      for (std::size_t k = 1; k < n && !found; ++k) {
        double const cur = coord(k) - P[i];
        if (prev * cur <= 0) {
          d = std::min(std::abs(prev), std::abs(cur));
          found = true;
        }
        prev = cur;
      }
      dist[i] = found ? d : std::abs(prev);
    }
    std::size_t const axis = dist[1] < dist[0] ? 1 : 0;
    distance = dist[axis];
    return axis;
  };
  AnalyticLaw law;
  for (auto const& grid : {makeGrid(vec(0, 0), vec(1, 1), 11), makeGrid(vec(-1, -0.3), vec(0.7, 2.9), 127),
                           makeGrid(vec(0, 0), vec(1, 1), 2)}) {
    LocusSetup s(law, grid);
    std::vector<V2> points{grid.lower_, grid.upper_, vec(grid.lower_[0] - 0.5, grid.upper_[1] + 0.5),
                           vec(grid.upper_[0] + 1e-3, grid.lower_[1] - 1e-3)};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-0.05, 1.05);
    auto at = [&](double a, double b) {
      return vec(grid.lower_[0] + a * (grid.upper_[0] - grid.lower_[0]),
                 grid.lower_[1] + b * (grid.upper_[1] - grid.lower_[1]));
    };
    for (int k = 0; k < 400; ++k) points.push_back(at(u(random), u(random)));
    for (unsigned long k = 0; k < grid.n_points_[0]; ++k)  // exactly on lines
      points.push_back(vec(grid.local_coords(VecMat::makeVector(k, 0ul))[0], at(0, u(random))[1]));
    for (V2 const& P : points) {
      double want = -1, got = -2;
      std::size_t const a = scan(s.grid, P, want);
      EXPECT_EQ(s.contour.findFixedCoordinate(P, got), a) << P;
      EXPECT_EQ(got, want) << P;
    }
  }
}

// The text a stored locus keeps is written without the JSON tree; it must be
// the tree's compact dump, byte for byte: for loci of the three-phase law and
// for points whose numbers and texts take the dump's special forms.
TEST(HugoniotResult, CompactTextEqualsTheDumpOfTheTree) {
  TamsinConsLaw law;
  plainThreePhase(law);
  LocusSetup s(law, makeGrid(vec(0, 0), vec(1, 1), 127, Shape::Triangular));
  auto dump = [&] {
    nlohmann::json j;
    to_json(j, s.hugoniot);
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  for (V2 const U0 : {vec(0.2, 0.3), vec(0.05, 0.9), vec(0.6, 0.1), vec(0.33, 0.33)}) {
    s.refState = U0;
    s.hugoniot.make();
    ASSERT_FALSE(s.hugoniot.classification().changePointList().empty());
    EXPECT_EQ(compactJSONText(s.hugoniot).str(), dump()) << U0;
  }
  auto& lines = s.hugoniot.plCurve();
  ASSERT_FALSE(lines.empty());
  auto& line = *std::max_element(lines.begin(), lines.end(),
                                 [](auto const& a, auto const& b) { return a.size() < b.size(); });
  ASSERT_GE(line.size(), 7u);
  auto p = line.begin();
  double const odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.0,
                        0.0, 1e-300, -1.5e300, 1.0};
  for (double x : odd) (p++)->shockSpeed_ = x;
  line.front().signs_ = "a\"b\\c\n";
  line.back().signs_ = "\xff\xfe";
  line.back().coords_ = vec(-2.5e-12, 123456789.0);
  s.hugoniot.refStateLabel_ = "U\t-";
  EXPECT_EQ(compactJSONText(s.hugoniot).str(), dump());
  lines.emplace_back();  // an empty line
  EXPECT_EQ(compactJSONText(s.hugoniot).str(), dump());
  // Numbers of the longest text at every point of a line: the text fills the
  // room counted for the numbers to the last char.
  for (auto& q : line) {
    q.coords_ = vec(-1.7976931348623157e308, -4.9406564584124654e-324);
    q.shockSpeed_ = -2.2250738585072014e-308;
  }
  EXPECT_EQ(compactJSONText(s.hugoniot).str(), dump());
}

// Loci from one thread and from many are the same, byte for byte in their
// JSON: the cells of a parallel scan are taken in row order.
TEST(HugoniotResult, SameJSONOnOneThreadAndOnMany) {
  TamsinConsLaw law;
  plainThreePhase(law);
  int const many = static_cast<int>(std::max(4u, ParallelLoop::processors()));
  ParallelLoop::IgnoreLoad const idle;  // teams even on a loaded machine
  // 600^2 is large enough that every loop of the locus runs on a team.
  for (unsigned long n : {127ul, 600ul}) {
    LocusSetup s(law, makeGrid(vec(0, 0), vec(1, 1), n, Shape::Triangular));
    for (V2 const U0 : {vec(0.2, 0.3), vec(0.05, 0.9), vec(0.6, 0.1)}) {
      s.refState = U0;
      std::string text[2];
      for (int k = 0; k < 2; ++k) {
        ParallelLoop::ThreadCount const threads(k == 0 ? 1 : many);
        s.hugoniot.make();
        nlohmann::json j;
        to_json(j, s.hugoniot);
        text[k] = j.dump();
      }
      EXPECT_GT(text[0].size(), 1000u);
      EXPECT_TRUE(text[0] == text[1]) << "n = " << n << ", U0 = " << U0;
    }
  }
}

// A make takes the list nodes of the previous locus for its points. After a
// locus of more points and after one of fewer (nodes left over, nodes run
// out), the new locus is the one a fresh object makes, byte for byte.
TEST(HugoniotResult, ARemadeLocusIsTheOneAFreshObjectMakes) {
  TamsinConsLaw law;
  plainThreePhase(law);
  Grid<2> const grid = makeGrid(vec(0, 0), vec(1, 1), 127, Shape::Triangular);
  auto points = [](Hugoniot<2> const& h) {
    std::size_t n = 0;
    for (auto const& line : h.plCurve()) n += line.size();
    return n;
  };
  LocusSetup s(law, grid);
  std::size_t previous = 0;
  bool after[2] = {false, false};  // after a locus of more points, of fewer
  for (V2 const U0 : {vec(0.05, 0.9), vec(0.2, 0.3), vec(0.6, 0.1), vec(0.33, 0.33), vec(0.05, 0.9)}) {
    s.refState = U0;
    s.hugoniot.make();
    LocusSetup fresh(law, grid);
    fresh.refState = U0;
    fresh.hugoniot.make();
    EXPECT_EQ(compactJSONText(s.hugoniot).str(), compactJSONText(fresh.hugoniot).str()) << U0;
    std::size_t const n = points(s.hugoniot);
    if (previous > 0) after[previous > n ? 0 : 1] |= previous != n;
    previous = n;
  }
  EXPECT_TRUE(after[0] && after[1]);
}

// The closed form and the contour of the same state agree within about one
// grid cell: every contour point lies near the closed-form polylines and
// every closed-form point inside the domain (away from the excluded block
// around U0) lies near the contour.
void expectAgreement(ConsLaw<2> const& law, Grid<2> const& grid, V2 const& U0, double cells) {
  LocusSetup s(law, grid);
  s.refState = U0;
  s.contour.make();
  StandaloneUnclassifiedHugoniot<2> star;
  star.ownRefState() = U0;
  star.make();
  StarShapedHugoniotImpl impl(law, s.scales, grid, star.ownRefState(), star.cCurve_);
  impl.make();
  ASSERT_FALSE(star.cCurve_.empty());
  double const h = s.scales.cellSize_[0];
  for (auto const& comp : s.contour.cCurve_)
    for (auto const& p : comp) EXPECT_LT(distanceToPolylines(p.coords_, star.cCurve_), cells * h) << p.coords_;
  for (auto const& comp : star.cCurve_)
    for (auto const& p : comp) {
      V2 const x = p.coords_;
      if (!grid.inside(x) || norm(x - U0) < 3 * h) continue;
      // Closed form points satisfy the relation themselves.
      EXPECT_LT(rhResidual(law, U0, x), 1e-10) << x;
      EXPECT_LT(distanceToPolylines(x, s.contour.cCurve_), cells * h) << x;
    }
}

TEST(StarShapedHugoniot, AgreesWithTheContourForBothLaws) {
  AnalyticLaw law(0.2);
  expectAgreement(law, makeGrid(vec(-1, -1), vec(1, 1), 129), vec(0.3, 0.4), 1.0);
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  Grid<2> const tri = makeGrid(vec(0, 0), vec(1, 1), 129, Shape::Triangular);
  for (V2 const U0 : {vec(0.2, 0.3), vec(0.6, 0.1), vec(0.1, 0.7)}) expectAgreement(tamsin, tri, U0, 1.0);
}

// The three-phase law's viscosities differ by 1e-5 of their size, so its
// locus nearly holds the straight lines of the equal-viscosity law (the
// medians of the triangle): N and D have roots 2e-5 to 6e-4 apart, and the
// arc between them swings through U0 along the near-line within that angle.
// Every state of the locus found outside the program (the branches leaving
// U0 along its eigenvectors) lies within a tenth of a cell of the closed
// form's polylines (the arcs reach the domain's boundary), and every point
// of those satisfies the jump condition to rounding. With equal viscosities the lines are exact, and straight.
TEST(StarShapedHugoniot, FollowsTheLocusAlongANearlyStraightLineThroughTheReferenceState) {
  TamsinConsLaw law;
  plainThreePhase(law);
  reference::Params params;
  params.muw = law.muw(), params.muo = law.muo(), params.mug = law.mug();
  reference::ThreePhase const ref(params);
  Grid<2> const tri = makeGrid(vec(0, 0), vec(1, 1), 128, Shape::Triangular);
  Scales<2> scales(tri);
  double const h = scales.cellSize_[0];
  std::vector<double> const strengths = {0.003, 0.005, 0.01, 0.02, 0.03, 0.05, 0.08, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5};
  std::size_t checked = 0;
  for (V2 U0 : {vec(0.32, 0.32), vec(0.2, 0.6), vec(0.6, 0.2), vec(0.34, 0.33), vec(0.336, 0.336), vec(0.1, 0.1),
                vec(0.2, 0.3)}) {
    std::list<std::list<ConsPoint<2>>> out;
    StarShapedHugoniotImpl impl(law, scales, tri, U0, out);
    impl.make();
    EXPECT_TRUE(impl.lineAngles().empty()) << U0;
    reference::Vec const R0{U0[0], U0[1]};
    double worst = 0;
    for (auto const& comp : out)
      for (auto const& p : comp)
        if (norm(p.coords_ - U0) > 1e-6) worst = std::max(worst, reference::jumpSine(ref, R0, {p.coords_[0], p.coords_[1]}));
    // Rounding: near the close roots N and D are a few 1e-5 of their size,
    // so r = N / D carries 1e-16 of the coefficients over that, 1e-11.
    EXPECT_LT(worst, 1e-10) << U0;
    for (int family : {0, 1})
      for (double sign : {1.0, -1.0})
        for (reference::Vec const& U : reference::hugoniotBranch(ref, R0, family, sign, strengths)) {
          ++checked;
          // The locus's points are exact, at most a cell and a half apart: a
          // chord's sagitta, curvature times (1.5 h)^2 / 8, is far below a
          // tenth of a cell where the curvature is of order one.
          EXPECT_LT(distanceToPolylines(vec(U[0], U[1]), out), 0.1 * h)
              << U0 << " to " << U[0] << " " << U[1] << ", strength " << reference::norm(U - R0);
        }
  }
  EXPECT_GT(checked, 250u);
  law.muw() = law.muo() = law.mug() = 1.0 / 3.0;
  for (V2 U0 : {vec(0.32, 0.32), vec(0.2, 0.6), vec(0.6, 0.2)}) {
    std::list<std::list<ConsPoint<2>>> out;
    StarShapedHugoniotImpl impl(law, scales, tri, U0, out);
    impl.make();
    EXPECT_EQ(impl.lineAngles().size(), 1u) << U0;
    for (auto const& comp : out)
      for (auto const& p : comp) EXPECT_LT(rhResidual(law, U0, p.coords_), 1e-8) << U0 << " " << p.coords_;
  }
}

// N = (t - 1)(t + 1) c^2 and D = N t c: straight lines at -pi/4 and pi/4
// through U0, and r = 1 / sin t, the line v = v0 + 1, with an asymptote at 0.
class TwoLinesLaw : public AnalyticLaw {
public:
  void hugoniotCoefficients(DVec const&, double& a, double& b, double& c, double& d, double& e, double& f,
                            double& g) const override {
    a = 1, b = 0, c = -1, d = 1, e = 0, f = -1, g = 0;
  }
};

TEST(StarShapedHugoniot, TwoLineAnglesGiveTwoStraightPolylinesThroughTheReferenceState) {
  TwoLinesLaw law;
  Grid<2> const grid = makeGrid(vec(-2, -2), vec(2, 2), 65);
  Scales<2> scales(grid);
  V2 U0 = vec(0.0, 0.0);
  std::list<std::list<ConsPoint<2>>> out;
  StarShapedHugoniotImpl impl(law, scales, grid, U0, out);
  impl.make();
  ASSERT_EQ(impl.lineAngles().size(), 2u);
  ASSERT_EQ(impl.lineSegments().size(), 2u);
  ASSERT_GE(out.size(), 3u);
  auto it = out.end();
  for (int k = 0; k < 2; ++k) {
    --it;
    EXPECT_EQ(it->size(), scales.max_n_points_);
    for (auto const& p : *it) EXPECT_NEAR(std::abs(p.coords_[0]), std::abs(p.coords_[1]), 1e-12) << p.coords_;
    EXPECT_LT(distanceToPolylines(U0, std::list<std::list<ConsPoint<2>>>{*it}), 1e-12);
  }
  std::size_t n = 0;
  for (auto c = out.begin(); c != it; ++c)
    for (auto const& p : *c) {
      EXPECT_NEAR(p.coords_[1], 1.0, 1e-9);
      ++n;
    }
  EXPECT_GT(n, 10u);
}

// With c = 0 the analytic law's locus holds the line u = u0 along the
// direction pi/2, a root that both polynomial forms lose (D has the factors
// sin and cos): the closed form gives the other two lines, exactly.
TEST(StarShapedHugoniot, LinesOfTheAnalyticLawSatisfyTheRelation) {
  AnalyticLaw law(0.0);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 65);
  Scales<2> scales(grid);
  V2 U0 = vec(0.2, 0.3);
  std::list<std::list<ConsPoint<2>>> out;
  StarShapedHugoniotImpl impl(law, scales, grid, U0, out);
  captureStderr([&] { impl.make(); });
  ASSERT_EQ(impl.lineAngles().size(), 1u);
  EXPECT_NEAR(impl.lineAngles()[0], -std::numbers::pi / 4, 1e-9);
  EXPECT_EQ(out.back().size(), scales.max_n_points_);
  for (auto const& comp : out)
    for (auto const& p : comp) EXPECT_LT(rhResidual(law, U0, p.coords_), 1e-12) << p.coords_;
}

TEST(StarShapedHugoniot, OutsideTheDomainNothingAndAStalledAngleEndsWithAWarning) {
  AnalyticLaw law(0.2);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 65);
  Scales<2> scales(grid);
  V2 U0 = vec(3.0, 0.0);
  std::list<std::list<ConsPoint<2>>> out;
  StarShapedHugoniotImpl impl(law, scales, grid, U0, out);
  impl.make();
  EXPECT_TRUE(out.empty());
  // A step too small to change the angle would never end the arc.
  U0 = vec(0.3, 0.4);
  scales.cellSize_[0] = 1e-300;
  std::string const err = captureStderr([&] { impl.make(); });
  EXPECT_NE(err.find("WARNING: StarShapedHugoniotImpl::make(): the angle stops advancing"), std::string::npos);
  EXPECT_FALSE(out.empty());
}

// Reference states on every corner and edge of several work areas (and a
// hair inside each corner): the closed-form locus keeps to the domain, and
// its points are bounded by the grid. A cubic curve meets a line at most
// three times, so (Cauchy-Crofton) its length inside a convex domain is at
// most 3/2 of the perimeter P; the arcs advance about one cell h of length or
// h radians per point, so they hold at most (pi + 3/2 P) / h points, to which
// the straight lines add their fixed point count. Twice that bounds the
// rounding of the steps. The points satisfy the Rankine-Hugoniot relation
// (for the three-phase law with both states inside its saturation triangle,
// where the closed form holds, and where no straight line was divided out: roots of N and D
// that agree within 1e-4 count as a line, and the arcs then carry a
// residual of that order times the flux's size).
TEST(StarShapedHugoniot, ReferenceStatesOnCornersAndEdgesKeepTheLocusInItsDomain) {
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  AnalyticLaw analytic(0.2);
  struct Area {
    ConsLaw<2> const& law;
    V2 lo, hi;
    Shape shape;
  } const areas[] = {
      {tamsin, vec(0.2, 0.3), vec(0.8, 0.9), Shape::Rectangular},
      {tamsin, vec(0.05, 0.1), vec(0.45, 0.35), Shape::Rectangular},
      {tamsin, vec(0.0, 0.0), vec(1.0, 1.0), Shape::Triangular},
      {tamsin, vec(0.1, 0.2), vec(0.6, 0.7), Shape::Triangular},
      {analytic, vec(-1.0, -0.5), vec(1.0, 1.5), Shape::Rectangular},
  };
  for (unsigned long n : {65ul, 129ul, 257ul})
    for (auto const& a : areas) {
      Grid<2> const grid = makeGrid(a.lo, a.hi, n, a.shape);
      Scales<2> const scales(grid);
      double const w = a.hi[0] - a.lo[0], ht = a.hi[1] - a.lo[1];
      bool const tri = a.shape == Shape::Triangular;
      double const perimeter = tri ? w + ht + std::hypot(w, ht) : 2 * (w + ht);
      double const h = scales.cellSize_[0];
      std::vector<V2> states;
      std::vector<V2> corners{a.lo, vec(a.hi[0], a.lo[1]), vec(a.lo[0], a.hi[1])};
      if (!tri) corners.push_back(a.hi);
      V2 const centre = tri ? (1.0 / 3.0) * (a.lo + vec(a.hi[0], a.lo[1]) + vec(a.lo[0], a.hi[1])) : 0.5 * (a.lo + a.hi);
      for (std::size_t i = 0; i < corners.size(); ++i) {
        states.push_back(corners[i]);
        states.push_back(corners[i] + 1e-12 * (centre - corners[i]));
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
          V2 const mid = 0.5 * (corners[i] + corners[j]);
          // The midpoints of the edges (the rectangle's diagonals are no edges).
          if (tri || std::abs(corners[i][0] - corners[j][0]) < 1e-15 || std::abs(corners[i][1] - corners[j][1]) < 1e-15)
            states.push_back(mid);
        }
      }
      for (V2 U0 : states) {
        if (!grid.inside(U0)) continue;
        std::list<std::list<ConsPoint<2>>> out;
        StarShapedHugoniotImpl impl(a.law, scales, grid, U0, out);
        std::string const err = captureStderr([&] { impl.make(); });
        EXPECT_EQ(err.find("more steps"), std::string::npos) << err;
        std::size_t points = 0;
        for (auto const& comp : out)
          for (auto const& p : comp) {
            ++points;
            V2 const x = p.coords_;
            double const slack = 1e-6;
            bool inside = x[0] - a.lo[0] > -slack * w && x[1] - a.lo[1] > -slack * ht;
            inside = inside && (tri ? -ht * (x[0] - a.hi[0]) - w * (x[1] - a.lo[1]) > -slack * w * ht
                                    : a.hi[0] - x[0] > -slack * w && a.hi[1] - x[1] > -slack * ht);
            ASSERT_TRUE(inside) << x << " for " << U0 << ", n = " << n;
            auto physical = [](V2 const& U) { return U[0] >= 0 && U[1] >= 0 && U[0] + U[1] <= 1; };
            bool const saturations = &a.law != &tamsin || (physical(x) && physical(U0));
            if (saturations && impl.lineAngles().empty() && norm(x - U0) > 3 * h) {
              EXPECT_LT(rhResidual(a.law, U0, x), 1e-9) << x << " for " << U0;
            }
          }
        double const bound = 2 * (std::numbers::pi + 1.5 * perimeter) / h +
                             double(impl.lineSegments().size() * scales.max_n_points_) + impl.boundaryAngles().size();
        EXPECT_LE(double(points), bound) << U0 << ", n = " << n;
      }
    }
}

TEST(StarShapedHugoniot, CubicSolverRoots) {
  struct Case {
    double a, b, c, d;
    std::vector<double> roots;
  };
  Case const cases[] = {
      {1, -6, 11, -6, {1, 2, 3}},  // three real roots
      {1, 0, 0, -8, {2}},          // one real root, Cardano (the terms would cancel)
      {1, 0, 0, 8, {-2}},          // the same with the other sign
      {2, -3, 2, -3, {1.5}},       // t^2 + 1 times 2t - 3
      {0, 1, -2, 1, {1}},          // quadratic with a double root
      {0, 1, 0, 1, {}},            // no real root
      {0, 2, -3, 1, {0.5, 1}},     // quadratic
      {0, 0, 2, -1, {0.5}},        // linear
  };
  for (auto const& c : cases) {
    double r[3];
    int const n = cubicEquationSolver(c.a, c.b, c.c, c.d, r);
    ASSERT_EQ(n, int(c.roots.size())) << c.a << ' ' << c.b << ' ' << c.c << ' ' << c.d;
    std::vector<double> got(r, r + n);
    std::sort(got.begin(), got.end());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], c.roots[i], 1e-7);
  }
  double r[3];
  // A triple root: one root, or (rounding of the discriminant) three equal ones.
  int const n = cubicEquationSolver(1, -3, 3, -1, r);
  EXPECT_TRUE(n == 1 || n == 3);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(r[i], 1.0, 1e-4);
  std::string const err = captureStderr([&] { EXPECT_EQ(cubicEquationSolver(0, 0, 0, 0, r), 0); });
  EXPECT_NE(err.find("WARNING: cubicEquationSolver(): all coefficients are less than"), std::string::npos);
}

TEST(UnclassifiedHugoniot, TextReadsBackAndKeyAndJSON) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  s.refState = vec(0.25, 0.5);
  s.contour.make();
  std::ostringstream os;
  s.contour.insert(os);
  std::string const text = os.str();
  EXPECT_EQ(text.rfind("Unclassified Hugoniot\n# refState: 0.25 0.5\n# n_comps: ", 0), 0u);
  V2 other = vec(0.9, 0.9);
  UnclassifiedHugoniot<2> back(other);
  std::istringstream is(text);
  back.extract(is);
  ASSERT_TRUE(is);
  EXPECT_EQ(back.actual_refState_, s.refState);
  EXPECT_EQ(other, vec(0.9, 0.9));
  ASSERT_EQ(back.cCurve_.size(), s.contour.cCurve_.size());
  for (auto a = back.cCurve_.begin(), b = s.contour.cCurve_.begin(); a != back.cCurve_.end(); ++a, ++b) {
    ASSERT_EQ(a->size(), b->size());
    for (auto p = a->begin(), q = b->begin(); p != a->end(); ++p, ++q)
      EXPECT_LT(norm(p->coords_ - q->coords_), 1e-5);
  }
  auto const before = Table<GeomRepresentable>::tableList().size();
  s.contour.store(true);
  ASSERT_EQ(Table<GeomRepresentable>::tableList().size(), before + 1);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().back().first, "Unclassified Hugoniot at point: 0.25 0.5");
  auto stored = std::dynamic_pointer_cast<UnclassifiedHugoniot<2>>(Table<GeomRepresentable>::tableList().back().second);
  ASSERT_TRUE(stored);
  s.refState = vec(0.1, 0.1);
  EXPECT_EQ(stored->refState(), vec(0.25, 0.5));  // its own state, not the setting's
  nlohmann::json const j = JSONTable::table().back().second;
  EXPECT_TRUE(j.contains("actual_refState_") && j.contains("cCurve_"));
  EXPECT_EQ(j.size(), 2u);
  UnclassifiedHugoniot<2> fromJ(other);
  from_json(j, fromJ);
  EXPECT_EQ(fromJ.cCurve_.size(), s.contour.cCurve_.size());
  EXPECT_THROW(from_json(nlohmann::json{{"cCurve_", nlohmann::json::array()}}, fromJ), nlohmann::json::exception);
}

// The saved forms of the classified locus.
TEST(HugoniotResult, InternalTextMatlabDataAndJSON) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  s.refState = vec(0.3, 0.4);
  s.hugoniot.make();
  ASSERT_FALSE(s.hugoniot.plCurve().empty());
  std::ostringstream os;
  s.hugoniot.insert(os);
  std::string const text = os.str();
  EXPECT_EQ(text.rfind("Hugoniot\nUnclassified Hugoniot\n# refState: 0.3 0.4\n", 0), 0u);
  EXPECT_NE(text.find("\nHugoniot Classification\nClassification\n# n_comps: "), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 20), "# refStateLabel: U-\n");

  // Reading back into another locus.
  V2 other = vec(0.0, 0.0);
  UnclassifiedHugoniot<2> plain(other);
  Hugoniot<2> back(plain, s.sense, law, s.scales, s.grid, s.attributes, s.projection, s.interval);
  back.refStateLabel_ = "xx";
  std::istringstream is(text);
  back.extract(is);
  EXPECT_TRUE(is);
  EXPECT_EQ(back.refStateLabel_, "U-");
  EXPECT_EQ(plain.cCurve_.size(), s.contour.cCurve_.size());
  EXPECT_EQ(back.plCurve().size(), s.hugoniot.plCurve().size());

  // Octave/Matlab data.
  Makeable::outputStyle() = OutputStyle::MatlabData;
  std::ostringstream ms;
  s.hugoniot.insert(ms);
  Makeable::outputStyle() = OutputStyle::Internal;
  std::istringstream lines(ms.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "%% HugoniotCurve InputPoint: 0.3 0.4");
  std::getline(lines, line);
  EXPECT_EQ(line, "%% Resolution: 65 65, Direction: Forward");
  std::getline(lines, line);
  EXPECT_EQ(line, "%% xcoord1 ycoord1 xcoord2 ycoord2 firstPointShockSpeed secondPointShockSpeed leftEigenValue0 "
                  "leftEigenValue1 rightEigenValue0 rightEigenValue1");
  std::getline(lines, line);
  std::istringstream offsets(line);
  std::size_t expected = 0, value = 0, segments = 0;
  offsets >> value;
  EXPECT_EQ(value, 0u);
  for (auto const& l : s.hugoniot.plCurve()) {
    expected += l.size() - 1;
    offsets >> value;
    EXPECT_EQ(value, expected);
  }
  while (std::getline(lines, line)) {
    std::istringstream numbers(line);
    double x;
    int count = 0;
    while (numbers >> x) ++count;
    EXPECT_EQ(count, 10) << line;
    ++segments;
  }
  EXPECT_EQ(segments, expected);

  // Matlab program: nothing written, a warning.
  Makeable::outputStyle() = OutputStyle::MatlabProgram;
  std::ostringstream ps;
  std::string const err = captureStderr([&] { s.hugoniot.insert(ps); });
  Makeable::outputStyle() = OutputStyle::Internal;
  EXPECT_EQ(ps.str(), "");
  EXPECT_EQ(err, "WARNING: Saving objects of type Hugoniot is not implemented\n");

  // JSON keys, and the round trip.
  nlohmann::json j;
  to_json(j, s.hugoniot);
  std::vector<std::string> keys;
  for (auto const& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"classification_", "refStateLabel_", "refState_", "sense_"}));
  EXPECT_EQ(j["sense_"], "Forward");
  auto const& c = j["classification_"];
  EXPECT_TRUE(c.contains("actual_refState_") && c.contains("classif_") && c.size() == 2);
  EXPECT_TRUE(c["classif_"].contains("changePointList_") && c["classif_"].contains("plCurve_"));
  auto const& p = c["classif_"]["changePointList_"][0];
  EXPECT_TRUE(p.contains("coords") && p.contains("shockSpeed") && p.contains("viscSignsType") && p.contains("signs"));
  EXPECT_EQ(p["viscSignsType"], "Slow_RefState_0+0+");
  from_json(j, back);
  EXPECT_EQ(back.refState_, s.refState);
  EXPECT_EQ(back.classification().changePointList().size(), s.hugoniot.classification().changePointList().size());
}

// A stored copy keeps its own locus and reference state: a later make of
// the live result at another state changes neither its text, nor its
// Matlab input line, nor its markers.
TEST(HugoniotResult, StoredCopyOwnsItsLocusAndReferenceState) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  s.refState = vec(0.3, 0.4);
  s.hugoniot.make();
  std::ostringstream liveText;
  s.hugoniot.insert(liveText);
  s.hugoniot.store(true);
  auto const& entry = Table<GeomRepresentable>::tableList().back();
  EXPECT_EQ(entry.first, "Hugoniot at point: 0.3 0.4");
  auto copy = std::dynamic_pointer_cast<Hugoniot<2>>(entry.second);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->ownsUnclassified());
  // The JSON table keeps the compact text of the copy's JSON.
  auto const& json = JSONTable::lastIter()->second;
  EXPECT_EQ(JSONTable::lastIter()->first, "Hugoniot at point: 0.3 0.4");
  EXPECT_TRUE(json.isText());
  nlohmann::json copyJSON;
  to_json(copyJSON, *copy);
  EXPECT_EQ(json.dump(), copyJSON.dump());

  s.refState = vec(-0.5, 0.6);
  s.hugoniot.make();
  EXPECT_EQ(copy->refState(), vec(0.3, 0.4));
  std::ostringstream copyText;
  copy->insert(copyText);
  EXPECT_EQ(copyText.str(), liveText.str());
  Makeable::outputStyle() = OutputStyle::MatlabData;
  std::ostringstream ms;
  copy->insert(ms);
  Makeable::outputStyle() = OutputStyle::Internal;
  EXPECT_EQ(ms.str().rfind("%% HugoniotCurve InputPoint: 0.3 0.4\n", 0), 0u);
  for (auto const& p : copy->refStateMarkers().points()) EXPECT_EQ(p.coords_, vec(0.3, 0.4));
  for (auto const& p : copy->liftedChangePointMarkers().points()) EXPECT_EQ(p.coords_, vec(0.3, 0.4));
  // The copy's table refers to its own lines and change points.
  auto const& cl = copy->classification();
  for (auto const& line : cl.plCurve()) {
    auto const& f = cl.table().frontChangePoint(line);
    bool inOwn = &f == &line.front();
    for (auto const& cp : cl.changePointList()) inOwn = inOwn || &cp == &f;
    EXPECT_TRUE(inOwn);
  }
  // A second classification of the copy follows the copy's own state.
  copy->classification().makeClassification(copy->unclassifiedHugoniot().cCurve_);
  EXPECT_EQ(copy->classification().actual_refState_, vec(0.3, 0.4));
}

// Where the JSON table is read only later (a batch run), a stored locus
// leaves its text to be written when first read: the entry is appended at
// the store all the same, and its text, read after the live locus has been
// made again elsewhere, is the text of the locus as it was stored.
TEST(HugoniotResult, TextWrittenWhenReadIsTheTextOfTheStoredLocus) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  struct Deferred {
    Deferred() { JSONTable::textsWhenRead(true); }
    ~Deferred() { JSONTable::textsWhenRead(false); }
  } const deferred;
  s.refState = vec(0.3, 0.4);
  s.hugoniot.make();
  std::string const atStore = compactJSONText(s.hugoniot).str();
  std::size_t const before = JSONTable::size();
  s.hugoniot.store(true);
  ASSERT_EQ(JSONTable::size(), before + 1);
  auto const entry = JSONTable::lastIter();
  EXPECT_EQ(entry->first, "Hugoniot at point: 0.3 0.4");
  s.refState = vec(-0.5, 0.6);
  s.hugoniot.make();
  EXPECT_TRUE(entry->second.isText());
  EXPECT_EQ(entry->second.dump(), atStore);
  EXPECT_EQ(entry->second.textSize(), atStore.size());
}

// A stored copy keeps its points compact until they are first read, and
// then gives back every point of both loci value for value; a copy of the
// copy restores its own lines from the same compact points.
TEST(HugoniotResult, StoredCopyRestoresEveryPointValueForValue) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  s.refState = vec(0.3, 0.4);
  s.hugoniot.make();
  s.hugoniot.store(true);
  auto copy = std::dynamic_pointer_cast<Hugoniot<2>>(Table<GeomRepresentable>::tableList().back().second);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->pointsCompact());
  Hugoniot<2> const second(*copy);
  EXPECT_TRUE(second.pointsCompact());

  auto samePoint = [](ClassPoint<2> const& a, ClassPoint<2> const& b) {
    bool same = a.coords_ == b.coords_ && a.shockSpeed_ == b.shockSpeed_ && a.signs_ == b.signs_ &&
                a.viscSignsType_ == b.viscSignsType_;
    for (std::size_t k = 0; k < a.spectrum_.size(); ++k)
      same = same && a.spectrum_[k].real == b.spectrum_[k].real && a.spectrum_[k].imag == b.spectrum_[k].imag;
    return same;
  };
  auto sameLines = [&](Hugoniot<2> const& a, Hugoniot<2> const& b) {
    auto const &la = a.plCurve(), &lb = b.plCurve();
    if (la.size() != lb.size()) return false;
    for (auto i = la.begin(), j = lb.begin(); i != la.end(); ++i, ++j)
      if (!std::equal(i->begin(), i->end(), j->begin(), j->end(), samePoint)) return false;
    return a.unclassifiedHugoniot().cCurve_ == b.unclassifiedHugoniot().cCurve_;
  };
  ASSERT_FALSE(s.hugoniot.plCurve().empty());
  EXPECT_TRUE(sameLines(*copy, s.hugoniot));
  EXPECT_FALSE(copy->pointsCompact());
  EXPECT_TRUE(second.pointsCompact());
  EXPECT_TRUE(sameLines(second, s.hugoniot));
  EXPECT_EQ(copy->classification().changePointList().size(), s.hugoniot.classification().changePointList().size());
}

TEST(HugoniotResult, LabelFollowsTheSenseAndPicturesFollowTheAttributes) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  s.refState = vec(0.3, 0.4);
  s.sense = Sense::Backward;
  s.hugoniot.make();
  EXPECT_EQ(s.hugoniot.refStateLabel_, "U+");
  s.sense = Sense::Forward;
  s.hugoniot.make();
  EXPECT_EQ(s.hugoniot.refStateLabel_, "U-");
  plenar::Space space("Test state space", 2);
  auto count = [&] {
    plenar::GeomObj g = s.hugoniot.geomObj(space);
    return sceneObjects(g).size();
  };
  std::size_t const all = count();  // the lines, two marker sets, the label
  EXPECT_EQ(all, 4u);
  s.attributes = CurveAttributes(std::string("00001"));
  EXPECT_EQ(count(), 1u);
  bool w = false, l = false, r = false, m = false;
  s.projection = Projection::Both;
  s.hugoniot.whichPlots("Test state space", w, l, r, m);
  EXPECT_TRUE(l);
  EXPECT_FALSE(r);
}

TEST(ClassifiedHugoniotService, WarnsWhenTheLociFollowAnotherReferenceState) {
  AnalyticLaw law(0.2);
  LocusSetup a(law, makeGrid(vec(-1, -1), vec(1, 1), 17));
  LocusSetup b(law, makeGrid(vec(-1, -1), vec(1, 1), 17));
  CalcMode mode = CalcMode::General;
  std::string const warn = "ClassifiedHugoniotService<N>: Warning: refState vectors do not have same memory address. "
                           "Results may be inconsistent.\n";
  EXPECT_EQ(captureStderr([&] { ClassifiedHugoniotService<2> s(a.hugoniot, a.hugoniot, mode, a.refState); }), "");
  EXPECT_EQ(captureStderr([&] { ClassifiedHugoniotService<2> s(a.hugoniot, b.hugoniot, mode, a.refState); }), warn);
  a.refState = vec(0.3, 0.4);
  ClassifiedHugoniotService<2> service(a.hugoniot, a.hugoniot, mode, a.refState);
  service.make();
  EXPECT_EQ(service.name(), "Hugoniot");
  EXPECT_FALSE(a.hugoniot.plCurve().empty());
}

// On the line u = u0 of the analytic law (c = 0) the shock speed is
// q + q0, so the state of speed s is q = s - q0.
TEST(ShockSearch, FindsTheStateOfTheSpeedAndKeepsNoStateBetweenSearches) {
  AnalyticLaw law(0.0);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 101);
  Scales<2> scales(grid);
  V2 const U0 = vec(0.2, 0.3);
  Sense const sense = Sense::Forward;
  auto line = [](double v0, double v1, int n) {
    std::list<ConsPoint<2>> l;
    for (int i = 0; i < n; ++i) {
      ConsPoint<2> p;
      p.coords_ = vec(0.2, v0 + (v1 - v0) * i / (n - 1));
      l.push_back(p);
    }
    return l;
  };
  double speed = 1.1;  // q = 0.6: v = 0.4
  std::list<std::list<ConsPoint<2>>> lines{line(0.35, 0.8, 20)};
  ShockSearch<2, ConsPoint<2>> search(law, scales, lines, U0, speed, sense);
  search.make();
  ASSERT_EQ(search.solutions_.size(), 1u);
  ASSERT_EQ(search.solutions_.front().size(), 1u);
  V2 const found = search.solutions_.front().front().coords_;
  double s = 0;
  // As exact as the shock wave's Newton iteration.
  EXPECT_LT(rhResidual(law, U0, found, &s), 1e-9);
  EXPECT_NEAR(s, speed, 1e-4);
  EXPECT_NEAR(found[1], 0.4, 1e-4);
  EXPECT_EQ(found[0], 0.2);

  // A first search that ends above the speed, then a second one over a
  // polyline that starts at U0 (skipped near it) and stays below it.
  std::list<std::list<ConsPoint<2>>> above{line(0.5, 0.8, 10)};
  ShockSearch<2, ConsPoint<2>> first(law, scales, above, U0, speed, sense);
  first.make();
  EXPECT_TRUE(first.solutions_.empty());
  std::list<std::list<ConsPoint<2>>> below{line(0.3, 0.1, 30)};
  ShockSearch<2, ConsPoint<2>> second(law, scales, below, U0, speed, sense);
  second.make();
  EXPECT_TRUE(second.solutions_.empty());
}

// The table of a locus finds, at every speed, the states of ShockSearch on
// the same polylines bit for bit and in its order: polylines that cross the
// speed several times, one through U0 (its pairs near U0 skipped), one that
// starts near U0, a polyline of one point (not searched) and one of two.
TEST(ShockSpeedTable, FindsTheStatesOfTheShockSearchAtEverySpeed) {
  AnalyticLaw law(0.3);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 101);
  Scales<2> scales(grid);
  V2 const U0 = vec(0.2, 0.3);
  auto arc = [](V2 centre, double radius, double from, double to, int n) {
    std::list<ConsPoint<2>> l;
    for (int i = 0; i < n; ++i) {
      double const t = from + (to - from) * i / std::max(n - 1, 1);
      ConsPoint<2> p;
      p.coords_ = centre + radius * vec(std::cos(t), std::sin(t));
      l.push_back(p);
    }
    return l;
  };
  std::list<std::list<ConsPoint<2>>> const lines{arc(vec(0.1, 0.2), 0.5, -3.0, 3.0, 200),
                                                 arc(U0, 0.4, 0.0, 0.0, 1),
                                                 arc(vec(0.2, 0.0), 0.3, 0.5, 2.6, 90),
                                                 arc(U0 + vec(0.01, 0.0), 0.6, 3.1, 4.0, 40),
                                                 arc(vec(-0.5, 0.5), 0.2, 0.0, 1.0, 2)};
  ShockSpeedTable const table(law, scales, lines, U0);
  // The search keeps a reference to its sense: it must outlive the search.
  Sense const forward = Sense::Forward;
  std::size_t total = 0;
  for (double speed = -1.0; speed <= 2.0; speed += 0.125) {
    ShockSearch<2, ConsPoint<2>> search(law, scales, lines, U0, speed, forward);
    search.make();
    std::vector<V2> expected;
    for (auto const& line : search.solutions_)
      for (ConsPoint<2> const& p : line) expected.push_back(p.coords_);
    std::vector<V2> found;
    table.search(law, scales, speed, found);
    ASSERT_EQ(found.size(), expected.size()) << "speed " << speed;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i][0], expected[i][0]) << "speed " << speed;
      EXPECT_EQ(found[i][1], expected[i][1]) << "speed " << speed;
    }
    total += found.size();
  }
  EXPECT_GT(total, 20u);
}

}  // namespace

namespace {

// In the vertical (left, Forward, no swap) wave manifold the lines stand
// above the reference state at their speeds, the change-point markers too,
// and the label is drawn twice at the two characteristic heights.
TEST(HugoniotResult, VerticalWaveManifoldPicture) {
  static Sense const spaceSense = Sense::Forward;
  static SwapStates const swap = SwapStates::Never;
  SpaceType const recorded(spaceSense, swap);
  ASSERT_TRUE(SpaceType::isVertical("Test left wave manifold"));
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  s.refState = vec(0.3, 0.4);
  s.hugoniot.make();
  plenar::Space space("Test left wave manifold", 3);
  plenar::GeomObj g = s.hugoniot.geomObj(space);
  auto const& objects = sceneObjects(g);
  ASSERT_EQ(objects.size(), 5u);  // lines, reference markers, lifted markers, two labels
  auto it = objects.begin();
  for (auto const& line : sceneObjects(*it)) {
    auto const& c = dynamic_cast<plenar::ActualPolyline const&>(*line.actual()).coords();
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) {
      EXPECT_EQ(c[i], 0.3);
      EXPECT_EQ(c[i + 1], 0.4);
    }
  }
  std::advance(it, 2);
  for (auto const& marker : sceneObjects(*it)) {
    auto const& lines = dynamic_cast<plenar::ActualMultiPolyline const&>(*marker.actual()).members();
    EXPECT_NEAR(lines.front().coords()[0], 0.3, 0.02);
    EXPECT_NEAR(lines.front().coords()[1], 0.4, 0.02);
  }
  ++it;
  auto const& below = dynamic_cast<plenar::ActualText const&>(*it->actual());
  EXPECT_EQ(below.text(), "U-");
  EXPECT_EQ(below.text_position(), plenar::Graphics::Below);
}

}  // namespace
