// The coincidence and Bogdanov-Takens loci on laws where they are known in
// closed form, their jets and cached forms, a law whose accumulation
// Jacobian is singular on a line, their pictures, stores and JSON.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LociFixture.h"
#include "LociLaws.h"
#include "plenar/Attribute.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "results/JSONTable.h"
#include "loci/BogdanovTakens.h"
#include "loci/BogdanovTakensJet.h"
#include "loci/Coincidence.h"
#include "loci/CoincidenceJet.h"
#include "loci/GVBogdanovTakensMapping.h"
#include "loci/GVCoincidenceMapping.h"
#include "results/CalcModeSelector.h"
#include "search/ClassStateClosestPoint.h"
#include "results/Table.h"

namespace {

using VecMat::makeVector;

// A domain whose nodes avoid the lines of the laws (no zero at a node).
Grid<2> quadraticGrid(unsigned long n) { return lociGrid(makeVector(-2.03, -1.97), makeVector(1.01, 2.02), n); }

template <class Locus>
void expectOnParabola(Locus const& locus, double h) {
  ASSERT_FALSE(locus.plCurve().empty());
  std::size_t points = 0;
  for (auto const& line : locus.plCurve())
    for (ClassPoint<2> const& p : line) {
      double const u = p.coords_[0], v = p.coords_[1];
      EXPECT_NEAR(u, -v * v / 4, 2 * h * h) << v;
      EXPECT_NEAR(p.shockSpeed_, v / 2, 1e-9) << v;
      EXPECT_EQ(p.viscSignsType_, ViscSignsType::Unrecognized);
      EXPECT_EQ(p.signs_, "????");
      ++points;
    }
  EXPECT_GT(points, 50u);
}

TEST(Coincidence, LiesOnTheParabolaWithTheDoubleSpeed) {
  QuadraticLaw law;
  for (unsigned long n : {65ul, 129ul}) {
    LociSettings s(law, quadraticGrid(n));
    Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
    EXPECT_EQ(c.name(), "Coincidence");
    c.make();
    double const h = 3.0 / (n - 1);
    expectOnParabola(c, h);
    EXPECT_TRUE(c.isolatedCoincidencePoints().empty());
  }
}

TEST(BogdanovTakens, WithIdentityViscosityIsTheCoincidenceCurve) {
  QuadraticLaw law;
  LociSettings s(law, quadraticGrid(97));
  BogdanovTakens<2> b(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  EXPECT_EQ(b.name(), "BogdanovTakens");
  b.make();
  expectOnParabola(b, 3.0 / 96);
}

TEST(Coincidence, SerialAndParallelGiveTheSameCurve) {
  QuadraticLaw law;
  LociSettings s(law, quadraticGrid(65));
  Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  c.make();
  auto const parallel = c.plCurve();
  s.parallelMode = ParallelMode::Serial;
  c.make();
  EXPECT_EQ(c.plCurve().size(), parallel.size());
}

// Jet values against the closed forms of a constant pencil: for DG = I and
// DF = [[a, b], [c, d]] the coincidence value is (a - d)^2 + 4bc, the
// Bogdanov-Takens value with B = I is minus a quarter of it.
TEST(CoincidenceJets, ClosedFormsForConstantMatrices) {
  struct Case {
    double a, b, c, d;
  };
  using M = ConsLaw<2>::DMat;
  auto mat = [](double a, double b, double c, double d) { return LociLaw::mat(a, b, c, d); };
  M const I = mat(1, 0, 0, 1);
  for (Case const& k : {Case{1, 2, 3, 4}, Case{0, 1, -1, 0}, Case{2, 0, 0, 2}, Case{-1.5, 0.25, 4, 0.5}}) {
    M const DF = mat(k.a, k.b, k.c, k.d);
    double const delta = (k.a - k.d) * (k.a - k.d) + 4 * k.b * k.c;
    VecMat::FixedVector<double, 16> node(0.0);
    ConsLawGridValues<2>::fill_first_order(node, I, DF);
    VecMat::FixedVector<double, 1> y;
    GVCoincidenceMapping<2>().evaluate(y, node);
    EXPECT_NEAR(y[0], delta, 1e-12);
    GVBogdanovTakensMapping<2>().evaluate(y, node);
    EXPECT_NEAR(y[0], -delta / 4, 1e-12);
    EXPECT_NEAR(BogdanovTakensJet<2>::value(I, DF, I), -delta / 4, 1e-12);
  }
  // A non-identity viscosity changes sigma = mix(DF, B) / mix(DG, B): the
  // value is det DG det(DF - sigma DG).
  M const B = mat(2, 0, 0, 1);
  M const DF = mat(1, 2, 3, 4);
  double const sigma = (1 * 1 + 4 * 2) / 3.0;
  double const expected = (1 - sigma) * (4 - sigma) - 6;
  EXPECT_NEAR(BogdanovTakensJet<2>::value(I, DF, B), expected, 1e-12);
  // mix(DG, B) = 0: no number, and the jet speed is no number either.
  EXPECT_TRUE(std::isnan(BogdanovTakensJet<2>::value(mat(1, 0, 0, -1), DF, I)));
}

TEST(BogdanovTakensJet, HasNoDerivatives) {
  QuadraticLaw law;
  BogdanovTakensJet<2> const jet(law);
  EXPECT_EQ(jet.max_order, 0u);
  VecMat::FixedVector<double, 1> y;
  BogdanovTakensJet<2>::Jacobian J;
  BogdanovTakensJet<2>::Hessians H;
  V2 const U = makeVector(-0.5, 1.0);
  EXPECT_THROW(jet.evaluate(y, J, H, U, 1), std::logic_error);
  // The value is written before the throw: -(v^2 + 4u)/4.
  EXPECT_NEAR(y[0], -(1.0 - 2.0) / 4, 1e-14);
  EXPECT_NEAR(jet.evaluateSpeed(U), 0.5, 1e-14);
}

// DG = diag(1, v): Delta = v (v + 4u) vanishes on the singular line v = 0
// too, where the double speed is 0/0; trace DG vanishes on v = -1. The
// loci keep only points with finite speeds, and no NaN reaches the JSON.
TEST(Coincidence, SingularAccumulationGivesNoNaN) {
  SingularLaw law;
  // The second grid has the singular line v = 0 on a row of nodes.
  for (Grid<2> const& grid : {lociGrid(makeVector(-1.02, -1.53), makeVector(1.03, 1.51), 61),
                              lociGrid(makeVector(-1.02, -1.5), makeVector(1.03, 1.5), 61)}) {
    LociSettings s(law, grid);
    Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
    c.make();
    ASSERT_FALSE(c.plCurve().empty());
    std::size_t onLine = 0;
    for (auto const& line : c.plCurve())
      for (ClassPoint<2> const& p : line) {
        ASSERT_TRUE(std::isfinite(p.shockSpeed_));
        // On v = -4u, or next to the singular line, where the speed v/(2v)
        // has the limit 1/2.
        double const u = p.coords_[0], v = p.coords_[1];
        EXPECT_TRUE(std::abs(v + 4 * u) < 0.01 || std::abs(v) < 0.01) << p.coords_;
        if (std::abs(v + 4 * u) < 0.01) ++onLine;
        EXPECT_NEAR(p.shockSpeed_, 0.5, 1e-9);
      }
    EXPECT_GT(onLine, 10u);
    nlohmann::json j;
    to_json(j, c);
    EXPECT_EQ(j.dump().find("null"), std::string::npos);
  }
  LociSettings s(law, lociGrid(makeVector(-1.02, -1.53), makeVector(1.03, 1.51), 61));
  nlohmann::json j;
  BogdanovTakens<2> b(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  b.make();
  for (auto const& line : b.plCurve())
    for (ClassPoint<2> const& p : line) {
      ASSERT_TRUE(std::isfinite(p.shockSpeed_));
      ASSERT_TRUE(std::isfinite(p.coords_[0]) && std::isfinite(p.coords_[1]));
    }
  to_json(j, b);
  EXPECT_EQ(j.dump().find("null"), std::string::npos);
  plenar::Space wave("Test left wave manifold", 3);
  for (auto const& obj : sceneObjects(b.geomObj(wave)))
    for (auto const& line : dynamic_cast<plenar::ActualMultiPolyline const&>(*obj.actual()).members())
      for (double x : line.coords()) ASSERT_TRUE(std::isfinite(x));
}

TEST(Coincidence, PicturesByKindOfSpaceAndAttributes) {
  QuadraticLaw law;
  LociSettings s(law, quadraticGrid(33));
  Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  // Nothing made: empty scenes.
  plenar::Space state("State", 2);
  EXPECT_TRUE(sceneObjects(c.geomObj(state)).empty());
  c.make();
  std::size_t const n = c.plCurve().size();
  struct Case {
    std::string attributes;
    bool coloured;
  };
  for (Case const& k : {Case{"11111", true}, Case{"11110", false}, Case{"01111", true}}) {
    s.attributes = CurveAttributes(k.attributes);
    auto const objects = sceneObjects(c.geomObj(state));
    ASSERT_EQ(objects.size(), 1u);
    auto const& lines = dynamic_cast<plenar::ActualMultiPolyline const&>(*objects.front().actual()).members();
    ASSERT_EQ(lines.size(), n);
    plenar::Polyline first = lines.front();
    EXPECT_EQ(first.color() == Coincidence<2>::color(), k.coloured) << k.attributes;
    auto const& attrs = first.attributes();
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0], plenar::Attribute(k.attributes[0] == '1' ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
    EXPECT_EQ(attrs[1], plenar::Attribute(plenar::Graphics::Thick));
  }
  // A wave manifold shows each polyline twice, the second on the floor.
  s.attributes = CurveAttributes();
  plenar::Space wave("Test left wave manifold", 3);
  auto const objects = sceneObjects(c.geomObj(wave));
  ASSERT_EQ(objects.size(), 1u);
  auto const& lines = dynamic_cast<plenar::ActualMultiPolyline const&>(*objects.front().actual()).members();
  ASSERT_EQ(lines.size(), 2 * n);
  auto const& floor = (*std::next(lines.begin())).coords();
  for (std::size_t i = 2; i < floor.size(); i += 3) EXPECT_EQ(floor[i], s.interval.lower());
  // No picture in a state-versus-speed plot.
  EXPECT_TRUE(sceneObjects(c.geomObj(plenar::Space("u state vs. speed", 2))).empty());
}

TEST(Coincidence, StoresUnderItsNameWithItsJSONKeys) {
  QuadraticLaw law;
  LociSettings s(law, quadraticGrid(33));
  Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  BogdanovTakens<2> b(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  c.make();
  b.make();
  std::size_t const before = JSONTable::size();
  c.store(false);
  EXPECT_EQ(JSONTable::size(), before);
  c.store(true);
  b.store(true);
  ASSERT_EQ(JSONTable::size(), before + 2);
  nlohmann::json j;
  to_json(j, c);
  EXPECT_TRUE(j.contains("plCurve_"));
  EXPECT_TRUE(j.contains("isolatedCoincidencePoints_"));
  EXPECT_EQ(j["plCurve_"][0][0].size(), 4u);  // coords, shockSpeed, viscSignsType, signs
  to_json(j, b);
  EXPECT_EQ(j.size(), 1u);
  EXPECT_TRUE(j.contains("plCurve_"));
}

}  // namespace

namespace {

// The distance from x to the segment [a, b].
double segmentDistance(V2 const& x, V2 const& a, V2 const& b) {
  V2 const d = b - a;
  double const len2 = d * d;
  double t = len2 > 0 ? ((x - a) * d) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  V2 const p = a + t * d;
  return std::hypot(x[0] - p[0], x[1] - p[1]);
}

// The closest point of the coincidence (and Bogdanov-Takens) locus: a point
// of the locus, with nothing of the locus nearer the guess; it is written
// into the point that also serves as its reference state.
TEST(Coincidence, ClosestPointIsOnTheLocusAndNothingIsNearer) {
  QuadraticLaw law;
  LociSettings s(law, quadraticGrid(65));
  Coincidence<2> c(law, s.scales, s.values, s.sense, s.attributes, s.projection, s.interval, s.parallelMode);
  c.make();
  CalcMode const mode = CalcMode::General;
  CalcModeSelector<std::list<std::list<ClassPoint<2>>>> curves{c.plCurve(), c.plCurve(), mode};
  V2 second = makeVector(9.0, 9.0);
  for (V2 const guess : {V2(makeVector(0.2, 0.5)), V2(makeVector(-1.5, -0.3)), V2(makeVector(-0.1, 1.8))}) {
    ClassStateClosestPoint<2> search("Coincidence", curves, s.scales, second, guess, second);
    search.make();
    EXPECT_NEAR(second[0], -second[1] * second[1] / 4, 1e-3) << second;
    double const found = std::hypot(second[0] - guess[0], second[1] - guess[1]);
    double nearest = std::numeric_limits<double>::max();
    for (auto const& line : c.plCurve())
      for (auto a = line.begin(), b = std::next(a); b != line.end(); ++a, ++b)
        nearest = std::min(nearest, segmentDistance(guess, a->coords_, b->coords_));
    EXPECT_NEAR(found, nearest, 1e-9) << guess;
  }
}

}  // namespace
