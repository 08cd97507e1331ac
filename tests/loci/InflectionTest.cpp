// The inflection locus of a law with a known inflection line, its jet in
// both branches, its classification, family filter, change points, text
// form and pictures.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LociFixture.h"
#include "LociLaws.h"
#include "loci/Inflection.h"
#include "loci/InflectionJet.h"

namespace {

using VecMat::makeVector;
using V3 = VecMat::FixedVector<double, 3>;

Grid<1> angleGrid(unsigned long n) {
  return Grid<1>(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                           Shape::Rectangular),
                 VecMat::FixedVector<unsigned long, 1>(n), VecMat::FixedVector<unsigned long, 1>(0ul));
}

// The decoupled law has G = U; the same law with the flag cleared runs the
// general branch with DG = I.
class DecoupledGeneralLaw : public DecoupledLaw {
public:
  DecoupledGeneralLaw() : DecoupledLaw(false) {}
};

struct InflectionSetup {
  explicit InflectionSetup(ConsLaw<2> const& law, unsigned long n = 41, unsigned long nt = 30)
      : s(law, lociGrid(makeVector(-1.03, -0.98), makeVector(0.97, 1.02), n)), angles(angleGrid(nt)),
        unclassified(law, s.values, angles, s.sense, s.projection, s.parallelMode),
        inflection(unclassified, law, s.scales, s.family, s.sense, s.attributes, s.projection, s.interval) {}
  LociSettings s;
  Grid<1> angles;
  UnclassifiedInflection unclassified;
  Inflection inflection;
};

TEST(InflectionJet, BothBranchesAgreeForTheIdentityAccumulation) {
  DecoupledLaw trivial;
  DecoupledGeneralLaw general;
  ASSERT_TRUE(trivial.isAccumulationTrivial());
  ASSERT_FALSE(general.isAccumulationTrivial());
  InflectionJet const a(trivial), b(general);
  EXPECT_EQ(a.max_order, 0u);
  for (V3 const X : {V3(makeVector(0.3, -0.2, 0.1)), V3(makeVector(-0.5, 0.7, 0.25)), V3(makeVector(0.9, 0.1, 0.8))}) {
    VecMat::FixedVector<double, 2> ya, yb;
    a.evaluate(ya, X);
    b.evaluate(yb, X);
    EXPECT_NEAR(ya[0], yb[0], 1e-12);
    EXPECT_NEAR(ya[1], yb[1], 1e-12);
  }
  // No derivatives: the values are written, then the logic error.
  VecMat::FixedVector<double, 2> y(7.0);
  InflectionJet::Jacobian J;
  InflectionJet::Hessians H;
  EXPECT_THROW(a.evaluate(y, J, H, V3(makeVector(0.3, -0.2, 0.1)), 1), std::logic_error);
  EXPECT_NE(y[0], 7.0);
}

// The first equation vanishes exactly where r is an eigenvector: for the
// decoupled law at t = 1/4 and 3/4 at every state.
TEST(InflectionJet, FirstEquationVanishesAlongTheEigenvectors) {
  DecoupledLaw decoupled;
  InflectionJet const jet(decoupled);
  // On u = v the decoupled Jacobian is Q^T diag(p^2, q + 10) Q with q = 0;
  // its eigenvectors lie at t = 1/4 and 3/4, where the first equation vanishes.
  for (double t : {0.25, 0.75}) {
    VecMat::FixedVector<double, 2> y;
    jet.evaluate(y, V3(makeVector(0.4, -0.3, t)));
    EXPECT_NEAR(y[0], 0.0, 1e-12) << t;
  }
  VecMat::FixedVector<double, 2> y;
  jet.evaluate(y, V3(makeVector(0.4, 0.4, 0.1)));
  EXPECT_GT(std::abs(y[0]), 1e-3);
}

TEST(Inflection, LiesOnTheInflectionLineTypedSlow) {
  DecoupledLaw law;
  InflectionSetup f(law);
  EXPECT_EQ(f.inflection.name(), "Inflection");
  EXPECT_EQ(f.unclassified.name(), "Unclassified Inflection");
  f.inflection.make();
  double const h = 2.0 / 40;
  ASSERT_FALSE(f.unclassified.plCurve().empty());
  for (auto const& line : f.unclassified.plCurve())
    for (ConsPoint<3> const& p : line) {
      EXPECT_NEAR(p.coords_[0] + p.coords_[1], 0.0, h) << p.coords_;
      EXPECT_NEAR(p.coords_[2], 0.25, 0.05) << p.coords_;
    }
  ASSERT_FALSE(f.inflection.plCurve().empty());
  std::size_t points = 0;
  for (auto const& line : f.inflection.plCurve())
    for (ClassInflPoint<2> const& p : line) {
      EXPECT_EQ(p.viscSignsType_, ViscSignsType::Slow_Inflection);
      EXPECT_NEAR(p.coords_[0] + p.coords_[1], 0.0, h);
      // The speed is the slow speed p^2, zero on the line.
      EXPECT_NEAR(p.shockSpeed_, 0.0, h);
      EXPECT_NEAR(p.spectrum_[2].real, 1.0, 1e-12);  // det DG
      ++points;
    }
  EXPECT_GT(points, 20u);
  EXPECT_EQ(f.inflection.family(), Family::Slow);

  // The fast family removes it.
  f.s.family = Family::Fast;
  f.inflection.make();
  EXPECT_TRUE(f.inflection.plCurve().empty());
  EXPECT_EQ(f.inflection.family(), Family::Fast);
}

TEST(Inflection, KeepTable) {
  DecoupledLaw law;
  InflectionSetup f(law, 5, 5);
  struct Case {
    Family family;
    ViscSignsType type;
    bool kept;
  };
  for (Case const& k : {Case{Family::Slow, ViscSignsType::Slow_Inflection, true},
                       Case{Family::Slow, ViscSignsType::Fast_Inflection, false},
                       Case{Family::Slow, ViscSignsType::Coincidence, true},
                       Case{Family::Fast, ViscSignsType::Slow_Inflection, false},
                       Case{Family::Fast, ViscSignsType::Fast_Inflection, true},
                       Case{Family::Fast, ViscSignsType::Coincidence, true},
                       Case{Family::Fast, ViscSignsType::Unrecognized, true}}) {
    f.s.family = k.family;
    EXPECT_EQ(f.inflection.keep(k.type), k.kept);
  }
  f.s.family = Family::Slow;
  ClassInflPoint<2> p;
  p.viscSignsType_ = ViscSignsType::Slow_Inflection;
  EXPECT_TRUE(f.inflection.shouldRemove({p}));
  EXPECT_FALSE(f.inflection.shouldRemove({p, p}));
}

TEST(InflectionClassification, TypesAndChangePoints) {
  QuadraticLaw law;  // speeds (v -+ sqrt(v^2 + 4u)) / 2, eigenvectors (1, lambda)
  LociSettings s(law, lociGrid(makeVector(-1.0, -1.0), makeVector(1.0, 1.0), 5));
  InflectionClassification c(law, s.scales);
  ClassInflPoint<2> p;
  // At (u, v) = (2, 1) the speeds are -1 and 2; r along (1, -1) (t = 3/4)
  // is the slow eigenvector, along (1, 2) the fast one.
  c.convert(V3(makeVector(2.0, 1.0, 0.75)), p);
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Slow_Inflection);
  EXPECT_NEAR(p.shockSpeed_, -1.0, 1e-12);
  EXPECT_NEAR(p.spectrum_[0].real, -1.0, 1e-12);
  EXPECT_NEAR(p.spectrum_[1].real, 2.0, 1e-12);
  c.convert(V3(makeVector(2.0, 1.0, std::atan(2.0) / M_PI)), p);
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Fast_Inflection);
  EXPECT_NEAR(p.shockSpeed_, 2.0, 1e-12);
  // Speeds that agree within the tolerance of a positive mean: coincidence;
  // with a negative mean never.
  c.convert(V3(makeVector(-0.25 + 1e-9, 1.0, 0.1)), p);
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Coincidence);
  c.convert(V3(makeVector(-0.25 + 1e-9, -1.0, 0.1)), p);
  EXPECT_NE(p.viscSignsType_, ViscSignsType::Coincidence);

  // The change point interpolates lambda - mu d; out of [0, 1] or not a
  // number it is the midpoint.
  ClassInflPoint<2> a, b, m;
  c.convert(V3(makeVector(2.0, 1.0, 0.75)), a);
  c.convert(V3(makeVector(2.0, 1.0, std::atan(2.0) / M_PI)), b);
  c.makeChangePoint(a, b, m);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(m.coords_[k]));
  // v0 = v1 = 0 gives 0/0: the midpoint, no NaN.
  ClassInflPoint<2> z0 = a, z1 = a;
  z1.coords_ = V3(makeVector(1.0, 0.5, 0.5));
  z0.shockSpeed_ = z0.spectrum_[1].real * z0.spectrum_[2].real;
  z1.shockSpeed_ = z1.spectrum_[0].real * z1.spectrum_[2].real;
  c.makeChangePoint(z0, z1, m);
  EXPECT_DOUBLE_EQ(m.coords_[0], 1.5);
  EXPECT_DOUBLE_EQ(m.coords_[1], 0.75);
  EXPECT_DOUBLE_EQ(m.coords_[2], 0.625);

  // Splitting a polyline at a change of type.
  std::list<std::list<ConsPoint<3>>> polylines(1);
  for (V3 const X : {V3(makeVector(2.0, 1.0, 0.75)), V3(makeVector(2.0, 1.0, 0.74)),
                     V3(makeVector(2.0, 1.0, 0.35)), V3(makeVector(2.0, 1.0, 0.36))}) {
    ConsPoint<3> q;
    q.coords_ = X;
    polylines.front().push_back(q);
  }
  c.makeClassification(polylines);
  ASSERT_EQ(c.plCurve().size(), 2u);
  ASSERT_EQ(c.changePointList().size(), 1u);
  EXPECT_EQ(c.plCurve().front().back().coords_, c.changePointList().front().coords_);
  EXPECT_EQ(c.plCurve().back().front().coords_, c.changePointList().front().coords_);
  EXPECT_EQ(c.plCurve().front().back().viscSignsType_, ViscSignsType::Slow_Inflection);
  EXPECT_EQ(c.plCurve().back().front().viscSignsType_, ViscSignsType::Fast_Inflection);
  EXPECT_EQ(c.closestChangePoint(makeVector(2.0, 1.0)).coords_, c.changePointList().front().coords_);
  EXPECT_EQ(InflectionClassification(law, s.scales).closestChangePoint(makeVector(0.0, 0.0)).viscSignsType_,
            ViscSignsType::Unrecognized);
}

TEST(Inflection, TextFormReadsBackAndRebuildsTheTableAndMarkers) {
  DecoupledLaw law;
  InflectionSetup f(law);
  f.inflection.make();
  // A change point to carry through the text.
  ClassInflPoint<2> cp = f.inflection.plCurve().front().front();
  f.inflection.classification().changePointList_.push_back(cp);
  std::ostringstream os;
  os.precision(17);
  f.inflection.insert(os);
  std::string const text = os.str();
  EXPECT_EQ(text.rfind("Inflection\nUnclassified Inflection\n# n_comps: ", 0), 0u);
  EXPECT_NE(text.find("Inflection Classification\nClassification\n"), std::string::npos);
  EXPECT_NE(text.find("# Change Points:\n# size: 1\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 15), "# family: Slow\n");

  InflectionSetup g(law);
  g.s.family = Family::Fast;
  std::istringstream is(text);
  g.inflection.extract(is);
  EXPECT_FALSE(is.fail());
  EXPECT_EQ(g.inflection.family(), Family::Slow);
  EXPECT_EQ(g.unclassified.plCurve(), f.unclassified.plCurve());
  EXPECT_EQ(g.inflection.plCurve().size(), f.inflection.plCurve().size());
  EXPECT_EQ(g.inflection.classification().changePointList().size(), 1u);
  EXPECT_EQ(g.inflection.markers().markers().markers().size(), 1u);
  std::ostringstream again;
  again.precision(17);
  g.inflection.insert(again);
  EXPECT_EQ(again.str(), text);
}

TEST(Inflection, PicturesAndJSON) {
  DecoupledLaw law;
  InflectionSetup f(law);
  f.inflection.make();
  std::size_t const n = f.inflection.plCurve().size();
  plenar::Space state("State", 2);
  EXPECT_EQ(sceneObjects(f.inflection.geomObj(state)).size(), n + 1);  // lines and markers
  f.s.attributes = CurveAttributes("11011");  // markers off
  EXPECT_EQ(sceneObjects(f.inflection.geomObj(state)).size(), n);
  plenar::Space wave("Test left wave manifold", 3);
  EXPECT_EQ(sceneObjects(f.inflection.geomObj(wave)).size(), 2 * n);
  // The raw locus: one multi-polyline in a state space, nothing in 3-D.
  EXPECT_EQ(sceneObjects(f.unclassified.geomObj(state)).size(), 1u);
  EXPECT_TRUE(sceneObjects(f.unclassified.geomObj(plenar::Space("Some 3-D space", 3))).empty());
  nlohmann::json j;
  to_json(j, f.inflection);
  ASSERT_TRUE(j.contains("classif_"));
  EXPECT_TRUE(j["classif_"]["classif_"].contains("changePointList_"));
  EXPECT_TRUE(j["classif_"]["classif_"].contains("plCurve_"));
  to_json(j, f.unclassified);
  EXPECT_TRUE(j.contains("plCurve_"));
}

}  // namespace
