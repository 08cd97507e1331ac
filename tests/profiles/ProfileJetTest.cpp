// The viscous-profile field in its four forms against difference quotients
// and its defining identities.
#include <stdexcept>

#include <ostream>

#include <gtest/gtest.h>

#include "DifferenceQuotients.h"
#include "ProfileFixtures.h"
#include "TamsinConsLaw.h"
#include "numerics/basics/LinearAlgebra.h"
#include "orbits/ProfileODEJet.h"

using namespace profiletest;

namespace {

using Jacobian = Jet<2, 2>::Jacobian;
using Hessians = Jet<2, 2>::Hessians;

// A bound on the size of the profile fields below and of their third
// derivatives, for the tolerances of their difference quotients.
constexpr double profileFieldSize = 1e3;

// One row of the parameter table: the viscosity form and adjugate choice handed to the jet, and
// whether H may be requested. The name labels failures and becomes part of the generated test
// name.
struct JetCase {
  char const* name;
  ViscosityMatrixType type;
  AdjugateChoice choice;
  bool hasSecondDerivatives;
};

// Failures name the case.
void PrintTo(JetCase const& c, std::ostream* os) { *os << c.name; }

// The last row pairs ForcedVariable with UseAdjugate on purpose: that form ignores the choice, so
// the row must still pass. Rows with hasSecondDerivatives false are those whose jet refuses order
// 2.
JetCase const jetCases[] = {
    {"identity", ViscosityMatrixType::Identity, AdjugateChoice::UseInverse, true},
    {"constant", ViscosityMatrixType::Constant, AdjugateChoice::UseInverse, true},
    {"variable", ViscosityMatrixType::Variable, AdjugateChoice::UseInverse, false},
    {"variable adjugate", ViscosityMatrixType::Variable, AdjugateChoice::UseAdjugate, false},
    {"forced variable", ViscosityMatrixType::ForcedVariable, AdjugateChoice::UseAdjugate, false},
};

// J against central differences of f, and H against central differences
// of J, at U.
void expectDerivatives(ProfileODEJet<2> const& jet, V2 const& U, bool second, std::string const& what) {
  EXPECT_TRUE(quotients::jacobianAgrees(jet, U, profileFieldSize)) << what << " at " << U;
  // A variable form throws std::logic_error when asked for order 2, so the flag has to be tested
  // before H is requested.
  if (second) {
    EXPECT_TRUE(quotients::hessiansAgree(jet, U, profileFieldSize)) << what << " at " << U;
  }
}

class ProfileJetForms : public testing::TestWithParam<JetCase> {};

TEST_P(ProfileJetForms, TestLawDerivativesAndEquilibria) {
  JetCase const& c = GetParam();
  // Variable and ForcedVariable both fall through to the variable viscosity: they differ in how
  // the jet treats the matrix, not in the law.
  Viscosity const viscosity = c.type == ViscosityMatrixType::Constant   ? Viscosity::Constant
                              : c.type == ViscosityMatrixType::Identity ? Viscosity::Identity
                                                                        : Viscosity::Variable;
  ProfileLaw law(0.3, 0.4, viscosity);
  V2 ref = v2(0.2, -0.3);
  double speed = 0.7;
  ProfileODEJet<2> jet(law, ref, speed, c.type, c.choice);
  // The jet takes the reference state and speed at init, so this has to come before the first
  // evaluate.
  jet.init(false);
  expectDerivatives(jet, v2(0.6, 0.45), c.hasSecondDerivatives, c.name);
  expectDerivatives(jet, v2(-0.4, 1.1), c.hasSecondDerivatives, c.name);
  V2 f;
  // The reference state is an equilibrium whatever the viscosity, because the field is built from
  // differences to it; only rounding remains.
  jet.evaluate(f, ref);
  EXPECT_LT(VecMat::norm(f), 1e-14) << c.name;
  // The logistic law's four equilibria are equilibria of every form.
  ProfileLaw logistic(0.0, 0.0, viscosity);
  // Along each coordinate the field vanishes at the reference value r and at 2 * speed - r. With
  // speed 0.5 that gives u = 0 and 1 - 0 = 1, v = 0.2 and 1 - 0.2 = 0.8, hence the four corners
  // below.
  V2 ref0 = v2(0.0, 0.2);
  double speed0 = 0.5;
  ProfileODEJet<2> jet0(logistic, ref0, speed0, c.type, c.choice);
  jet0.init(false);
  for (V2 const& e : {v2(0, 0.2), v2(1, 0.2), v2(0, 0.8), v2(1, 0.8)}) {
    jet0.evaluate(f, e);
    EXPECT_LT(VecMat::norm(f), 1e-15) << c.name << " " << e;
  }
}

TEST_P(ProfileJetForms, ThreePhaseLawDerivatives) {
  JetCase const& c = GetParam();
  TamsinConsLaw law;
  law.b01() = 0.15;
  law.b10() = -0.1;
  // The law is told the same form as the jet, so that both work with one kind of viscosity matrix.
  law.viscosityMatrixType(c.type);
  V2 ref = v2(0.3, 0.25);
  double speed = 0.8;
  ProfileODEJet<2> jet(law, ref, speed, c.type, c.choice);
  jet.init(false);
  expectDerivatives(jet, v2(0.4, 0.2), c.hasSecondDerivatives, c.name);
  expectDerivatives(jet, v2(0.15, 0.5), c.hasSecondDerivatives, c.name);
  V2 f;
  jet.evaluate(f, ref);
  EXPECT_LT(VecMat::norm(f), 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(AllForms, ProfileJetForms, testing::ValuesIn(jetCases),
                         [](testing::TestParamInfo<JetCase> const& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "variable adjugate" is registered as
                           // "variable_adjugate". The results must also stay distinct, which a new
                           // row has to respect.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(ProfileJet, TestLawIsLogisticWithKnownEquilibria) {
  ProfileLaw law;
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  ViscosityMatrixType type = ViscosityMatrixType::Identity;
  AdjugateChoice choice = AdjugateChoice::UseInverse;
  ProfileODEJet<2> jet(law, ref, speed, type, choice);
  jet.init(false);
  for (V2 const& e : {v2(0, 0.2), v2(1, 0.2), v2(0, 0.8), v2(1, 0.8)}) {
    V2 f;
    jet.evaluate(f, e);
    EXPECT_LT(VecMat::norm(f), 1e-15);
  }
  // A point off the equilibria, so that f and the diagonal of J are nonzero: f = (-0.105, 0.035),
  // and the diagonal, state minus speed, is (-0.2, 0.4).
  V2 const U = v2(0.3, 0.9);
  V2 f;
  Jacobian J;
  Hessians H;
  jet.evaluate(f, J, H, U, 1);
  EXPECT_DOUBLE_EQ(f[0], 0.5 * 0.3 * (0.3 - 1.0));
  EXPECT_DOUBLE_EQ(f[1], 0.5 * (0.9 - 0.2) * (0.9 + 0.2 - 1.0));
  EXPECT_DOUBLE_EQ(J(0, 0), 0.3 - 0.5);
  EXPECT_DOUBLE_EQ(J(1, 1), 0.9 - 0.5);
  // The two components are decoupled here, so the off-diagonal entries are compared with zero
  // exactly, without a tolerance.
  EXPECT_EQ(J(0, 1), 0.0);
  EXPECT_EQ(J(1, 0), 0.0);
}

TEST(ProfileJet, ConstantFormIsTheInverseOfTheReferenceViscosityTimesTheIdentityForm) {
  ProfileLaw law(0.3, 0.4, Viscosity::Constant);
  V2 ref = v2(0.2, -0.3);
  double speed = 0.7;
  ViscosityMatrixType identity = ViscosityMatrixType::Identity, constant = ViscosityMatrixType::Constant;
  AdjugateChoice choice = AdjugateChoice::UseInverse;
  ProfileODEJet<2> plain(law, ref, speed, identity, choice), scaled(law, ref, speed, constant, choice);
  plain.init(false);
  scaled.init(false);
  M2 Binv;
  // The matrix the constant form is expected to invert, written out by hand. Its determinant is 2
  // * 1 - 0.5 * 0.3 = 1.85, so the inverse exists.
  VecMat::inverse(m2(2, 0.5, 0.3, 1), Binv);
  V2 const U = v2(0.6, 0.45);
  V2 f0, f;
  Jacobian J0, J;
  Hessians H0, H;
  plain.evaluate(f0, J0, H0, U, 2);
  scaled.evaluate(f, J, H, U, 2);
  V2 const expected = Binv * f0;
  EXPECT_NEAR(f[0], expected[0], 1e-14);
  EXPECT_NEAR(f[1], expected[1], 1e-14);
  // A constant factor passes through differentiation, so J scales by the same Binv as f. With a
  // viscosity that varies with U, a term from its derivative would be added.
  M2 const JE = Binv * J0;
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) EXPECT_NEAR(J(i, j), JE(i, j), 1e-14);
}

TEST(ProfileJet, AdjugateFormIsDeterminantTimesVariableForm) {
  for (bool threePhase : {false, true}) {
    std::unique_ptr<ConsLaw<2>> law;
    if (threePhase) {
      // The concrete pointer is kept until the parameters are set; ownership then moves to the
      // base pointer, which outlives the jet built on *law.
      auto t = std::make_unique<TamsinConsLaw>();
      t->b01() = 0.15;
      t->viscosityMatrixType(ViscosityMatrixType::Variable);
      law = std::move(t);
    } else {
      law = std::make_unique<ProfileLaw>(0.3, 0.4, Viscosity::Variable);
    }
    V2 ref = v2(0.3, 0.25);
    double speed = 0.6;
    ViscosityMatrixType type = ViscosityMatrixType::Variable;
    AdjugateChoice adjugate = AdjugateChoice::UseAdjugate;
    ProfileODEJet<2> jet(*law, ref, speed, type, adjugate);
    V2 const U = v2(0.4, 0.2);
    // Passing true makes the jet use the inverse form although it was constructed with
    // UseAdjugate; the later init(false) brings the adjugate back. One object thus yields both
    // fields, and the order of init and evaluate decides which one is computed.
    jet.init(true);
    V2 fInverse;
    jet.evaluate(fInverse, U);
    jet.init(false);
    V2 fAdjugate;
    jet.evaluate(fAdjugate, U);
    M2 B;
    ConsLaw<2>::Hessians DB;
    law->evaluate(B, DB, U, 0);
    // The adjugate of B is det(B) times its inverse, so both components of the field differ by
    // this one factor. B is taken at U, not at ref, because the viscosity varies with the state.
    double const det = B(0, 0) * B(1, 1) - B(0, 1) * B(1, 0);
    EXPECT_NEAR(fAdjugate[0], det * fInverse[0], 1e-13) << threePhase;
    EXPECT_NEAR(fAdjugate[1], det * fInverse[1], 1e-13) << threePhase;
  }
}

TEST(ProfileJet, ForcedVariableIgnoresTheAdjugateChoice) {
  ProfileLaw law(0.3, 0.4, Viscosity::Variable);
  V2 ref = v2(0.2, -0.3);
  double speed = 0.7;
  ViscosityMatrixType variable = ViscosityMatrixType::Variable, forced = ViscosityMatrixType::ForcedVariable;
  AdjugateChoice inverse = AdjugateChoice::UseInverse, adjugate = AdjugateChoice::UseAdjugate;
  // The two jets differ in both type and choice. Had the forced form honoured UseAdjugate, its
  // field would carry an extra factor det(B).
  ProfileODEJet<2> expected(law, ref, speed, variable, inverse), jet(law, ref, speed, forced, adjugate);
  expected.init(false);
  jet.init(false);
  V2 const U = v2(0.6, 0.45);
  V2 f, g;
  expected.evaluate(f, U);
  jet.evaluate(g, U);
  // Exact equality is intended: both jets should run the same arithmetic, so not even a rounding
  // difference is allowed.
  EXPECT_EQ(f[0], g[0]);
  EXPECT_EQ(f[1], g[1]);
}

TEST(ProfileJet, VariableFormsHaveNoSecondDerivatives) {
  ProfileLaw law(0.3, 0.4, Viscosity::Variable);
  V2 ref = v2(0.2, -0.3);
  double speed = 0.7;
  ViscosityMatrixType type = ViscosityMatrixType::Variable;
  AdjugateChoice choice = AdjugateChoice::UseInverse;
  ProfileODEJet<2> jet(law, ref, speed, type, choice);
  jet.init(false);
  // The fill value 7 marks entries that were not written: if evaluate threw before storing f and
  // J, the comparisons with g and K below would fail.
  V2 f(7.0);
  Jacobian J(7.0);
  Hessians H;
  EXPECT_THROW(jet.evaluate(f, J, H, v2(0.6, 0.45), 2), std::logic_error);
  // f and J were written before the refusal.
  V2 g;
  Jacobian K;
  jet.evaluate(g, K, H, v2(0.6, 0.45), 1);
  EXPECT_EQ(f[0], g[0]);
  EXPECT_EQ(J(1, 0), K(1, 0));
}

TEST(ProfileJet, FollowsReferenceStateAndSpeedOnlyAtInit) {
  ProfileLaw law;
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  ViscosityMatrixType type = ViscosityMatrixType::Identity;
  AdjugateChoice choice = AdjugateChoice::UseInverse;
  ProfileODEJet<2> jet(law, ref, speed, type, choice);
  jet.init(false);
  // The jet still sees the caller's variables, since the second init picks up these new values.
  // They must therefore outlive the jet.
  ref = v2(0.4, 0.4);
  speed = 0.1;
  V2 f;
  // (1, 0.8) is an equilibrium for the old shock only. With the new values the first component
  // would be 0.5 * (1 - 0.4) * (1 + 0.4 - 0.2) = 0.36, so a jet that read them early would fail
  // here.
  jet.evaluate(f, v2(1, 0.8));
  EXPECT_LT(VecMat::norm(f), 1e-15);
  jet.init(false);
  // The new reference state is an equilibrium only after the second init; under the old shock its
  // first component would be 0.5 * 0.4 * (0.4 - 1) = -0.12.
  jet.evaluate(f, v2(0.4, 0.4));
  EXPECT_LT(VecMat::norm(f), 1e-15);
}

}  // namespace
