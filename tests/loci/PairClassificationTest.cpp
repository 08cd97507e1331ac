// The classifications of the loci of pairs of states, the sonic
// classification's loop, the consults over hand-made loci, the stored
// copies and the JSON forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <string>

#include <nlohmann/json.hpp>

#include "LociFixture.h"
#include "PairLociLaws.h"
#include "extension/ContourCurvesExtension.h"
#include "loci/DoubleSonic.h"
#include "loci/SecBif.h"
#include "loci/SonicClassification.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/basics/Scales.h"
#include "results/CalcModeSelectorResult.h"
#include "search/DoubleSonicSigns.h"
#include "search/SecBifSigns.h"
#include "settings/EnumIO.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V4 = VecMat::FixedVector<double, 4>;
using Evs = std::array<Eigenvalue, 2>;
using VecMat::makeVector;
using Polylines = std::list<std::list<ConsPoint<4>>>;

ConsPoint<4> pt(double a, double b, double c, double d) {
  ConsPoint<4> p;
  p.coords_ = makeVector(a, b, c, d);
  return p;
}

Evs evs(double a, double b) { return Evs{Eigenvalue{a, 0.0}, Eigenvalue{b, 0.0}}; }

std::string name(ViscSignsType t) {
  std::ostringstream os;
  os << t;
  return os.str();
}

// Every polyline, of one point or many, becomes one line of the double
// sonic type of the family pair: no change points, signs "????".
TEST(DoubleSonicClassification, EveryPointHasTheTypeOfTheFamilyPair) {
  GradientQuadraticLaw law;
  struct Case {
    Family left, right;
    ViscSignsType type;
  } const cases[] = {{Family::Slow, Family::Slow, ViscSignsType::Slow_Slow_Double_Sonic},
                     {Family::Slow, Family::Fast, ViscSignsType::Slow_Fast_Double_Sonic},
                     {Family::Fast, Family::Slow, ViscSignsType::Fast_Slow_Double_Sonic},
                     {Family::Fast, Family::Fast, ViscSignsType::Fast_Fast_Double_Sonic}};
  Polylines const raw{{pt(0.1, 0.2, -0.3, 0.4), pt(0.5, -0.2, 0.3, 0.1), pt(-0.7, 0.2, 0.6, 0.9)},
                      {pt(0.3, 0.3, -0.2, -0.2)}};
  Sense sense = Sense::Backward;
  for (Case const& c : cases) {
    DoubleSonicClassification dsc(law, c.left, c.right, sense);
    EXPECT_EQ(dsc.actualSense(), Sense::Unrecognized);
    dsc.makeClassification(raw);
    EXPECT_EQ(dsc.actualSense(), Sense::Backward);
    EXPECT_TRUE(dsc.changePointList().empty());
    ASSERT_EQ(dsc.plCurve().size(), 2u);
    EXPECT_EQ(dsc.plCurve().front().size(), 3u);
    EXPECT_EQ(dsc.plCurve().back().size(), 1u);
    for (auto const& line : dsc.plCurve())
      for (auto const& p : line) {
        EXPECT_EQ(p.viscSignsType_, c.type) << name(c.type);
        EXPECT_EQ(p.signs_, "????");
        // The speeds are relative to the shock speed of the pair.
        Evs l, r;
        double s = 0;
        viscEigenvalues<2>(law, makeVector(p.coords_[0], p.coords_[1]), makeVector(p.coords_[2], p.coords_[3]),
                           l, r, s);
        EXPECT_DOUBLE_EQ(p.shockSpeed_, s);
        EXPECT_DOUBLE_EQ(p.spectrum_[3].real, r[1].real);
      }
  }
}

TEST(DoubleSonicClassification, SignsAndTypes) {
  struct Case {
    Evs left, right;
    Family lf, rf;
    std::string signs;
  } const cases[] = {
      {evs(-1, 2), evs(-3, 4), Family::Slow, Family::Slow, "0+0+"},
      {evs(1, -2), evs(3, -4), Family::Slow, Family::Fast, "0+-0"},
      {evs(1, 2), evs(3, 4), Family::Fast, Family::Slow, "-00+"},
      {evs(-1, -2), evs(-3, -4), Family::Fast, Family::Fast, "-0-0"},
  };
  for (Case const& c : cases) {
    std::string const s = DoubleSonicClassification::toSigns(c.left, c.right, c.lf, c.rf);
    EXPECT_EQ(s, c.signs);
  }
  struct TypeCase {
    std::string signs;
    Family lf, rf;
    std::string type;
  } const types[] = {
      {"0+0+", Family::Slow, Family::Slow, "Slow_Slow_Double_Sonic_0+0+"},
      {"-0-0", Family::Fast, Family::Fast, "Fast_Fast_Double_Sonic_-0-0"},
      {"000+", Family::Fast, Family::Slow, "000+"},
      {"00-0", Family::Slow, Family::Fast, "00-0"},
      {"0+00", Family::Slow, Family::Fast, "0+00"},
      {"-000", Family::Fast, Family::Slow, "-000"},
      // A right-family row of the other family is no match.
      {"000+", Family::Fast, Family::Fast, "Unrecognized"},
  };
  for (TypeCase const& c : types) {
    testing::internal::CaptureStderr();
    ViscSignsType const t = DoubleSonicClassification::toViscSignsType(c.signs, c.lf, c.rf);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(name(t), c.type) << c.signs;
    if (c.type == "Unrecognized")
      EXPECT_EQ(err,
                "WARNING: DoubleSonicClassification::toViscSigns(): unrecognized signs\n"
                "leftFamily = Fast, rightFamily = Fast, signs = '000+'\n");
    else
      EXPECT_EQ(err, "");
  }
}

TEST(SecBifClassification, PrimarySonicIndexAndSigns) {
  struct Case {
    Evs left, right;
    unsigned index;
    std::string signs;
  } const cases[] = {
      // Ties go to the earliest of e_L0, e_R0, e_L1, e_R1.
      {evs(1, 2), evs(-1, 3), 0, "0+-+"},
      {evs(2, 1), evs(3, -1), 1, "+0+-"},
      {evs(5, -1), evs(1, 7), 2, "+-0+"},
      {evs(-4, 3), evs(2, 0.5), 3, "-++0"},
      {evs(0, 0), evs(0, 0), 0, "0---"},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(SecBifClassification::primarySonicIndex(c.left, c.right), c.index);
    EXPECT_EQ(SecBifClassification::toSigns(c.left, c.right), c.signs);
  }
}

struct SecBifFixture {
  GradientQuadraticLaw law;
  Grid<2> grid = pairGrid(makeVector(-1.013, -0.987), makeVector(1.021, 1.009), 17);
  Scales<2> scales{grid};
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  ParallelMode mode = ParallelMode::Parallel;
  bool noPrecalculation = false;
  double factor = 2.0;
  CurveAttributes attributes;
  UnclassifiedSecBif raw{law, grid, grid, sense, projection, mode, noPrecalculation, factor};
  SecBif secBif{raw, law, scales, sense, projection, attributes};
};

// Each classified point is a shock sonic at the state of its primary
// index, its sign there '0'.
TEST(SecBifClassification, ClassifiedPointsAreSonicShocks) {
  SecBifFixture f;
  f.secBif.make();
  std::size_t points = 0;
  for (auto const& line : f.secBif.plCurve())
    for (auto const& p : line) {
      ASSERT_EQ(p.signs_.size(), 4u);
      Evs l{p.spectrum_[0], p.spectrum_[1]}, r{p.spectrum_[2], p.spectrum_[3]};
      unsigned const i = SecBifClassification::primarySonicIndex(l, r);
      EXPECT_EQ(p.signs_[i], '0');
      EXPECT_NEAR(p.spectrum_[i].real, 0.0, 1e-6);
      // Rankine-Hugoniot at the point's speed.
      ConsLaw<2>::DVec GL, FL, GR, FR;
      ConsLaw<2>::DMat a, b;
      ConsLaw<2>::Hessians c, d;
      f.law.evaluate(GL, a, c, FL, b, d, makeVector(p.coords_[0], p.coords_[1]), 0);
      f.law.evaluate(GR, a, c, FR, b, d, makeVector(p.coords_[2], p.coords_[3]), 0);
      for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(FR[k] - FL[k], p.shockSpeed_ * (GR[k] - GL[k]), 2e-6);
      ++points;
    }
  EXPECT_GT(points, 10u);
  // The markers show the change points.
  EXPECT_EQ(f.secBif.markers().leftMarkers().markers().size(), f.secBif.classification().changePointList().size());
}

// A pair whose shock cannot be found is left out; a polyline whose first
// pair fails is left out whole; polylines of one or two points are never
// classified.
TEST(SecBifClassification, FailedAndShortPolylines) {
  SecBifFixture f;
  f.secBif.make();
  ASSERT_FALSE(f.raw.plCurve().empty());
  auto const& good = *std::max_element(f.raw.plCurve().begin(), f.raw.plCurve().end(),
                                       [](auto const& a, auto const& b) { return a.size() < b.size(); });
  ASSERT_GE(good.size(), 3u);
  double const nan = std::numeric_limits<double>::quiet_NaN();
  std::list<ConsPoint<4>> withFailure(good.begin(), good.end());
  withFailure.insert(std::next(withFailure.begin()), pt(nan, nan, nan, nan));
  std::list<ConsPoint<4>> failingFirst(good.begin(), good.end());
  failingFirst.push_front(pt(nan, nan, nan, nan));
  std::list<ConsPoint<4>> two(good.begin(), std::next(good.begin(), 2));
  auto count = [&](Polylines const& raw) {
    f.secBif.makeClassification(raw);
    std::size_t points = 0;
    for (auto const& line : f.secBif.plCurve())
      for (auto const& p : line) {
        EXPECT_FALSE(std::isnan(p.coords_[0]));
        ++points;
      }
    return points;
  };
  std::size_t const alone = count(Polylines{good});
  // Of the three, only the first polyline, without its failing point.
  EXPECT_EQ(count(Polylines{withFailure, failingFirst, two}), alone);
  EXPECT_EQ(count(Polylines{two}), 0u);
}

// The change point: at a position other than the primary index where the
// signs differ; equal real parts there give the midpoint; a candidate that
// cannot be made is reported and the next position tried; without any,
// the second point with its type.
TEST(SecBifClassification, ChangePoints) {
  SecBifFixture f;
  f.secBif.make();
  auto const& line = f.secBif.plCurve().front();
  ASSERT_GE(line.size(), 2u);
  ClassShockPoint<2> p1 = line.front();
  unsigned const i0 = f.secBif.classification().findPrimarySonicIndex(f.law, p1.coords_);
  unsigned const i = i0 == 3 ? 2 : 3;
  ClassShockPoint<2> p2 = *std::next(line.begin());
  p2.signs_ = p1.signs_;
  p2.signs_[i] = p1.signs_[i] == '+' ? '-' : '+';
  p2.spectrum_[i] = p1.spectrum_[i];
  p2.viscSignsType_ = ViscSignsType::Signs_MMM0;
  ClassShockPoint<2> out;
  f.secBif.classification().makeChangePoint(p1, p2, out);
  V4 const mid = 0.5 * (p1.coords_ + p2.coords_);
  // The sonic state of the change point is the midpoint's state there.
  std::size_t const first = i0 < 2 ? 0 : 2;
  EXPECT_NEAR(out.coords_[first], mid[first], 1e-12);
  EXPECT_NEAR(out.coords_[first + 1], mid[first + 1], 1e-12);

  // A second point that cannot be made: the candidate fails, is reported,
  // and the result is the second point with its type.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  ClassShockPoint<2> bad = p2;
  bad.coords_ = makeVector(nan, nan, nan, nan);
  testing::internal::CaptureStderr();
  f.secBif.classification().makeChangePoint(p1, bad, out);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("SecBifClassification::makeChangePoint(): makePoint() failed for change point\nmiddleCoords: "),
            std::string::npos)
      << err;
  EXPECT_EQ(out.viscSignsType_, ViscSignsType::Signs_MMM0);

  // Signs that differ only at the primary index: the second point itself.
  ClassShockPoint<2> p3 = *std::next(line.begin());
  p3.signs_ = p1.signs_;
  p3.signs_[i0] = '+';
  p3.viscSignsType_ = ViscSignsType::Signs_MMM0;
  f.secBif.classification().makeChangePoint(p1, p3, out);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(out.coords_[k], p3.coords_[k], 1e-9);
  EXPECT_EQ(out.viscSignsType_, ViscSignsType::Signs_MMM0);
}

// A small sonic classification: the type is the sign of x0 (Signs_000P
// for x0 > 0, Signs_M000 otherwise), a change point is the crossing of
// x0 = 0.
class SignOfFirstCoordinate : public SonicClassification {
public:
  using SonicClassification::SonicClassification;
  void makePoint(DVec4 const& x, ClassShockPoint<2>& p) const override {
    p.coords_ = x;
    p.viscSignsType_ = x[0] > 0 ? ViscSignsType::Signs_000P : ViscSignsType::Signs_M000;
  }
  void makeChangePoint(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b,
                       ClassShockPoint<2>& c) const override {
    double const t = a.coords_[0] / (a.coords_[0] - b.coords_[0]);
    makePoint(a.coords_ + t * (b.coords_ - a.coords_), c);
    c.viscSignsType_ = ViscSignsType::CENTER_TO_CENTER;
  }
};

TEST(SonicClassification, SplitsPolylinesAtTypeChanges) {
  GradientQuadraticLaw law;
  Sense sense = Sense::Backward;
  SignOfFirstCoordinate c(law, sense);
  EXPECT_EQ(c.search_string(), "Sonic Classification");
  Polylines const raw{{pt(1, 0, 0, 0), pt(0.5, 1, 0, 0), pt(-0.5, 2, 0, 0), pt(-1, 3, 0, 0), pt(1, 4, 0, 0)},
                      {pt(-2, 0, 0, 0)}};
  c.makeClassification(raw);
  EXPECT_EQ(c.actualSense(), Sense::Backward);
  ASSERT_EQ(c.changePointList().size(), 2u);
  EXPECT_DOUBLE_EQ(c.changePointList().front().coords_[1], 1.5);
  EXPECT_DOUBLE_EQ(c.changePointList().back().coords_[1], 3.5);
  ASSERT_EQ(c.plCurve().size(), 4u);
  auto it = c.plCurve().begin();
  // Each run ends on the change point with its own type and the next starts
  // on it with the new type.
  EXPECT_EQ(it->size(), 3u);
  EXPECT_EQ(it->back().viscSignsType_, ViscSignsType::Signs_000P);
  ++it;
  EXPECT_EQ(it->size(), 4u);
  EXPECT_EQ(it->front().viscSignsType_, ViscSignsType::Signs_M000);
  EXPECT_DOUBLE_EQ(it->front().coords_[1], 1.5);
  EXPECT_EQ(it->back().viscSignsType_, ViscSignsType::Signs_M000);
  ++it;
  EXPECT_EQ(it->size(), 2u);
  EXPECT_EQ(it->front().viscSignsType_, ViscSignsType::Signs_000P);
  ++it;
  EXPECT_EQ(it->size(), 1u);
  // The change-point table links the ends of the middle line.
  auto const& middle = *std::next(c.plCurve().begin());
  EXPECT_DOUBLE_EQ(c.table().frontChangePoint(middle).coords_[1], 1.5);
  EXPECT_DOUBLE_EQ(c.table().backChangePoint(middle).coords_[1], 3.5);
}

TEST(SonicClassification, HelpersFillPointsFromShocks) {
  GradientQuadraticLaw law;
  ShockWave<2> w;
  w.refState_ = makeVector(1.0, 2.0);
  w.oppState_ = makeVector(3.0, 4.0);
  w.sense_ = Sense::Backward;
  w.shockSpeed_ = 0.7;
  w.viscSignsType_ = ViscSignsType::Signs_000P;
  w.viscSigns_ = "000+";
  w.leftEvs_ = evs(-1, 2);
  w.rightEvs_ = evs(-3, 4);
  ClassShockPoint<2> p;
  SonicClassification::makeChangePointFromShockWave(w, p);
  EXPECT_EQ(p.coords_, makeVector(3.0, 4.0, 1.0, 2.0));
  EXPECT_EQ(p.shockSpeed_, 0.7);
  EXPECT_EQ(p.signs_, "000+");
  EXPECT_EQ(p.spectrum_[1].real, 2.0);
  EXPECT_EQ(p.spectrum_[2].real, -3.0);
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Signs_000P);

  EigenvaluesExpression<2> e(law);
  Evs l, r;
  double s = 0;
  SonicClassification::getEigenvalues(e, makeVector(0.1, 0.2, -0.3, 0.4), l, r, s);
  Evs l2, r2;
  double s2 = 0;
  viscEigenvalues<2>(law, makeVector(0.1, 0.2), makeVector(-0.3, 0.4), l2, r2, s2);
  EXPECT_DOUBLE_EQ(s, s2);
  EXPECT_DOUBLE_EQ(l[0].real, l2[0].real);
  EXPECT_DOUBLE_EQ(r[1].real, r2[1].real);
}

// Hand-made lines of shock points: left states along the u axis.
ClassShockPoint<2> shock(double uL, double uR, ViscSignsType t) {
  ClassShockPoint<2> p;
  p.coords_ = makeVector(uL, 0.0, uR, 1.0);
  p.viscSignsType_ = t;
  return p;
}

struct ConsultFixture {
  GradientQuadraticLaw law;
  Grid<2> grid = pairGrid(makeVector(-1.0, -1.0), makeVector(1.0, 1.0), 5);
  Scales<2> scales{grid};
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  ParallelMode mode = ParallelMode::Serial;
  bool noPrecalculation = false;
  double factor = 2.0;
  Family lf = Family::Fast, rf = Family::Slow;
  CurveAttributes attributes;
  CalcMode calcMode = CalcMode::General;
  UnclassifiedDoubleSonic rawDS{law, grid, grid, lf, rf, sense, projection, mode, noPrecalculation, factor};
  DoubleSonic ds{rawDS, law, scales, lf, rf, sense, projection, attributes};
  CalcModeSelectorResult<DoubleSonic> dsSelector{ds, ds, calcMode};
  UnclassifiedSecBif rawSB{law, grid, grid, sense, projection, mode, noPrecalculation, factor};
  SecBif sb{rawSB, law, scales, sense, projection, attributes};
  CalcModeSelectorResult<SecBif> sbSelector{sb, sb, calcMode};

  // Two lines: (0 -> 1) of types A, B and (0.5 -> 1.5) of type C, whose
  // left states meet those of the first line at u = 0.5 and u = 1.
  void fill(Classification<2, 4, ClassShockPoint<2>>& c) {
    c.plCurve_ = {{shock(0, 5, ViscSignsType::Signs_000P), shock(1, 6, ViscSignsType::Signs_M000)},
                  {shock(0.5, 7, ViscSignsType::Signs_0P00), shock(1.5, 8, ViscSignsType::Signs_0P00)}};
  }
};

TEST(PairLociConsults, DoubleSonicStaysOnTheFirstPointAtOneHalf) {
  ConsultFixture f;
  f.fill(f.ds.classification());
  DoubleSonicSigns signs(f.dsSelector, f.sense);
  EXPECT_EQ(signs.name(), "Double Sonic Signs");
  EXPECT_EQ(signs.text(), "????");
  // Exactly half way along the first segment, 0.1 above it.
  signs.startingPoint_ = makeVector(0.5 * (0.0 + 1.0) - 0.0, 0.1);
  signs.make();
  ASSERT_TRUE(signs.valid());
  // Snapped to u = 0 (alpha 0.5 is not past the middle): the point of type
  // 000+ alone lies that near.
  EXPECT_EQ(signs.startingPoint_, makeVector(0.0, 0.0));
  EXPECT_EQ(signs.text(), "000+");
  // Past the middle: snapped to u = 1, where both lines lie within reach.
  signs.startingPoint_ = makeVector(0.9, 0.6);
  signs.make();
  EXPECT_EQ(signs.startingPoint_, makeVector(1.0, 0.0));
  EXPECT_EQ(signs.text(), "-000, 0+00");
  signs.startingPoint_ = makeVector(0.9, 0.1);
  signs.make();
  EXPECT_EQ(signs.text(), "-000");
}

TEST(PairLociConsults, SecondaryBifurcationInterpolates) {
  ConsultFixture f;
  f.fill(f.sb.classification());
  SecBifSigns signs(f.sbSelector, f.sense);
  EXPECT_EQ(signs.name(), "Secondary Bifurcation Signs");
  signs.startingPoint_ = makeVector(0.5, 0.1);
  signs.make();
  ASSERT_TRUE(signs.valid());
  // Not snapped to u = 0 as the double sonic consult is: at u = 0.5 only
  // the second line's first point lies within reach.
  EXPECT_EQ(signs.startingPoint_, makeVector(0.5, 0.0));
  EXPECT_EQ(signs.text(), "0+00");
  signs.startingPoint_ = makeVector(0.75, 0.3);
  signs.make();
  EXPECT_EQ(signs.startingPoint_, makeVector(0.75, 0.0));
  EXPECT_EQ(signs.text(), "-000, 0+00");
  // The right states (Sense Backward): along v = 1 from u = 5 to 8.
  f.sense = Sense::Backward;
  signs.startingPoint_ = makeVector(7.2, 1.3);
  signs.make();
  EXPECT_EQ(signs.startingPoint_, makeVector(7.2, 1.0));
  EXPECT_EQ(signs.text(), "0+00");
}

TEST(PairLociConsults, AnInvalidCorrespondenceGivesNothing) {
  ConsultFixture f;
  f.ds.classification().plCurve_ = {{shock(0, 5, ViscSignsType::Signs_000P)}};
  DoubleSonicSigns ds(f.dsSelector, f.sense);
  SecBifSigns sb(f.sbSelector, f.sense);
  for (Consult* c : {static_cast<Consult*>(&ds), static_cast<Consult*>(&sb)}) {
    c->startingPoint_ = makeVector(0.1, 0.1);
    c->endingPoint_ = makeVector(0.5, 0.5);
    c->make();
    EXPECT_TRUE(c->info(plenar::Space("State", 2)).empty());
  }
  EXPECT_EQ(ds.text(), "");
  EXPECT_FALSE(ds.valid());
  EXPECT_EQ(sb.text(), "");
}

// A copy's correspondence reads the copy's own lines; the JSON keys.
TEST(PairLoci, CopiesAndJSON) {
  ConsultFixture f;
  EXPECT_EQ(f.ds.sense(), Sense::Unrecognized);
  f.fill(f.ds.classification());
  f.fill(f.sb.classification());
  DoubleSonic const dsCopy(f.ds);
  SecBif const sbCopy(f.sb);
  f.ds.classification().plCurve_.clear();
  f.sb.classification().plCurve_.clear();
  EXPECT_FALSE(f.ds.correspondence().isValid());
  EXPECT_TRUE(dsCopy.correspondence().isValid());
  EXPECT_TRUE(sbCopy.correspondence().isValid());

  nlohmann::json j;
  to_json(j, dsCopy);
  EXPECT_EQ(j["classif_"]["actual_leftFamily_"], "Fast");
  EXPECT_EQ(j["classif_"]["actual_rightFamily_"], "Slow");
  EXPECT_EQ(j["classif_"]["actual_sense_"], "Unrecognized");
  EXPECT_EQ(j["classif_"]["classif_"]["plCurve_"].size(), 2u);
  f.rawSB.plCurve() = {{pt(1, 2, 3, 4), pt(5, 6, 7, 8)}};
  nlohmann::json k;
  to_json(k, sbCopy);
  ASSERT_TRUE(k.contains("unclassifiedSecBif_.plCurve()"));
  EXPECT_EQ(k["unclassifiedSecBif_.plCurve()"].size(), 1u);
  EXPECT_EQ(k["unclassifiedSecBif_.plCurve()"][0].size(), 2u);
  EXPECT_EQ(k["classif_"]["actual_sense_"], "Forward");
  nlohmann::json u;
  to_json(u, f.rawSB);
  EXPECT_EQ(u["contourResult_"]["plCurve_"].size(), 1u);
}

}  // namespace

namespace {

// The double sonic picture draws the sides that Sense and Projection call
// for: the left states, both, or none.
TEST(PairLoci, DoubleSonicPictureDrawsTheSidesOfSenseAndProjection) {
  ConsultFixture f;
  f.fill(f.ds.classification());
  plenar::Space const space("State", 2);
  struct Case {
    Sense sense;
    Projection projection;
    std::size_t polylines;
  } const cases[] = {{Sense::Forward, Projection::Left, 2},
                     {Sense::Forward, Projection::Both, 4},
                     {Sense::Backward, Projection::Left, 2},
                     {Sense::Unrecognized, Projection::Left, 0}};
  for (Case const& c : cases) {
    f.sense = c.sense;
    f.projection = c.projection;
    // The lines' picture comes first.
    auto const objects = sceneObjects(f.ds.generalGeomObj(space));
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(sceneObjects(objects.front()).size(), c.polylines) << static_cast<int>(c.sense) << ' ' << static_cast<int>(c.projection);
  }
}

// The extension of all secondary bifurcation lines: one base curve per line
// through its left states, always with the projection Left.
TEST(PairLoci, ContourCurvesExtensionExtendsTheLeftStatesOfEveryLine) {
  ConsultFixture f;
  f.fill(f.sb.classification());
  Grid<1> const parameterGrid(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                                        Shape::Rectangular),
                              VecMat::FixedVector<unsigned long, 1>(11ul), VecMat::FixedVector<unsigned long, 1>(0ul));
  Interval speeds;
  Family family = Family::Slow;
  Projection const right = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  SignsChoice signs = SignsChoice::All;
  ContourCurvesExtension<SecBif> extension(f.sb, f.law, f.scales, f.grid, parameterGrid, speeds, family, f.sense,
                                           right, side, signs, f.attributes, f.mode, f.factor);
  EXPECT_EQ(extension.projectionSetting(), Projection::Left);
  EXPECT_EQ(&extension.projectionSetting(), &ContourCurvesExtension<SecBif>::defaultProjection());
  std::vector<::Curve<2>> curves(5);
  extension.setUpCurves(curves);
  ASSERT_EQ(curves.size(), 2u);
  ASSERT_EQ(curves[1].vCurve_.size(), 2u);
  EXPECT_EQ(curves[0].vCurve_[1], makeVector(1.0, 0.0));
  EXPECT_EQ(curves[1].vCurve_[0], makeVector(0.5, 0.0));
}

}  // namespace
