// The independent evaluation of the three-phase law that the Riemann table
// checks against: its Jacobian against difference quotients, its values
// and eigenvalues against the program's law (a wrong transcription on
// either side shows), its eigenvectors against their defining equations,
// and its viscous-profile search on weak shocks of both families, for which
// exactly the Lax side has a profile.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DifferenceQuotients.h"
#include "TamsinConsLaw.h"
#include "ThreePhaseReference.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

namespace {

using reference::Vec;

std::vector<Vec> const states{{0.2, 0.3}, {0.1, 0.1}, {0.6, 0.2}, {0.05, 0.9}, {0.34, 0.33}, {0.48, 0.48}};

TEST(ThreePhaseReference, JacobianAgreesWithDifferenceQuotients) {
  reference::ThreePhase const law;
  for (Vec const& U : states) {
    reference::Mat const D = law.dflux(U);
    EXPECT_TRUE(quotients::agree([&D](std::size_t i, std::size_t k) { return D[i][k]; },
                                 [&law](Vec const& x) { return law.flux(x); }, U, 1))
        << U[0] << " " << U[1];
  }
}

TEST(ThreePhaseReference, ValuesAndEigenvaluesAgreeWithTheProgramsLaw) {
  reference::ThreePhase const law;
  // The documented value of the defaults at (0.2, 0.3).
  Vec const F = law.flux({0.2, 0.3});
  EXPECT_NEAR(F[0], 0.1052618, 1e-7);
  EXPECT_NEAR(F[1], 0.2368320, 1e-7);
  TamsinConsLaw const program;
  EigenvaluesExpression<2> const eigenvalues(program);
  for (Vec const& U : states) {
    ConsLaw<2>::DVec G, Fp, X;
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    X[0] = U[0];
    X[1] = U[1];
    program.evaluate(G, DG, D2G, Fp, DF, D2F, X, 1);
    Vec const Fr = law.flux(U);
    reference::Mat const Dr = law.dflux(U);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(Fr[i], Fp[i], 1e-14) << U[0] << " " << U[1];
      EXPECT_NEAR(G[i], U[i], 0.0);
      for (int j = 0; j < 2; ++j) EXPECT_NEAR(Dr[i][j], DF(i, j), 1e-12 * (1 + std::fabs(DF(i, j))));
    }
    for (int k = 0; k < 2; ++k) {
      Eigenvalue ev;
      eigenvalues.get(X, ev, k == 0 ? Family::Slow : Family::Fast);
      EXPECT_NEAR(law.eigenvalue(U, k), ev.real, 1e-9 * (1 + std::fabs(ev.real))) << U[0] << " " << U[1] << " " << k;
    }
  }
}

TEST(ThreePhaseReference, EigenvectorsSolveTheirEquations) {
  reference::ThreePhase const law;
  for (Vec const& U : states) {
    auto const lambda = law.eigenvalues(U);
    EXPECT_LE(lambda[0], lambda[1]);
    for (int k = 0; k < 2; ++k) {
      reference::Mat const M = reference::minus(law.dflux(U), lambda[k], law.daccumulation(U));
      Vec const r = law.rightEigenvector(U, k), l = law.leftEigenvector(U, k);
      double const scale = reference::frobenius(law.dflux(U));
      EXPECT_NEAR(reference::norm(r), 1, 1e-15);
      EXPECT_LT(reference::norm(reference::apply(M, r)), 1e-12 * scale) << k;
      EXPECT_LT(reference::norm(Vec{l[0] * M[0][0] + l[1] * M[1][0], l[0] * M[0][1] + l[1] * M[1][1]}), 1e-12 * scale);
    }
    // Left and right eigenvectors of different families are orthogonal.
    if (lambda[1] - lambda[0] > 1e-3) {
      EXPECT_LT(std::fabs(reference::dot(law.leftEigenvector(U, 0), law.rightEigenvector(U, 1))), 1e-10);
    }
  }
}

// The state U+ at distance t from U- on the Hugoniot locus of the family
// (the branch leaving along r_k), and the speed: Newton on the jump
// condition F(U+) - F(U-) = sigma (U+ - U-) in the angle of U+ - U- and
// sigma, from the eigenvector and the eigenvalue at the midpoint.
struct Jump {
  Vec plus;
  double sigma;
};
Jump hugoniotState(reference::ThreePhase const& law, Vec const& Um, int family, double t) {
  Vec const r = law.rightEigenvector(Um, family);
  double theta = std::atan2(r[1], r[0]);
  double sigma = law.eigenvalue(Um + (0.5 * t) * r, family);
  auto residual = [&](double th, double s) {
    Vec const Up = Um + t * Vec{std::cos(th), std::sin(th)};
    return law.flux(Up) - law.flux(Um) - s * (Up - Um);
  };
  for (int it = 0; it < 50; ++it) {
    Vec const R = residual(theta, sigma);
    double const h = 1e-7;
    Vec const Rt = (1 / h) * (residual(theta + h, sigma) - R), Rs = (1 / h) * (residual(theta, sigma + h) - R);
    double const det = Rt[0] * Rs[1] - Rt[1] * Rs[0];
    double const dth = (R[0] * Rs[1] - R[1] * Rs[0]) / det, ds = (Rt[0] * R[1] - Rt[1] * R[0]) / det;
    theta -= dth;
    sigma -= ds;
    if (std::fabs(dth) + std::fabs(ds) < 1e-15) break;
  }
  return {Um + t * Vec{std::cos(theta), std::sin(theta)}, sigma};
}

// Weak shocks (0.003 to 0.05) of both families, at states away from the
// umbilic point and the inflection: the side of the locus on which the
// family's eigenvalue falls across the shock, lambda_k(U+) < sigma <
// lambda_k(U-), has a profile (a Lax shock, or near the gas corner an
// overcompressive one, from a repelling to an attracting node); the other
// side has none.
TEST(ThreePhaseReference, ExactlyTheLaxSideOfAWeakShockHasAProfile) {
  reference::ThreePhase const law;
  for (Vec const& Um : std::vector<Vec>{{0.1, 0.1}, {0.2, 0.3}, {0.6, 0.2}})
    for (int k = 0; k < 2; ++k)
      for (double size : {0.003, 0.01, 0.05})
        for (double side : {1.0, -1.0}) {
          Jump const j = hugoniotState(law, Um, k, side * size);
          ASSERT_LT(reference::norm(law.flux(j.plus) - law.flux(Um) - j.sigma * (j.plus - Um)), 1e-13);
          bool const lax = law.eigenvalue(j.plus, k) < j.sigma && j.sigma < law.eigenvalue(Um, k);
          reference::Profile const p = reference::viscousProfile(law, Um, j.plus, j.sigma, 1e-3 * size);
          EXPECT_EQ(p.found, lax) << "family " << k + 1 << " from " << Um[0] << " " << Um[1] << " by "
                                  << side * size << " (" << p.kind << ", miss " << p.miss << ")";
        }
}

// Along an integral curve dF = lambda dG, so the integral a fan follows,
// Q = int lambda dG, equals F(end) - F(start): for fans of both families
// from states on both sides of the umbilic point, to 1e-10 at the step 1e-3
// (the fourth-order error, some 1e-12), and each ends at the speed asked
// for.
TEST(ThreePhaseReference, AFanIntegratesTheFluxAlongItsIntegralCurve) {
  reference::ThreePhase const law;
  int reached = 0;
  for (Vec const& U : {Vec{0.2, 0.3}, Vec{0.1, 0.1}, Vec{0.45, 0.4}})
    for (int family : {0, 1}) {
      double const lambda = law.eigenvalue(U, family);
      Vec const r = law.rightEigenvector(U, family);
      // The side on which the eigenvalue grows.
      double const growth = law.eigenvalue(U + 1e-6 * r, family) - law.eigenvalue(U - 1e-6 * r, family);
      Vec const towards = U + (growth > 0 ? 1e-3 : -1e-3) * r;
      double const end = lambda + 0.1 * std::fabs(lambda);
      reference::Fan const fan = reference::followFan(law, U, family, end, towards, 1e-3);
      if (!fan.reached) continue;  // the eigenvalue turns before (an inflection)
      ++reached;
      Vec const dF = law.flux(fan.end) - law.flux(U);
      EXPECT_NEAR(fan.integral[0], dF[0], 1e-10) << U[0] << " " << U[1] << " family " << family;
      EXPECT_NEAR(fan.integral[1], dF[1], 1e-10) << U[0] << " " << U[1] << " family " << family;
      EXPECT_NEAR(law.eigenvalue(fan.end, family), end, 1e-12);
      EXPECT_GT(reference::norm(fan.end - U), 1e-3);
    }
  EXPECT_GE(reached, 4);
}

}  // namespace
