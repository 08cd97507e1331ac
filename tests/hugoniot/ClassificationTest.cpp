// The classification of Hugoniot loci by viscous signs, checked against
// eigenvalues computed independently at both states of each shock.
#include <gtest/gtest.h>

#include <sstream>

#include "DifferenceQuotients.h"
#include "HugoniotFixtures.h"
#include "loci/Classification.h"
#include "loci/HugoniotClassification.h"
#include "numerics/conslaw/EigenSigns.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "loci/ClosestChangePoint.h"
#include "loci/LeftImpJet.h"
#include "loci/RightImpJet.h"
#include "loci/ShockWaveResult.h"
#include "helia/Debug.h"
#include "StreamCapture.h"

using namespace hugoniot_test;

namespace {

using Evs = std::array<Eigenvalue, 2>;

// The four characteristic speeds minus the shock speed, reference state
// first, from the ordinary eigenproblem (Lax form, identity viscosity).
std::array<double, 4> relativeSpeeds(ConsLaw<2> const& law, V2 const& U0, V2 const& U) {
  double s = 0;
  rhResidual(law, U0, U, &s);
  Evs e0, e1;
  jacobianEigenvalues(law, U0, e0);
  jacobianEigenvalues(law, U, e1);
  return {e0[0].real - s, e0[1].real - s, e1[0].real - s, e1[1].real - s};
}

bool isRefType(ViscSignsType t) { return t == ViscSignsType::Slow_RefState || t == ViscSignsType::Fast_RefState; }

bool complexAt(ConsLaw<2> const& law, V2 const& U) {
  Evs e;
  jacobianEigenvalues(law, U, e);
  return e[0].imag != 0;
}

// Every change point between lines is either a shock on the locus at which
// one of the four relative speeds vanishes, that speed having opposite signs
// on the lines that meet there (at their points next to the change point),
// or the place where a complex pair of speeds arises, real on one side and
// complex on the other.
void expectChangePointsAtCrossings(LocusSetup& s, std::size_t minSonic) {
  auto const& c = s.hugoniot.classification();
  V2 const U0 = s.refState;
  std::size_t sonic = 0;
  for (auto const& X : c.changePointList()) {
    if (isRefType(X.viscSignsType_)) continue;
    if (norm(X.coords_ - U0) < 3 * s.scales.cellSize_[0]) continue;
    std::vector<V2> sides;
    for (auto const& line : c.plCurve()) {
      if (line.size() < 3) continue;
      if (&c.table().backChangePoint(line) == &X) sides.push_back(std::prev(line.end(), 2)->coords_);
      if (&c.table().frontChangePoint(line) == &X) sides.push_back(std::next(line.begin())->coords_);
    }
    if (sides.size() != 2) continue;
    // Within a grid cell of the locus.
    EXPECT_LT(rhResidual(s.law, U0, X.coords_), s.scales.cellSize_[0] * s.scales.cellSize_[0]) << X.coords_;
    if (complexAt(s.law, sides[0]) != complexAt(s.law, sides[1])) continue;
    auto const r = relativeSpeeds(s.law, U0, X.coords_);
    std::size_t k = 0;
    for (std::size_t i = 1; i < 4; ++i)
      if (std::abs(r[i]) < std::abs(r[k])) k = i;
    EXPECT_LT(std::abs(r[k]), 1e-4) << X.coords_;
    EXPECT_LT(rhResidual(s.law, U0, X.coords_), 1e-5) << X.coords_;
    double const a = relativeSpeeds(s.law, U0, sides[0])[k];
    double const b = relativeSpeeds(s.law, U0, sides[1])[k];
    EXPECT_LT(a * b, 0.0) << X.coords_ << " index " << k;
    ++sonic;
  }
  EXPECT_GE(sonic, minSonic);
}

TEST(HugoniotClassification, ChangePointsWhereACharacteristicSpeedCrossesTheShockSpeed) {
  AnalyticLaw law(0.2);
  LocusSetup a(law, makeGrid(vec(-1, -1), vec(1, 1), 129));
  a.refState = vec(0.3, 0.4);
  a.hugoniot.make();
  expectChangePointsAtCrossings(a, 1);

  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  LocusSetup t(tamsin, makeGrid(vec(0, 0), vec(1, 1), 129, Shape::Triangular));
  t.refState = vec(0.2, 0.3);
  t.hugoniot.make();
  expectChangePointsAtCrossings(t, 1);
}

// The sign strings and types of the classified points: interior points
// carry the signs of the independently computed speeds, reference state
// first for Forward and last for Backward; the first change points are the
// reference state as the slow and fast shock of zero strength.
TEST(HugoniotClassification, SignStringsTypesAndReferenceStatePoints) {
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    TamsinConsLaw tamsin;
    plainThreePhase(tamsin);
    LocusSetup t(tamsin, makeGrid(vec(0, 0), vec(1, 1), 65, Shape::Triangular));
    t.refState = vec(0.2, 0.3);
    t.sense = sense;
    t.hugoniot.make();
    auto const& c = t.hugoniot.classification();
    ASSERT_GE(c.changePointList().size(), 2u);
    auto it = c.changePointList().begin();
    EXPECT_EQ(it->viscSignsType_, ViscSignsType::Slow_RefState);
    EXPECT_EQ(it->signs_, "0+0+");
    ++it;
    EXPECT_EQ(it->viscSignsType_, ViscSignsType::Fast_RefState);
    EXPECT_EQ(it->signs_, "-0-0");
    EXPECT_EQ(c.sense(), sense);
    std::size_t n = 0;
    for (auto const& line : c.plCurve()) {
      if (line.size() < 3) continue;
      for (auto p = std::next(line.begin()); p != std::prev(line.end()); ++p) {
        auto const r = relativeSpeeds(tamsin, t.refState, p->coords_);
        auto sign = [](double x) { return x > 0 ? '+' : x < 0 ? '-' : '0'; };
        std::string const ref = std::string(1, sign(r[0])) + sign(r[1]);
        std::string const st = std::string(1, sign(r[2])) + sign(r[3]);
        EXPECT_EQ(p->signs_, (sense == Sense::Forward ? ref + st : st + ref)) << p->coords_;
        EXPECT_NEAR(p->spectrum_[0].real, r[0], 1e-9);
        EXPECT_NEAR(p->spectrum_[3].real, r[3], 1e-9);
        EXPECT_EQ(p->viscSignsType_, (Classification<2, 2, ClassPoint<2>>::viscSignsType(line)));
        ++n;
      }
    }
    EXPECT_GT(n, 50u);
  }
}

TEST(HugoniotClassification, ComplexReferenceStateIsTheOnlyInitialChangePoint) {
  AnalyticLaw law(-0.5);  // 4 v^2 + 8 c v < 0 at v = 0.3: a complex pair
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  s.refState = vec(0.2, 0.3);
  s.hugoniot.make();
  auto const& c = s.hugoniot.classification();
  EXPECT_FALSE(c.isRefStateHyperbolic());
  ASSERT_FALSE(c.changePointList().empty());
  auto const t = c.changePointList().front().viscSignsType_;
  EXPECT_TRUE(t == ViscSignsType::Complex_Left_Transport || t == ViscSignsType::Complex_Right_Transport);
}

TEST(HugoniotClassification, ClosestChangePointWarnsWhenEmptyAndPicksTheReferenceStateByDirection) {
  AnalyticLaw law(0.0);
  V2 U0 = vec(0.2, 0.3);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 33);
  Scales<2> scales(grid);
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  HugoniotClassification<2> c(law, scales, grid, U0, sense, projection);
  std::string const err = captureStderr([&] { c.closestChangePoint(U0, ViscSignsType::Unrecognized); });
  EXPECT_EQ(err, "WARNING: HugoniotClassification<N>::closestChangePoint(): Classif::changePointList() is empty\n");
  c.makeClassification({});
  // Speeds 2p and 2q: slow eigenvector along p (u), fast along q with p fixed (v).
  EXPECT_EQ(c.closestChangePoint(U0 + vec(0.01, -0.01), ViscSignsType::Unrecognized).viscSignsType_,
            c.slowRefState().viscSignsType_);
  EXPECT_EQ(c.closestChangePoint(U0 + vec(0.01, 0.02), ViscSignsType::Unrecognized).shockSpeed_,
            c.fastRefState().shockSpeed_);
}

// The container itself.
using C = Classification<2, 2, ClassPoint<2>>;
class Plain : public C {
public:
  void makeClassification(std::list<std::list<ConsPoint<2>>> const&) override {}
};

ClassPoint<2> point(double x, double y, ViscSignsType t) {
  ClassPoint<2> p(vec(x, y), 0.5);
  p.viscSignsType_ = t;
  p.signs_ = "++-+";
  return p;
}

TEST(Classification, TableTextAndCopies) {
  using V = ViscSignsType;
  Plain c;
  std::ostringstream os;
  c.insert(os);
  EXPECT_EQ(os.str().rfind("Classification\n# n_comps: 0\n", 0), 0u);
  c.changePointList_ = {point(0, 0, V::Slow_RefState), point(1, 1, V::Slow_Left_Sonic), point(1, 1, V::Fast_Left_Sonic),
                        point(0, 0, V::Fast_Right_Sonic)};
  c.plCurve_ = {{point(0, 0, V::Slow_Shock), point(0.5, 0.5, V::Fast_Shock), point(1, 1, V::Slow_Shock)},
                {point(2, 2, V::Transitional), point(3, 3, V::Slow_Shock)}};
  c.makeChangePointTable();
  auto const& l0 = c.plCurve_.front();
  auto const& l1 = c.plCurve_.back();
  // The reference-state type is skipped; of two at one place the earlier counts.
  EXPECT_EQ(c.table().frontChangePoint(l0).viscSignsType_, V::Fast_Right_Sonic);
  EXPECT_EQ(c.table().backChangePoint(l0).viscSignsType_, V::Slow_Left_Sonic);
  EXPECT_EQ(&c.table().frontChangePoint(l1), &l1.front());
  EXPECT_EQ(C::viscSignsType(l0), V::Fast_Shock);
  EXPECT_EQ(C::viscSignsType(l1), V::Transitional);
  Plain copy(c);
  auto const& cl0 = copy.plCurve_.front();
  auto const& f = copy.table().frontChangePoint(cl0);
  EXPECT_EQ(&f, &copy.changePointList_.back());
  std::ostringstream text;
  c.insert(text);
  Plain back;
  std::istringstream is(text.str());
  back.extract(is);
  EXPECT_TRUE(is);
  ASSERT_EQ(back.plCurve_.size(), 2u);
  EXPECT_EQ(back.plCurve_.front().size(), 3u);
  EXPECT_EQ(&back.table().frontChangePoint(back.plCurve_.front()), &back.plCurve_.front().front());
}

}  // namespace

namespace {

// The implicit shock jets against central differences of their values.
TEST(ImplicitShockJets, JacobiansMatchDifferenceQuotients) {
  TestLaw law(0.3, 0.7);
  V2 const Uref = vec(0.2, 0.4);
  V2 Gref, Fref;
  accumulationAndFlux(law, Uref, Gref, Fref);
  LeftImpJet<2> left(law);
  RightImpJet<2> right(law);
  left.Gref_ = right.Gref_ = Gref;
  left.Fref_ = right.Fref_ = Fref;
  left.speed_ = 0.8;
  V2 const U = vec(0.55, -0.3);
  EXPECT_TRUE(quotients::jacobianAgrees(left, U));
  EXPECT_TRUE(quotients::jacobianAgrees(right, U));
  // With speed 0 the left jet is the jump of the flux.
  left.speed_ = 0;
  V2 y;
  left.evaluate(y, U);
  V2 G, F;
  accumulationAndFlux(law, U, G, F);
  EXPECT_LT(norm(y - (F - Fref)), 1e-15);
}

TEST(ClosestChangePoint, SnapsToTheNearestChangePointAndNamesItsType) {
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  LocusSetup t(tamsin, makeGrid(vec(0, 0), vec(1, 1), 65, Shape::Triangular));
  t.refState = vec(0.2, 0.3);
  CalcMode mode = CalcMode::General;
  CalcModeSelectorResult<Hugoniot<2>> selector(t.hugoniot, t.hugoniot, mode);
  selector.make();
  auto const& cps = t.hugoniot.classification().changePointList();
  ASSERT_GT(cps.size(), 2u);
  ClassPoint<2> const target = *std::next(cps.begin(), 2);
  V2 state = target.coords_ + vec(1e-4, -1e-4);
  ClosestChangePoint closest(selector, state);
  closest.make();
  EXPECT_EQ(state, target.coords_);
  EXPECT_EQ(closest.name(), "Change Point");
  ClosestChangePointConsult consult(selector);
  consult.startingPoint_ = target.coords_ + vec(-1e-4, 1e-4);
  consult.endingPoint_ = consult.startingPoint_ + vec(0.1, 0.0);
  consult.make();
  EXPECT_EQ(consult.startingPoint_, target.coords_);
  plenar::Space space("Test state space", 2);
  plenar::GeomObj info = consult.info(space);
  std::ostringstream name;
  name << target.viscSignsType_;
  EXPECT_EQ(dynamic_cast<plenar::ActualText const&>(*info.actual()).text(), name.str());
}

TEST(ShockWaveResult, LeftStateCyanRightStateMagentaBySense) {
  AnalyticLaw law(0.0);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 33);
  Scales<2> scales(grid);
  V2 ref = vec(0.2, 0.3), opp = vec(0.2, 0.6);
  Family family = Family::Fast;
  Sense sense = Sense::Backward;
  ShockWave<2> wave;
  ShockWaveResult<2> result(law, scales, ref, opp, family, sense, wave);
  result.make();
  EXPECT_EQ(wave.refState_, ref);
  EXPECT_EQ(wave.oppState_, opp);
  EXPECT_NEAR(wave.shockSpeed_, 0.5 + 0.8, 1e-12);  // q + q0 on the line u = u0
  plenar::Space space("Test state space", 2);
  plenar::GeomObj g = result.geomObj(space);
  auto const& scene = sceneObjects(g);
  ASSERT_EQ(scene.size(), 2u);
  auto const& cyan = dynamic_cast<plenar::ActualPoint const&>(*scene.front().actual());
  EXPECT_EQ(cyan.coords()[1], 0.6);  // Backward: the opposite state is the left one
  EXPECT_EQ(cyan.colors().color.b, plenar::Color::CYAN.b);
  EXPECT_EQ(cyan.colors().color.r, plenar::Color::CYAN.r);
}

}  // namespace

namespace {

// Every point of the classified lines is the other state of a shock from U0
// with the speed it stores: reference-state points are U0 itself with one
// of its characteristic speeds, every other point satisfies the
// Rankine-Hugoniot condition with its speed (to the contour's O(h^2)).
void expectPointsCarryTheirSpeeds(LocusSetup& s) {
  V2 const U0 = s.refState;
  Evs e0;
  jacobianEigenvalues(s.law, U0, e0);
  V2 G0, F0;
  accumulationAndFlux(s.law, U0, G0, F0);
  double const h = s.scales.cellSize_[0];
  std::size_t n = 0;
  for (auto const& line : s.hugoniot.plCurve())
    for (auto const& p : line) {
      if (isRefType(p.viscSignsType_)) {
        EXPECT_EQ(p.coords_, U0);
        double const lambda = p.viscSignsType_ == ViscSignsType::Slow_RefState ? e0[0].real : e0[1].real;
        EXPECT_NEAR(p.shockSpeed_, lambda, 1e-12);
        continue;
      }
      V2 G, F;
      accumulationAndFlux(s.law, p.coords_, G, F);
      EXPECT_LT(norm((F - F0) - p.shockSpeed_ * (G - G0)), h * h) << p.coords_;
      ++n;
    }
  EXPECT_GT(n, 50u);
}

TEST(HugoniotClassification, EveryClassifiedPointCarriesItsRankineHugoniotSpeed) {
  AnalyticLaw law(0.2);
  LocusSetup a(law, makeGrid(vec(-1, -1), vec(1, 1), 129));
  a.refState = vec(0.3, 0.4);
  a.hugoniot.make();
  expectPointsCarryTheirSpeeds(a);
  TamsinConsLaw tamsin;
  plainThreePhase(tamsin);
  LocusSetup t(tamsin, makeGrid(vec(0, 0), vec(1, 1), 129, Shape::Triangular));
  t.refState = vec(0.2, 0.3);
  t.hugoniot.make();
  expectPointsCarryTheirSpeeds(t);
}

}  // namespace

namespace {

// On the line u = u0 of the analytic law (c = 0) through U0 = (0.2, 0.3) the
// shock speed is q + q0 (q = u + v): the signs are "---+" for q in (0.6,
// 0.9), and at (0.2, -0.3) the slow speed 0.4 of both states equals the
// shock speed, so two signs change there at once.
std::list<std::list<ConsPoint<2>>> lineOfStates(double v0, double v1, int n) {
  std::list<ConsPoint<2>> l;
  for (int i = 0; i < n; ++i) {
    ConsPoint<2> p;
    p.coords_ = vec(0.2, v0 + (v1 - v0) * i / (n - 1));
    l.push_back(p);
  }
  return {l};
}

TEST(HugoniotClassification, OneTypeGivesOneLineAndASimultaneousCrossingItsChangePoint) {
  AnalyticLaw law(0.0);
  V2 U0 = vec(0.2, 0.3);
  Grid<2> const grid = makeGrid(vec(-1, -1), vec(1, 1), 33);
  Scales<2> scales(grid);
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  HugoniotClassification<2> c(law, scales, grid, U0, sense, projection);
  c.makeClassification(lineOfStates(0.5, 0.7, 9));
  ASSERT_EQ(c.plCurve().size(), 1u);
  EXPECT_EQ(c.plCurve().front().size(), 9u);
  EXPECT_EQ(c.plCurve().front().front().signs_, "---+");
  EXPECT_EQ(c.changePointList().size(), 2u);

  c.makeClassification(lineOfStates(-0.6, -0.05, 12));
  std::size_t found = 0;
  for (auto const& cp : c.changePointList()) {
    if (isRefType(cp.viscSignsType_)) continue;
    EXPECT_LT(norm(cp.coords_ - vec(0.2, -0.3)), 1e-6) << cp.coords_;
    EXPECT_NEAR(cp.shockSpeed_, 0.4, 1e-6);
    ++found;
  }
  EXPECT_GE(found, 1u);
  EXPECT_GE(c.plCurve().size(), 2u);
  EXPECT_LT(norm(c.plCurve().front().back().coords_ - vec(0.2, -0.3)), 1e-6);
  EXPECT_LT(norm(c.plCurve().back().front().coords_ - vec(0.2, -0.3)), 1e-6);
}

}  // namespace

// The classification's trace: with its three channels on, making a locus
// lists the reference-state points, each change point found with the states
// around it, the Newton guesses, the reference-state insertion and the
// change-point table; with them off it writes nothing, and the trace leaves
// the classification as it is.
TEST(HugoniotClassification, ItsChannelsTraceTheChangePointsAndTheTable) {
  AnalyticLaw law(0.2);
  LocusSetup quiet(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  quiet.refState = vec(0.3, 0.4);
  {
    StreamCapture err(std::cerr);
    quiet.hugoniot.make();
    EXPECT_EQ(err.str(), "");
  }
  LocusSetup traced(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  traced.refState = vec(0.3, 0.4);
  std::string trace;
  {
    for (char const* channel : {"Classification", "HugoniotClassification", "ChangePoint"}) Debug::add(channel);
    struct Off {
      ~Off() {
        for (char const* channel : {"Classification", "HugoniotClassification", "ChangePoint"})
          Debug::remove(channel);
      }
    } off;
    StreamCapture err(std::cerr);
    traced.hugoniot.make();
    trace = err.str();
  }
  for (char const* line :
       {"Classification<2>::makeChangePointTable():\n", "slowRefState_", "fastRefState_",
        "HugoniotClassification<2>::breakIntoSingleSignedLines(): change point found\nuA = ", "\nuC = ", "\nuB = ",
        "HugoniotClassification::newton(): guess = ", "HugoniotClassification::detectSignChange(): uA = ",
        "Entering HugoniotClassification<2>::addRefStateIfNecessary():\n",
        "Leaving HugoniotClassification<2>::addRefStateIfNecessary()\n", "front", "back"})
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  auto const& a = quiet.hugoniot.classification();
  auto const& b = traced.hugoniot.classification();
  ASSERT_EQ(a.changePointList().size(), b.changePointList().size());
  auto p = b.changePointList().begin();
  for (auto const& X : a.changePointList()) {
    EXPECT_EQ(X.coords_[0], p->coords_[0]);
    EXPECT_EQ(X.coords_[1], p->coords_[1]);
    EXPECT_EQ(X.viscSignsType_, p->viscSignsType_);
    ++p;
  }
}
