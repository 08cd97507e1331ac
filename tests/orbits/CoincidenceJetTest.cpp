// The coincidence function: its closed form for a law with DG = I, the
// discriminant of the characteristic speeds, the double speed, and its
// gradient against difference quotients.
#include <cmath>

#include <gtest/gtest.h>

#include "TamsinConsLaw.h"
#include "loci/CoincidenceJet.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "DifferenceQuotients.h"
#include "TestLaw.h"
#include "TestVectors.h"

namespace {

double value(CoincidenceJet<2> const& jet, V2 const& U) {
  VecMat::FixedVector<double, 1> v;
  jet.evaluate(v, U);
  return v[0];
}

}  // namespace

TEST(CoincidenceJet, ClosedFormForTheIdentityAccumulation) {
  // DG = I, DF = [[2u, c], [2v, 2u + 2v]]: (a - d)^2 + 4 b c = 4 v^2 + 8 c v,
  // zero at v = 0 and v = -2c, negative between (a complex pair).
  TestLaw const law(-0.1);
  CoincidenceJet<2> const jet(law);
  EXPECT_EQ(jet.max_order, 1u);
  for (V2 const& U : {v2(0.3, 0.7), v2(-0.2, 0.1), v2(1.5, -0.4)}) {
    double const v = U[1];
    EXPECT_NEAR(value(jet, U), 4 * v * v - 0.8 * v, 1e-14) << U;
  }
  // Where it vanishes the double speed is (a + d) / 2 = 2u + v.
  EXPECT_NEAR(value(jet, v2(0.3, 0.2)), 0.0, 1e-15);
  EXPECT_NEAR(jet.evaluateSpeed(v2(0.3, 0.2)), 0.8, 1e-14);
  EigenvaluesExpression<2> const speeds(law);
  std::array<Eigenvalue, 2> evs;
  speeds.get(v2(0.3, 0.1), evs);
  EXPECT_NE(evs[0].imag, 0.0);
  EXPECT_LT(value(jet, v2(0.3, 0.1)), 0.0);
}

TEST(CoincidenceJet, IsTheDiscriminantOfTheSpeeds) {
  // Delta = (det DG)^2 (lambda2 - lambda1)^2 for real speeds.
  TamsinConsLaw const law;
  TestLaw const test(0.3, 0.5);
  for (ConsLaw<2> const* l : {static_cast<ConsLaw<2> const*>(&law), static_cast<ConsLaw<2> const*>(&test)}) {
    CoincidenceJet<2> const jet(*l);
    EigenvaluesExpression<2> const speeds(*l);
    for (V2 const& U : {v2(0.1, 0.2), v2(0.6, 0.3), v2(0.2, 0.7), v2(0.45, 0.45)}) {
      ConsLaw<2>::DVec G, F;
      ConsLaw<2>::DMat DG, DF;
      ConsLaw<2>::Hessians D2G, D2F;
      l->evaluate(G, DG, D2G, F, DF, D2F, U, 1);
      double const q = DG(0, 0) * DG(1, 1) - DG(0, 1) * DG(1, 0);
      std::array<Eigenvalue, 2> evs;
      speeds.get(U, evs);
      ASSERT_EQ(evs[0].imag, 0.0);
      double const gap = evs[1].real - evs[0].real;
      EXPECT_NEAR(value(jet, U), q * q * gap * gap, 1e-10 * (1 + q * q * gap * gap)) << U;
    }
  }
}

// A bound on the size of the coincidence function of both laws and of its
// third derivatives, for the tolerances of its difference quotients.
constexpr double coincidenceSize = 1e3;

TEST(CoincidenceJet, GradientAgainstDifferenceQuotients) {
  TamsinConsLaw law;
  law.muw() = 0.5;
  law.muo() = 1.7;
  law.grw() = 0.3;
  TestLaw const test(0.3, 0.5);
  for (ConsLaw<2> const* l : {static_cast<ConsLaw<2> const*>(&law), static_cast<ConsLaw<2> const*>(&test)}) {
    CoincidenceJet<2> const jet(*l);
    for (V2 const& U : {v2(0.1, 0.2), v2(0.6, 0.3), v2(0.2, 0.7)}) {
      VecMat::FixedVector<double, 1> v;
      Jet<2, 1>::Jacobian D;
      Jet<2, 1>::Hessians H;
      jet.evaluate(v, D, H, U, 1);
      EXPECT_DOUBLE_EQ(v[0], value(jet, U));
      EXPECT_TRUE(quotients::jacobianAgrees(jet, U, coincidenceSize)) << U;
    }
  }
}
