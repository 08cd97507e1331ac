// The derivative of a characteristic speed along its eigenvector against
// laws whose speeds are known in closed form: two Burgers equations (the
// derivative is a difference quotient of the speed along r), a law with a
// linearly degenerate family (zero everywhere), a complex pair (warning and
// the adjugate form), the orientation by the reference direction, the debug
// block and the refusal of derivatives.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "DifferenceQuotients.h"
#include "TestLaw.h"
#include "helia/Debug.h"
#include "numerics/basics/EigenProblem.h"
#include "riemann/contour/DirectionalDerivativeJet.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

// F = (u v, v^2), G = U: speeds v (right eigenvector (1, 0), linearly
// degenerate) and 2v (r = (u, v), d(2v)/dr = 2v); for v > 0 the first is
// the slow family.
class DegenerateLaw : public TestLawInit, public ConsLaw<2> {
public:
  DegenerateLaw() : ConsLaw<2>(static_cast<TestLawInit const&>(*this)) {}
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0], v = U[1];
    G = U;
    F = makeVector(u * v, v * v);
    DG = DMat(std::span<double const>(std::array<double, 4>{1, 0, 0, 1}));
    DF = DMat(std::span<double const>(std::array<double, 4>{v, u, 0, 2 * v}));
    if (order >= 2) {
      D2G[0] = DMat(0.0);
      D2G[1] = DMat(0.0);
      D2F[0] = DMat(std::span<double const>(std::array<double, 4>{0, 1, 1, 0}));
      D2F[1] = DMat(std::span<double const>(std::array<double, 4>{0, 0, 0, 2}));
    }
  }
  void evaluate(DMat& B, Hessians&, DVec const&, unsigned) const override { B = DMat(0.0); }
};

double value(DirectionalDerivativeJet<2> const& jet, V2 const& U) {
  VecMat::FixedVector<double, 1> y;
  jet.evaluate(y, U);
  return y[0];
}

// The speed of a family and its unit right eigenvector at U.
void speedAndVector(ConsLaw<2> const& law, Family f, V2 const& U, double& lambda, V2& r) {
  V2 G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  Eigenpair<2> ep;
  EigenProblem<2>().find_eigenpair(DF, DG, f, ep);
  lambda = ep.eigenvalue.real;
  r = ep.rightReal;
}

TEST(DirectionalDerivativeJet, IsTheDerivativeOfTheSpeedAlongItsEigenvector) {
  // Two Burgers equations with k != 0 in G: the value equals
  // (grad lambda . r)(l DG r), and l DG r = 1, so a central difference of
  // lambda along r (r turned to the direction) must agree.
  TestLaw const law(0.0, 0.3);
  V2 direction = makeVector(1.0, 1.0);
  for (Family family : {Family::Slow, Family::Fast}) {
    DirectionalDerivativeJet<2> const jet(law, direction, family);
    for (V2 const U : {makeVector(0.3, 0.4), makeVector(-0.2, 0.7), makeVector(0.5, -0.3)}) {
      double lambda;
      V2 r;
      speedAndVector(law, family, U, lambda, r);
      if (r * direction < 0) r *= -1.0;
      // The speed along the line U + t r, against t.
      auto const speed = [&](VecMat::FixedVector<double, 1> const& t) {
        double l;
        V2 rr;
        speedAndVector(law, family, U + t[0] * r, l, rr);
        return l;
      };
      double const d = value(jet, U);
      EXPECT_TRUE(quotients::agree([d](std::size_t, std::size_t) { return d; }, speed,
                                   VecMat::FixedVector<double, 1>(0.0)))
          << "family " << static_cast<int>(family);
    }
  }
}

TEST(DirectionalDerivativeJet, VanishesForALinearlyDegenerateFamily) {
  DegenerateLaw const law;
  V2 const direction = makeVector(1.0, 0.0);
  Family const slow = Family::Slow, fast = Family::Fast;
  DirectionalDerivativeJet<2> const degenerate(law, direction, slow);
  DirectionalDerivativeJet<2> const genuine(law, direction, fast);
  for (double u : {-1.0, 0.0, 0.7})
    for (double v : {0.2, 1.0, 3.0}) {
      EXPECT_NEAR(value(degenerate, makeVector(u, v)), 0.0, 1e-12);
      // The fast family: lambda = 2v, so the value is d(2v)/dr = 2 r_1
      // for the right vector r of the pencil turned towards (1, 0).
      double lambda;
      V2 r;
      speedAndVector(law, fast, makeVector(u, v), lambda, r);
      if (r * direction < 0) r *= -1.0;
      EXPECT_DOUBLE_EQ(lambda, 2 * v);
      EXPECT_NEAR(value(genuine, makeVector(u, v)), 2 * r[1], 1e-9)
          << u << ' ' << v;
    }
}

TEST(DirectionalDerivativeJet, ReversingTheDirectionNegatesTheValue) {
  TestLaw const law(0.0, 0.3);
  V2 direction = makeVector(1.0, 0.5);
  Family family = Family::Fast;
  DirectionalDerivativeJet<2> const jet(law, direction, family);
  V2 const U = makeVector(0.3, 0.4);
  double const forward = value(jet, U);
  direction *= -1.0;  // the jet holds the owner's direction
  EXPECT_DOUBLE_EQ(value(jet, U), -forward);
  EXPECT_NE(forward, 0.0);
  // A direction orthogonal to neither r keeps the value's magnitude.
  family = Family::Slow;
  double const slow = value(jet, U);
  direction *= -1.0;
  EXPECT_DOUBLE_EQ(value(jet, U), -slow);
}

TEST(DirectionalDerivativeJet, ComplexSpeedsWarnAndGiveTheAdjugateForm) {
  // c = -1, v = 1: 4 v^2 + 8 c v < 0, a complex pair.
  TestLaw const law(-1.0, 0.0);
  V2 const direction = makeVector(1.0, 0.0);
  Family const family = Family::Slow;
  DirectionalDerivativeJet<2> const jet(law, direction, family);
  V2 const U = makeVector(0.25, 1.0);
  testing::internal::CaptureStderr();
  double const y = value(jet, U);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "WARNING: DirectionalDerivativeJet::evaluate():\neigenvalue for state (0.25 1) is not real\n");
  // With G = U, tr(adj(DG) DF) = tr DF = 4u + 2v, whose derivative along
  // r is 4 r_0 + 2 r_1 for the (real part of the) chosen right vector.
  V2 G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  std::vector<Eigenpair<2>> pairs;
  EigenProblem<2>().find_eigenpairs(DF, DG, pairs);
  V2 r = pairs[0].rightReal;
  if (r * direction < 0) r *= -1.0;
  EXPECT_NEAR(y, 4 * r[0] + 2 * r[1], 1e-12);
}

TEST(DirectionalDerivativeJet, DerivativesAreRefusedAfterTheValueIsWritten) {
  TestLaw const law;
  V2 const direction = makeVector(1.0, 0.0);
  Family const family = Family::Fast;
  DirectionalDerivativeJet<2> const jet(law, direction, family);
  EXPECT_EQ(jet.max_order, 0u);
  VecMat::FixedVector<double, 1> y(-99.0);
  Jet<2, 1>::Jacobian Dy;
  Jet<2, 1>::Hessians D2y;
  V2 const U = makeVector(0.3, 0.4);
  for (unsigned order : {1u, 2u}) {
    y[0] = -99.0;
    try {
      jet.evaluate(y, Dy, D2y, U, order);
      ADD_FAILURE() << "no exception for order " << order;
    } catch (std::logic_error const& e) {
      EXPECT_STREQ(e.what(), "not implemented");
    }
    EXPECT_DOUBLE_EQ(y[0], value(jet, U));
  }
}

TEST(DirectionalDerivativeJet, DebugChannelWritesTheWholeBlockEndingWithTheValue) {
  TestLaw const law;
  V2 const direction = makeVector(1.0, 0.0);
  Family const family = Family::Fast;
  DirectionalDerivativeJet<2> const jet(law, direction, family);
  Debug::add("DirectionalDerivativeJet");
  testing::internal::CaptureStderr();
  double const y = value(jet, makeVector(0.25, 0.5));
  std::string const err = testing::internal::GetCapturedStderr();
  Debug::remove("DirectionalDerivativeJet");
  EXPECT_EQ(err.rfind("DirectionalDerivativeJet(0.25 0.5):\naccumulation = 0.25 0.5\njacobianG:\n", 0), 0u);
  for (char const* item : {"hessianG[1]:\n", "flux = ", "jacobianF:\n", "hessianF[0]:\n", "family = Fast; index = 1\n",
                           "eigenpairList.at(0):\n", "eigenpairList.at(1):\n", "- \u03bb_1 DG + DF:\n",
                           "\u2113_0 DG r_1 = ", "\u2113_1 DG r_1 = 1\n"})
    EXPECT_NE(err.find(item), std::string::npos) << item;
  std::ostringstream last;
  last << "\u2113 (-\u03bb D^2 G + D^2 F) r^2 = " << y << '\n';
  ASSERT_GE(err.size(), last.str().size());
  EXPECT_EQ(err.substr(err.size() - last.str().size()), last.str());
  // Off again: nothing is written.
  testing::internal::CaptureStderr();
  value(jet, makeVector(0.25, 0.5));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
