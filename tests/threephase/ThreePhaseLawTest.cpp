// The three-phase law: defaults and names, the values at a known state,
// every derivative against difference quotients, the viscosity matrices,
// the Hugoniot coefficients against the Hugoniot relation, the parameter
// warnings, and libbrenta's exported flux against the law.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BrentaFlux.h"
#include "DifferenceQuotients.h"
#include "TamsinConsLaw.h"
#include "TamsinEvaluatePerm.h"
#include "TestVectors.h"
#include "ThreePhaseJet.h"
#include "numerics/conslaw/ConsLawParamsCheck.h"

namespace {

using V2 = ConsLaw<2>::DVec;
using M2 = ConsLaw<2>::DMat;
using H2 = ConsLaw<2>::Hessians;

using test_vectors::vec;

// Compares with ==, so 0.0 equals -0.0 and a NaN entry on either side makes the matrices differ.
// The bitwise comparison further down treats both cases the other way round.
bool same(M2 const& a, M2 const& b) {
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j)
      if (!(a(i, j) == b(i, j))) return false;
  return true;
}
bool same(H2 const& a, H2 const& b) { return same(a[0], b[0]) && same(a[1], b[1]); }

// One full set of outputs of evaluate(). DF(i, j) is the derivative of F[i] with respect to U[j],
// and D2F[i](j, k) is the second derivative of F[i] with respect to U[j] and U[k]; DG and D2G
// follow the same layout for G.
struct Eval {
  V2 G, F;
  M2 DG, DF;
  H2 D2G, D2F;
};

// Bounds on the size of the flux and of the viscosity matrix and on their
// third derivatives at the states of the tests below, for the tolerances of
// their difference quotients. The viscosity matrix of the fraction form of
// the capillary pressure grows like a power of 1 / s near an edge: at
// s = 0.05 its entries reach several thousands and their third derivatives
// some 1e6.
constexpr double fluxDerivativeSize = 1e3;
constexpr double viscosityDerivativeSize = 1e6;

// With order below 2 the higher derivatives in the result were not written by the law, so a caller
// may read only the members that its order covers.
Eval evalFlux(TamsinConsLaw const& law, V2 const& U, unsigned order = 2) {
  Eval e;
  law.evaluate(e.G, e.DG, e.D2G, e.F, e.DF, e.D2F, U, order);
  return e;
}

// GoogleTest allows one stderr capture at a time, so f must not start another. It must not throw
// either, because the capture would then stay open and the next one would fail.
std::string captureStderr(std::function<void()> const& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

// A law with gravity and residual saturations, so that every term of the
// flux takes part.
void useGravityAndResiduals(TamsinConsLaw& law) {
  // vel keeps its default of 1. The viscosities and gravity terms all differ from one another, so
  // that mixing up two phases changes the flux.
  law.muw() = 0.5;
  law.muo() = 1.7;
  law.mug() = 0.9;
  law.grw() = 0.3;
  law.gro() = -0.2;
  law.grg() = 0.45;
  // The residuals add up to 0.1, which leaves a mobile width of 0.9: sw = 0.2 becomes the reduced
  // saturation (0.2 - 0.05) / 0.9 = 0.1667.
  law.cnw() = 0.05;
  law.cno() = 0.02;
  law.cng() = 0.03;
}

}  // namespace

TEST(TamsinConsLaw, DefaultsAndNames) {
  // The default viscosities differ by about 1e-5, so no two are equal, and construction must print
  // nothing.
  std::string const err = captureStderr([] { TamsinConsLaw law; });
  EXPECT_EQ(err, "");
  TamsinConsLaw law;
  ConsLaw<2> const& base = law;
  EXPECT_EQ(base.name(), "Tamsin");
  EXPECT_EQ(base.type(), ConsLawType::Brenta);
  // Ten flux parameters and seven viscosity parameters, as listed in the two checks that follow.
  EXPECT_EQ(base.paramNames().size(), 17u);
  EXPECT_EQ(base.fluxParamNames(),
            (std::vector<std::string>{"vel", "muw", "muo", "mug", "grw", "gro", "grg", "cnw", "cno", "cng"}));
  EXPECT_EQ(base.viscParamNames(),
            (std::vector<std::string>{"b00", "b01", "b10", "b11", "coefPwo", "coefPgo", "ViscParamCorr"}));
  EXPECT_EQ(base.max_order(), 2u);
  EXPECT_EQ(base.typicalState()[0], -0.99);
  EXPECT_EQ(base.typicalState()[1], 0.99);
  EXPECT_EQ(base.typicalSpeed(), -42.0);
  EXPECT_EQ(base.viscosityMatrixType(), ViscosityMatrixType::Identity);
  EXPECT_TRUE(base.isAccumulationTrivial());
  EXPECT_EQ(base.stateSpaceName(), "Tamsin state space: (sw, so)-space");
  EXPECT_EQ(base.paramSpaceName(), "Tamsin parameter space: (muw, muo)-space");
  EXPECT_EQ(base.leftWaveManSpaceName(), "left Tamsin wave manifold: (sw_-, so_-, σ)-space");
  EXPECT_EQ(base.rightWaveManSpaceName(), "right Tamsin wave manifold: (sw_+, so_+, σ)-space");
  EXPECT_EQ(base.state0VsSpeedSpaceName(), "Tamsin state vs. speed space: (σ, sw)-space");
  EXPECT_EQ(base.charPath2SpaceName(), "Tamsin space-time: (x, t)-space for family 2");
  // The values stand in the order of the two name lists: vel, three viscosities, three zero
  // gravity terms and three zero residuals, then the identity for b00 to b11, both capillary
  // coefficients at 1, and ViscParamCorr.
  std::vector<double> const expected{1, 0.3333333333333333, 0.3333433333333333, 0.3333233333333333, 0, 0, 0, 0, 0, 0,
                                     1, 0, 0, 1, 1, 1, 0.001};
  ASSERT_EQ(base.params().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(base.params()[i], expected[i]) << i;
  EXPECT_EQ(base.fluxParamsNotifier().search_string(), "Flux Params");
  EXPECT_EQ(base.viscParamsNotifier().search_string(), "Viscosity Params");
  EXPECT_EQ(law.capillarityForm, BrentaCapillarityForm::Sqrt);
  EXPECT_EQ(law.minSaturation, 5e-8);
  // This is 1 - 2 * minSaturation, the share left to one phase when the other two sit at the
  // minimum.
  EXPECT_EQ(law.maxSaturation, 0.9999999);
}

// The map sends the three viscosities to their shares of their sum, which drops the common scale.
// The inverse can therefore restore only viscosities that add up to 1, not the ones the image was
// taken from.
TEST(TamsinConsLaw, SaturationMap) {
  TamsinConsLaw law;
  plenar::Map const& map = *law.paramMapPtr();
  // Entries 1 to 3 are muw, muo and mug with sum 4, so the image is (1/4, 2/4). The other entries
  // are there to show that they play no part.
  std::vector<double> p{7, 1, 2, 1, 4, 5, 6, 7, 8, 9};
  std::vector<double> const q = map.image_of(p);
  EXPECT_DOUBLE_EQ(q[0], 0.25);
  EXPECT_DOUBLE_EQ(q[1], 0.5);
  // The zeros must be overwritten: the first two from q, the third as 1 - 0.25 - 0.5 = 0.25.
  // Entries 0 and 4 to 9 must come through unchanged.
  std::vector<double> back{7, 0, 0, 0, 4, 5, 6, 7, 8, 9};
  map.apply_inverse(q, back);
  EXPECT_EQ(back, (std::vector<double>{7, 0.25, 0.5, 0.25, 4, 5, 6, 7, 8, 9}));
}

TEST(TamsinConsLaw, ValuesAtAKnownState) {
  TamsinConsLaw law;
  Eval const e = evalFlux(law, vec(0.2, 0.3));
  // kr = (0.04, 0.09, 0.25); mobilities 0.12, 0.2699919, 0.7500225.
  double const lw = 0.04 / law.muw(), lo = 0.09 / law.muo(), lg = 0.25 / law.mug();
  EXPECT_NEAR(lw, 0.12, 1e-12);
  EXPECT_NEAR(lo, 0.2699919, 1e-7);
  EXPECT_NEAR(lg, 0.7500225, 1e-7);
  // With vel = 1 and no gravity, each flux is the phase's share of the total mobility 1.1400144:
  // 0.12 / 1.1400144 for water and 0.2699919 / 1.1400144 for the second component.
  EXPECT_NEAR(e.F[0], 0.1052618, 1e-7);
  EXPECT_NEAR(e.F[1], 0.2368320, 1e-7);
  EXPECT_NEAR(e.F[0], lw / (lw + lo + lg), 1e-15);
  // The accumulation is the state itself, so G, its identity Jacobian and its zero second
  // derivatives are compared exactly, without a tolerance.
  EXPECT_EQ(e.G[0], 0.2);
  EXPECT_EQ(e.G[1], 0.3);
  EXPECT_EQ(e.DG(0, 0), 1.0);
  EXPECT_EQ(e.DG(0, 1), 0.0);
  EXPECT_EQ(e.DG(1, 0), 0.0);
  EXPECT_EQ(e.DG(1, 1), 1.0);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(same(e.D2G[i], M2(0.0)));
}

TEST(TamsinConsLaw, OrderLeavesHigherOutputsUntouched) {
  TamsinConsLaw law;
  Eval e;
  // The sevens are markers: an output that still holds them after a call was not written by it.
  e.DG = e.DF = M2(7.0);
  e.D2G = e.D2F = H2(M2(7.0));
  law.evaluate(e.G, e.DG, e.D2G, e.F, e.DF, e.D2F, vec(0.2, 0.3), 0);
  EXPECT_TRUE(same(e.DG, M2(7.0)));
  EXPECT_TRUE(same(e.DF, M2(7.0)));
  EXPECT_TRUE(same(e.D2F, H2(M2(7.0))));
  // The same Eval serves again. Its DF still held the markers after order 0, so any change seen
  // now comes from this call.
  law.evaluate(e.G, e.DG, e.D2G, e.F, e.DF, e.D2F, vec(0.2, 0.3), 1);
  EXPECT_FALSE(same(e.DF, M2(7.0)));
  EXPECT_TRUE(same(e.D2G, H2(M2(7.0))));
  EXPECT_TRUE(same(e.D2F, H2(M2(7.0))));
}

// Bit for bit, so that -0.0 and 0.0 or two NaNs with different payloads
// count as different.
bool identical(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The flux of the law as the full second-order jet gives it, built here from
// the permeability formulas, the reference that every order must match.
Eval fullJetFlux(TamsinConsLaw const& law, V2 const& U) {
  // The width left for the mobile saturations. Each reduced saturation is divided by it, so every
  // derivative with respect to s carries a factor 1 / D.
  double const D = 1.0 - (law.cnw() + law.cno() + law.cng());
  auto mobility = [&](double s, double cn, double mu, int phase) {
    double const sbar = (s - cn) / D;
    ThreePhaseJet m;
    // Returns the jet as constructed, which must be all zeros, for a phase below its residual. The
    // comparison is strict: at sbar = 0 the value and slope vanish through the formulas, but the
    // second derivative 2 / (D * D) / mu remains.
    if (sbar < 0.0) return m;
    // The chain rule applied to sbar * sbar / mu. The results are compared bit for bit, so the
    // order of the multiplications and divisions matters: an algebraically equal form may round
    // differently.
    double const d = 2.0 * sbar / D / mu, dd = 2.0 / (D * D) / mu;
    m.v = sbar * sbar / mu;
    if (phase == 0) {
      m.g = {d, 0.0};
      m.h[0][0] = dd;
    } else if (phase == 1) {
      m.g = {0.0, d};
      m.h[1][1] = dd;
    } else {
      // The third saturation is 1 - sw - so, so its mobility falls with either variable at the
      // same rate, and the two minus signs cancel in all four second derivatives.
      m.g = {-d, -d};
      m.h = {{{dd, dd}, {dd, dd}}};
    }
    return m;
  };
  ThreePhaseJet Fw, Fo;
  threePhaseFlux(mobility(U[0], law.cnw(), law.muw(), 0), mobility(U[1], law.cno(), law.muo(), 1),
                 mobility(1.0 - U[0] - U[1], law.cng(), law.mug(), 2), law.vel(), law.grw(), law.gro(), law.grg(),
                 Fw, Fo);
  // Only F, DF and D2F are filled in; G and its derivatives in this result must not be compared.
  Eval e;
  e.F = vec(Fw.v, Fo.v);
  ThreePhaseJet const* c[2] = {&Fw, &Fo};
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      e.DF(i, j) = c[i]->g[j];
      // The indices are sorted because only the upper triangle of h is read, here h[0][1] for both
      // mixed derivatives, which makes D2F exactly symmetric.
      for (std::size_t k = 0; k < 2; ++k) e.D2F[i](j, k) = c[i]->h[std::min(j, k)][std::max(j, k)];
    }
  return e;
}

TEST(TamsinConsLaw, EveryOrderGivesTheFullJetResultsBitForBit) {
  TamsinConsLaw plain, heavy;
  useGravityAndResiduals(heavy);
  // A NaN as marker cannot be mistaken for a computed value. It has to be checked through
  // identical(), since a NaN never equals itself under ==.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  // Inside the triangle, on its edges and corners, below the residual
  // saturations and outside the triangle.
  std::vector<V2> const states{vec(0.2, 0.3),  vec(0.0, 0.0),  vec(1.0, 0.0),   vec(0.0, 1.0),  vec(0.5, 0.5),
                               vec(0.01, 0.9), vec(0.04, 0.5), vec(0.3, 0.015), vec(0.6, 0.38), vec(-0.1, 0.4),
                               vec(0.7, 0.6),  vec(1e-300, 0.25), vec(0.333, 0.333)};
  // For the plain law the state with sw = 1e-300 has a water mobility that underflows to 0 while
  // its slope, about 6e-300, does not. At (0.7, 0.6) the third saturation is -0.3, so that phase
  // is clipped.
  for (TamsinConsLaw const* law : {&plain, &heavy})
    for (V2 const& U : states) {
      Eval const want = fullJetFlux(*law, U);
      // Order 3 lies above max_order() and must give the same as order 2.
      for (unsigned order : {0u, 1u, 2u, 3u}) {
        Eval got;
        got.DF = M2(nan);
        got.D2F = H2(M2(nan));
        law->evaluate(got.G, got.DG, got.D2G, got.F, got.DF, got.D2F, U, order);
        for (std::size_t i = 0; i < 2; ++i) {
          EXPECT_TRUE(identical(got.F[i], want.F[i])) << U << " order " << order;
          for (std::size_t j = 0; j < 2; ++j) {
            // What the order does not ask for stays untouched (the NaN).
            EXPECT_TRUE(identical(got.DF(i, j), order >= 1 ? want.DF(i, j) : nan)) << U << " order " << order;
            for (std::size_t k = 0; k < 2; ++k)
              EXPECT_TRUE(identical(got.D2F[i](j, k), order >= 2 ? want.D2F[i](j, k) : nan))
                  << U << " order " << order;
          }
        }
      }
    }
}

// At sw = 0.03, below the residual 0.05, the reduced saturation is negative. Water then has zero
// mobility and zero slope, so its flux and the flux's derivatives must be exactly zero even with
// gravity acting.
TEST(TamsinConsLaw, BelowResidualWaterDoesNotFlow) {
  TamsinConsLaw law;
  useGravityAndResiduals(law);
  for (unsigned order : {0u, 1u, 2u}) {
    Eval const e = evalFlux(law, vec(0.03, 0.4), order);
    EXPECT_EQ(e.F[0], 0.0) << order;
    // At order 0 the law leaves DF unwritten, so it may not be read.
    if (order >= 1) {
      EXPECT_EQ(e.DF(0, 0), 0.0);
      EXPECT_EQ(e.DF(0, 1), 0.0);
    }
  }
}

// First derivatives against central quotients of F, second against central
// quotients of DF, inside the triangle; on its edges against one-sided
// quotients taken from inside (the clipped permeabilities are not smooth
// across an edge).
TEST(TamsinConsLaw, FluxDerivativesMatchDifferenceQuotients) {
  struct State {
    double sw, so;
    int dir[2];  // 0: central; +1 / -1: one-sided towards the inside
  };
  // On the edge sw + so = 1 both steps go backward, since raising either saturation leaves the
  // triangle. At sw = 0 only the step in sw is one-sided, and at the origin both go forward.
  std::vector<State> const states{
      {0.2, 0.3, {0, 0}},    {0.6, 0.1, {0, 0}},   {0.1, 0.75, {0, 0}},  {0.33, 0.33, {0, 0}},
      {0.45, 0.45, {0, 0}},  {0.12, 0.08, {0, 0}}, {0.0, 0.4, {1, 0}},   {0.4, 0.0, {0, 1}},
      {0.35, 0.65, {-1, -1}}, {0.0, 0.0, {1, 1}},
  };
  for (bool residuals : {false, true}) {
    TamsinConsLaw law;
    if (residuals) useGravityAndResiduals(law);
    // The interior states stay above the residuals with room for the quotient steps: their
    // smallest saturations are 0.1, 0.08 and 0.1, against residuals of 0.05, 0.02 and 0.03.
    for (State const& s : states) {
      // With residual saturations the edges lie inside the clipped region;
      // only the interior states are used there.
      if (residuals && (s.dir[0] != 0 || s.dir[1] != 0)) continue;
      V2 const U = vec(s.sw, s.so);
      Eval const e = evalFlux(law, U);
      std::vector<quotients::Side> sides;
      for (int d : s.dir)
        sides.push_back(d == 0 ? quotients::Side::Central : d > 0 ? quotients::Side::Forward : quotients::Side::Backward);
      auto const flux = [&](V2 const& x) { return evalFlux(law, x).F; };
      // Flattens DF row by row, so entry i is DF(i / 2, i % 2). The second-derivative check below
      // undoes this: entry 2 is DF(1, 0), whose derivatives are D2F[1](0, k).
      auto const jacobian = [&](V2 const& x) {
        M2 const DF = evalFlux(law, x).DF;
        return std::vector<double>{DF(0, 0), DF(0, 1), DF(1, 0), DF(1, 1)};
      };
      EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t k) { return e.DF(i, k); }, flux, U,
                                   fluxDerivativeSize, sides))
          << "DF at " << s.sw << ", " << s.so << " residuals " << residuals;
      EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t k) { return e.D2F[i / 2](i % 2, k); }, jacobian,
                                   U, fluxDerivativeSize, sides))
          << "D2F at " << s.sw << ", " << s.so << " residuals " << residuals;
      for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(e.D2F[i](0, 1), e.D2F[i](1, 0));
    }
  }
}

TEST(TamsinConsLaw, IdentityAndConstantViscosity) {
  TamsinConsLaw law;
  // Four different values, none of them 0 or 1, so that a swapped entry shows and the identity
  // case proves that it ignores them.
  law.b00() = 2;
  law.b01() = 3;
  law.b10() = 5;
  law.b11() = 7;
  M2 B;
  // Filled with nines because the law has to write the zero derivatives itself. The fill is
  // repeated before the constant case, since the first call has already cleared it.
  H2 DB(M2(9.0));
  law.evaluate(B, DB, vec(0.2, 0.3), 1);
  EXPECT_EQ(B(0, 0), 1.0);
  EXPECT_EQ(B(0, 1), 0.0);
  EXPECT_EQ(B(1, 0), 0.0);
  EXPECT_EQ(B(1, 1), 1.0);
  EXPECT_TRUE(same(DB, H2(M2(0.0))));
  law.viscosityMatrixType(ViscosityMatrixType::Constant);
  DB = H2(M2(9.0));
  law.evaluate(B, DB, vec(0.2, 0.3), 1);
  EXPECT_EQ(B(0, 0), 2.0);
  EXPECT_EQ(B(0, 1), 3.0);
  EXPECT_EQ(B(1, 0), 5.0);
  EXPECT_EQ(B(1, 1), 7.0);
  EXPECT_TRUE(same(DB, H2(M2(0.0))));
}

TEST(TamsinConsLaw, GeneralViscosityDerivativeMatchesDifferenceQuotients) {
  TamsinConsLaw law;
  law.muw() = 0.5;
  law.muo() = 1.7;
  law.mug() = 0.9;
  // Both coefficients differ from 1 and from each other, so a missing or exchanged factor breaks
  // the agreement.
  law.coefPwo() = 1.3;
  law.coefPgo() = 0.7;
  std::vector<V2> const states{vec(0.2, 0.3), vec(0.6, 0.1), vec(0.1, 0.75), vec(0.33, 0.33), vec(0.05, 0.05),
                                 vec(0.45, 0.45)};
  for (ViscosityMatrixType type : {ViscosityMatrixType::Variable, ViscosityMatrixType::ForcedVariable}) {
    law.viscosityMatrixType(type);
    for (BrentaCapillarityForm form :
         {BrentaCapillarityForm::Poly, BrentaCapillarityForm::Sqrt, BrentaCapillarityForm::Fraction}) {
      law.capillarityForm = form;
      for (V2 const& U : states) {
        M2 B;
        H2 DB, scratch;
        law.evaluate(B, DB, U, 1);
        // For both variable types evaluate() must give exactly the general matrix. Order 0 is
        // enough here, as only the values are compared and scratch is ignored.
        M2 Bg;
        law.evaluate_for_general_matrix(Bg, scratch, U, 0);
        EXPECT_TRUE(same(B, Bg));
        auto const viscosity = [&](V2 const& x) {
          M2 Bx;
          H2 unused;
          law.evaluate(Bx, unused, x, 0);
          return std::vector<double>{Bx(0, 0), Bx(0, 1), Bx(1, 0), Bx(1, 1)};
        };
        // DB is indexed like D2F in the flux test: entry i of the flattened matrix is B(i / 2, i %
        // 2), and k is the saturation it is differentiated by.
        EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t k) { return DB[i / 2](i % 2, k); }, viscosity,
                                     U, viscosityDerivativeSize))
            << "form " << static_cast<int>(form) << " at " << U[0] << ", " << U[1];
      }
    }
  }
}

TEST(TamsinConsLaw, GeneralViscosityAtTheCornerAndSqrtCoefficients) {
  TamsinConsLaw law;
  law.viscosityMatrixType(ViscosityMatrixType::Variable);
  for (BrentaCapillarityForm form :
       {BrentaCapillarityForm::Poly, BrentaCapillarityForm::Sqrt, BrentaCapillarityForm::Fraction}) {
    law.capillarityForm = form;
    M2 B;
    H2 DB;
    // Two of the three saturations are zero here, where terms in 1 / s would blow up, so the test
    // asks only for finite entries and not for particular values.
    law.evaluate(B, DB, vec(1.0, 0.0), 1);
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_TRUE(std::isfinite(B(i, j)));
        for (std::size_t k = 0; k < 2; ++k) EXPECT_TRUE(std::isfinite(DB[i](j, k)));
      }
  }
  // Column 1 of B = Lambda P' is P'go times the row sums of Lambda: in the
  // Sqrt form it doubles with coefPwo.
  law.capillarityForm = BrentaCapillarityForm::Sqrt;
  M2 B1, B2;
  H2 DB;
  // Taken while coefPwo still has its default of 1, so setting it to 2 afterwards is a doubling.
  // The order is 0, so DB carries nothing to compare.
  law.evaluate(B1, DB, vec(0.2, 0.3), 0);
  law.coefPwo() = 2.0;
  law.evaluate(B2, DB, vec(0.2, 0.3), 0);
  EXPECT_NEAR(B2(0, 1), 2.0 * B1(0, 1), 1e-12);
  EXPECT_NEAR(B2(1, 1), 2.0 * B1(1, 1), 1e-12);
}

// The star-shaped locus U0 + r(t)(cos t, sin t) with r from the seven
// coefficients satisfies the Hugoniot relation F(U) - F(U0) = s (U - U0).
TEST(TamsinConsLaw, HugoniotCoefficientsGiveTheHugoniotLocus) {
  TamsinConsLaw law;
  law.muw() = 0.5;
  law.muo() = 1.7;
  law.mug() = 0.9;
  for (V2 const& U0 : {vec(0.2, 0.3), vec(0.6, 0.1), vec(0.1, 0.7)}) {
    double c[7];
    law.hugoniotCoefficients(U0, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    V2 const F0 = evalFlux(law, U0, 0).F;
    int checked = 0;
    // Some 63 directions around U0. r may be negative, in which case the point lies on the
    // opposite side of U0.
    for (double t = 0.05; t < 6.28; t += 0.1) {
      double const s = std::sin(t), co = std::cos(t);
      double const r =
          (c[0] * s * s + c[1] * s * co + c[2] * co * co) / ((c[3] * s + c[4] * co) * s * s + (c[5] * s + c[6] * co) * co * co);
      V2 const U = vec(U0[0] + r * co, U0[1] + r * s);
      // Skips directions where the denominator vanishes, points so close to U0 that the relation
      // holds trivially, and points outside the triangle.
      if (!std::isfinite(r) || std::abs(r) < 1e-3 || U[0] < 0 || U[1] < 0 || U[0] + U[1] > 1) continue;
      V2 const F = evalFlux(law, U, 0).F;
      // Eliminates the unknown speed s: F - F0 is a multiple of U - U0 exactly when this cross
      // product is zero.
      double const cross = (F[0] - F0[0]) * (U[1] - U0[1]) - (F[1] - F0[1]) * (U[0] - U0[0]);
      EXPECT_NEAR(cross, 0.0, 1e-12) << "t " << t << " at " << U0[0] << ", " << U0[1];
      ++checked;
    }
    // Keeps the test from passing with nearly every direction skipped.
    EXPECT_GT(checked, 3);
  }
  // With equal viscosities the flux Jacobian at (1/3, 1/3) is twice the identity, so every
  // direction is characteristic. The quadratic numerator, given by the first three coefficients,
  // must then vanish, and without any message.
  law.muw() = law.muo() = law.mug() = 1.0;
  double c[7];
  std::string const err =
      captureStderr([&] { law.hugoniotCoefficients(vec(1.0 / 3, 1.0 / 3), c[0], c[1], c[2], c[3], c[4], c[5], c[6]); });
  EXPECT_EQ(err, "");
  EXPECT_NEAR(c[0], 0.0, 1e-15);
  EXPECT_NEAR(c[1], 0.0, 1e-15);
  EXPECT_NEAR(c[2], 0.0, 1e-15);
}

TEST(TamsinConsLaw, ParameterWarnings) {
  std::string const note =
      "This symmetry may cause numerical problems,\nsuch as polylines with repeated points.  Please\n"
      "consider changing the model parameters to break\nthe symmetry, even slightly.\n";
  TamsinConsLaw law;
  law.muo() = law.muw();
  EXPECT_EQ(captureStderr([&] { law.check_params(); }), "WARNING: The chosen model has muw == muo.\n" + note);
  // Now all three viscosities are equal, yet only the first pair is reported, so the expected text
  // stays the same.
  law.mug() = law.muw();
  EXPECT_EQ(captureStderr([&] { law.check_params(); }), "WARNING: The chosen model has muw == muo.\n" + note);
  // Restores distinct viscosities; otherwise the equality set above would still be reported first.
  law.set_defaults();
  law.mug() = law.muo();
  EXPECT_EQ(captureStderr([&] { law.check_params(); }), "WARNING: The chosen model has muo == mug.\n" + note);
  law.set_defaults();
  law.mug() = law.muw();
  EXPECT_EQ(captureStderr([&] { law.check_params(); }), "WARNING: The chosen model has mug == muw.\n" + note);

  // Parameters for which the flux is not finite are reported, and kept.
  law.set_defaults();
  // Two bad values at once: one call must report both, zero as well as negative, in the order of
  // the parameters.
  law.muw() = 0.0;
  law.mug() = -0.5;
  EXPECT_EQ(captureStderr([&] { law.check_params(); }),
            "WARNING: The chosen model has muw = 0, not positive.\nThe flux is not defined for these parameters.\n"
            "WARNING: The chosen model has mug = -0.5, not positive.\nThe flux is not defined for these parameters.\n");
  EXPECT_EQ(law.muw(), 0.0);
  law.set_defaults();
  // These residuals add up to exactly 1 in binary, so the mobile width is 0 and the reduced
  // saturations would divide by it. The limit itself already counts as invalid.
  law.cnw() = 0.5;
  law.cno() = 0.25;
  law.cng() = 0.25;
  EXPECT_EQ(captureStderr([&] { law.check_params(); }),
            "WARNING: The chosen model has cnw + cno + cng = 1, not below 1.\n"
            "The flux is not defined for these parameters.\n");
  EXPECT_EQ(law.cng(), 0.25);
}

TEST(TamsinConsLaw, EveryPublishedFluxChangeIsChecked) {
  TamsinConsLaw law;
  // Nothing uses check by name afterwards, but it has to stay alive until notify(), through which
  // the warning must arrive without a direct call to check_params().
  ConsLawParamsCheck check(law);
  law.muo() = law.muw();
  std::string const err = captureStderr([&] { law.fluxParamsNotifier().notify(); });
  EXPECT_NE(err.find("WARNING: The chosen model has muw == muo.\n"), std::string::npos) << err;
}

TEST(BrentaFlux, RefusesToRunWithoutPermeabilities) {
  // evaluatePerm is a global, so its value is put back at the end. EXPECT_THROW does not leave the
  // test on failure, so the restoring line is still reached.
  BrentaPermFunction const saved = evaluatePerm;
  evaluatePerm = nullptr;
  double k[3], dk[6], d2k[9], G[2], DG[4], D2G[8], F[2], DF[4], D2F[8];
  double const U[2] = {0.2, 0.3};
  // Valid parameters with positive viscosities and no residuals, which leaves the null function as
  // the only reason to throw.
  double const params[brentaFluxParamCount] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_THROW(accountForConnates(k, dk, d2k, U, params, 2), std::logic_error);
  EXPECT_THROW(brentaEvaluateFlux(G, DG, D2G, F, DF, D2F, U, params, 2), std::logic_error);
  evaluatePerm = saved;
}

TEST(BrentaFlux, AgreesWithTheLawWithQuadraticPermeabilities) {
  BrentaPermFunction const saved = evaluatePerm;
  evaluatePerm = &tamsinEvaluatePerm;
  TamsinConsLaw law;
  useGravityAndResiduals(law);
  for (V2 const& U : {vec(0.2, 0.3), vec(0.6, 0.1), vec(0.1, 0.75), vec(0.33, 0.33)}) {
    Eval const e = evalFlux(law, U);
    double G[2], DG[4], D2G[8], F[2], DF[4], D2F[8];
    double const u[2] = {U[0], U[1]};
    // The law stores its flux parameters first, so a pointer to the start of all 17 serves as the
    // flux parameter array.
    brentaEvaluateFlux(G, DG, D2G, F, DF, D2F, u, law.params().data(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(G[i], U[i]);
      EXPECT_NEAR(F[i], e.F[i], 1e-14);
      for (std::size_t j = 0; j < 2; ++j) {
        // The flat arrays are row-major: D2F[1](0, 1) is found at 4 + 0 + 1 = 5. The tolerances
        // widen with each derivative, from 1e-14 to 1e-10, as this comparison is not meant to be
        // bit for bit.
        EXPECT_NEAR(DF[2 * i + j], e.DF(i, j), 1e-12);
        EXPECT_EQ(DG[2 * i + j], i == j ? 1.0 : 0.0);
        for (std::size_t k = 0; k < 2; ++k) {
          EXPECT_NEAR(D2F[4 * i + 2 * j + k], e.D2F[i](j, k), 1e-10);
          EXPECT_EQ(D2G[4 * i + 2 * j + k], 0.0);
        }
      }
    }
  }
  evaluatePerm = saved;
}
