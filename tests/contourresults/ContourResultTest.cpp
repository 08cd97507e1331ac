// Loci over pairs of states with a known answer: the left state on the
// circle |U_L| = 0.5 and the right state U_L + (du, dv), from equations
// that also hold trivially on the diagonal U_L = U_R. Both computations
// (full equations on the 4-D grid, node quantities per pair of parts) must
// give the same points up to the splits at part borders, never the
// diagonal, the same points again on a second run; and the node mappings
// of the conservation law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestLaw.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "loci/ContourResult.h"
#include "numerics/basics/Subdivision.h"
#include "riemann/expression/Equation.h"
#include "riemann/expression/EquationPreDefinedSpeed.h"
#include "riemann/expression/EquationSpeed.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V5 = VecMat::FixedVector<double, 5>;
using VecMat::makeVector;
using Result = ContourResult<ConsPoint<4>, 5, 5>;

// The shift of the right state, off the grid planes so that the locus
// crosses cells generically.
constexpr double du = 0.4567, dv = 0.0321;

// f1 = d (d - du) with d = uR - uL, f2 = (vR - vL) - (dv / du) d,
// f3 = uL^2 + vL^2 - 0.25: the shifted circle, and the trivial solutions
// U_R = U_L on the circle.
VecMat::FixedVector<double, 3> pairEquations(double uL, double vL, double uR, double vR) {
  double const d = uR - uL;
  return makeVector(d * (d - du), (vR - vL) - (dv / du) * d, uL * uL + vL * vL - 0.25);
}

class PairJet : public Jet<4, 3> {
public:
  using Jet<4, 3>::evaluate;
  void evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& x, unsigned order) const override {
    y = pairEquations(x[0], x[1], x[2], x[3]);
    if (order >= 1) {
      double const d = x[2] - x[0];
      Dy = Jacobian(0.0);
      Dy(0, 0) = -(2 * d - du);
      Dy(0, 2) = 2 * d - du;
      Dy(1, 0) = dv / du;
      Dy(1, 1) = -1;
      Dy(1, 2) = -dv / du;
      Dy(1, 3) = 1;
      Dy(2, 0) = 2 * x[0];
      Dy(2, 1) = 2 * x[1];
    }
  }
};

// Left nodes: (u, v, u^2 + v^2, 0, 0); right nodes: (u, v, 0, 0, 0). A
// throwing left map fails for states with v above `failAbove`.
class NodeMap : public Mapping<2, 5> {
public:
  explicit NodeMap(bool left, double failAbove = 1e300) : left_(left), failAbove_(failAbove) {}
  void evaluate(V5& y, V2 const& x) const override {
    if (x[1] > failAbove_) throw std::runtime_error("no node values here");
    y = makeVector(x[0], x[1], left_ ? x[0] * x[0] + x[1] * x[1] : 0.0, 0.0, 0.0);
  }

private:
  bool left_;
  double failAbove_;
};

class PairExpression : public Expression<5, 5, 3> {
public:
  void evaluate(VecMat::FixedVector<double, 3>& out, V5 const& l, V5 const& r) const override {
    out = pairEquations(l[0], l[1], r[0], r[1]);
    out[2] = l[2] - 0.25;
  }
};

struct ResultFixture {
  TestLaw law;
  Grid<2> left{Domain<2>(V2(-1.0), V2(1.0), Shape::Rectangular), VecMat::FixedVector<unsigned long, 2>(17ul),
               VecMat::FixedVector<unsigned long, 2>(0ul)};
  Grid<2> right = left;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  ParallelMode mode = ParallelMode::Parallel;
  double factor = 2.0;
  Result result{law, left, right, sense, projection, mode, factor};
  PairJet jet;
  NodeMap leftMap{true}, rightMap{false};
  PairExpression expression;

  void precalc() { result.preCalcMake(jet, leftMap, rightMap, expression, CurveType::DoubleSonic); }
  void noPrecalc() { result.noPreCalcMake(jet, CurveType::DoubleSonic); }
};

std::vector<VecMat::FixedVector<double, 4>> points(Result::Curve const& curve) {
  std::vector<VecMat::FixedVector<double, 4>> out;
  for (auto const& l : curve)
    for (auto const& p : l) out.push_back(p.coords_);
  return out;
}

// The distinct points, sorted: what does not depend on the order in which
// the parallel scan listed the cells.
std::vector<std::vector<double>> sortedPoints(Result::Curve const& curve) {
  std::vector<std::vector<double>> out;
  for (auto const& p : points(curve)) out.emplace_back(p.begin(), p.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Every point of a lies within tol of a point of b.
bool covered(Result::Curve const& a, Result::Curve const& b, double tol) {
  auto const pb = points(b);
  for (auto const& p : points(a)) {
    bool found = false;
    for (auto const& q : pb)
      if (std::sqrt(sqr_norm(p - q)) < tol) {
        found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

TEST(ContourResult, BothComputationsTraceTheSameNonTrivialLocus) {
  ResultFixture f;
  EXPECT_EQ(f.result.name(), "Contour Result");
  f.noPrecalc();
  Result::Curve const full = f.result.plCurve();
  f.precalc();
  Result::Curve const parts = f.result.plCurve();
  ASSERT_FALSE(full.empty());
  ASSERT_FALSE(parts.empty());
  // The locus crosses the middle of the grids: more polylines from parts.
  EXPECT_GT(parts.size(), full.size());
  EXPECT_TRUE(covered(full, parts, 1e-9));
  EXPECT_TRUE(covered(parts, full, 1e-9));
  for (auto const& p : points(parts)) {
    // Never the diagonal: the right state is the left one shifted.
    // (up to the linear interpolation of the quadratic equation on a cell).
    EXPECT_NEAR(p[2] - p[0], du, 0.02);
    EXPECT_NEAR(p[3] - p[1], dv, 0.002);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 0.5, 0.02);
  }
  // A second run of each gives the same points, not twice as many.
  f.precalc();
  EXPECT_EQ(f.result.plCurve().size(), parts.size());
  EXPECT_EQ(sortedPoints(f.result.plCurve()), sortedPoints(parts));
  f.noPrecalc();
  EXPECT_EQ(f.result.plCurve().size(), full.size());
  EXPECT_EQ(sortedPoints(f.result.plCurve()), sortedPoints(full));
}

TEST(ContourResult, AnExceptionInAPairKeepsThePairsBeforeIt) {
  ResultFixture f;
  // The left map fails inside the left part (0, 1) (v > 0), which the
  // fifth pair is the first to use.
  NodeMap const failing(true, 0.2);
  Subdivision<2> const left(f.left, VecMat::FixedVector<unsigned long, 2>(2ul));
  Subdivision<2> const right(f.right, VecMat::FixedVector<unsigned long, 2>(2ul));
  Result expected(f.result);
  for (unsigned long b0 = 0; b0 < 2; ++b0)
    for (unsigned long b1 = 0; b1 < 2; ++b1)
      expected.make_for_subdomain(f.jet, f.leftMap, f.rightMap, f.expression, CurveType::DoubleSonic,
                                  left.subdomain(makeVector(0ul, 0ul)), right.subdomain(makeVector(b0, b1)));
  f.noPrecalc();
  testing::internal::CaptureStderr();
  f.result.preCalcMake(f.jet, failing, f.rightMap, f.expression, CurveType::DoubleSonic);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, std::string("WARNING: ") + typeid(std::runtime_error).name() + ": no node values here\n");
  EXPECT_FALSE(expected.plCurve().empty());
  EXPECT_EQ(f.result.plCurve().size(), expected.plCurve().size());
  EXPECT_EQ(sortedPoints(f.result.plCurve()), sortedPoints(expected.plCurve()));

  // Without precalculation an exception reaches the caller and the locus
  // stays as it was.
  class Failing : public PairJet {
  public:
    using PairJet::evaluate;
    void evaluate(DVecM&, Jacobian&, Hessians&, DVecN const&, unsigned) const override {
      throw std::runtime_error("no values");
    }
  } const failingJet;
  Result::Curve const before = f.result.plCurve();
  EXPECT_THROW(f.result.noPreCalcMake(failingJet, CurveType::DoubleSonic), std::runtime_error);
  EXPECT_EQ(f.result.plCurve(), before);
}

TEST(ContourResult, PictureCorrespondenceCopiesAndJson) {
  ResultFixture f;
  plenar::Space const space("State", 2);
  auto members = [&](Result const& r) {
    return dynamic_cast<plenar::ActualMultiPolyline const&>(*r.stateSpaceGeomObj(space).actual()).members();
  };
  EXPECT_TRUE(members(f.result).empty());
  f.noPrecalc();
  auto const lines = members(f.result);
  ASSERT_EQ(lines.size(), 2 * f.result.plCurve().size());
  auto const& first = f.result.plCurve().front();
  EXPECT_EQ(lines[0].n_points(), first.size());
  EXPECT_EQ(lines[0].coords()[0], first.front().coords_[0]);
  EXPECT_EQ(lines[1].coords()[1], first.front().coords_[3]);

  // A copy answers from its own polylines after the original is
  // recomputed.
  Result const copy(f.result);
  Result::Curve const mine = copy.plCurve();
  f.result.plCurve().clear();
  EXPECT_FALSE(f.result.correspondence().isValid());
  ASSERT_TRUE(copy.correspondence().isValid());
  V2 const onLeft = makeVector(0.5, 0.0);
  Correspondence<2, ConsPoint<4>>::Iterator it;
  double t = 0;
  double const d2 = copy.correspondence().closest_left_point(onLeft, it, t);
  EXPECT_LT(d2, 1e-3);
  V2 const partner = copy.correspondence().corresponding_point(it, t, true);
  EXPECT_NEAR(partner[0], 0.5 + du, 0.02);
  EXPECT_NEAR(partner[1], dv, 0.02);
  EXPECT_EQ(copy.plCurve(), mine);
  EXPECT_EQ(copy.sense(), Sense::Forward);
  EXPECT_EQ(copy.projection(), Projection::Both);

  nlohmann::json j;
  to_json(j, copy);
  ASSERT_EQ(j.size(), 1u);
  ASSERT_EQ(j["plCurve_"].size(), mine.size());
  EXPECT_EQ(j["plCurve_"][0][0]["coords_"]["data_"][2], mine.front().front().coords_[2]);
}

TEST(Equation, NodeQuantitiesOfTheLaw) {
  TestLaw const law(0.2, 0.3);
  V2 const U = makeVector(0.4, -0.3);
  V2 G, F;
  accumulationAndFlux(law, U, G, F);
  VecMat::FixedVector<double, 4> e;
  Equation<2>(law).evaluate(e, U);
  EXPECT_EQ(e, makeVector(G[0], G[1], F[0], F[1]));
  V5 p;
  EquationPreDefinedSpeed<2>(law).evaluate(p, makeVector(0.4, -0.3, 1.25));
  EXPECT_EQ(p, makeVector(G[0], G[1], F[0], F[1], 1.25));
  // With c = k = 0 the speeds are 2u and 2(u + v).
  TestLaw const burgers;
  V2 const W = makeVector(0.4, 0.3);
  V5 slow, fast;
  EquationSpeed<2>(burgers, Family::Slow).evaluate(slow, W);
  EquationSpeed<2>(burgers, Family::Fast).evaluate(fast, W);
  EXPECT_DOUBLE_EQ(slow[4], 0.8);
  EXPECT_DOUBLE_EQ(fast[4], 1.4);
  EXPECT_EQ(slow[2], 0.4 * 0.4);
}

}  // namespace
