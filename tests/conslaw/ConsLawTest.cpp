// The conservation-law interface, the Rankine-Hugoniot and eigenvalue jets
// against difference quotients, the characteristic-speed expressions and
// the sign strings with their viscous-sign types.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "TestLaw.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/conslaw/EigenvalueGradientJet.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "numerics/conslaw/ShockExpression.h"
#include "numerics/conslaw/ShockWave.h"
#include "DifferenceQuotients.h"

using VecMat::makeVector;
using Vec = VecMat::FixedVector<double, 2>;
using Evs = std::array<Eigenvalue, 2>;

namespace {

// Zero imaginary parts mark both speeds as real. The pair keeps the order given, so callers pass
// the slower speed first where that matters.
Evs realPair(double a, double b) { return Evs{Eigenvalue{a, 0.0}, Eigenvalue{b, 0.0}}; }

}  // namespace

TEST(ConsLaw, ParameterSettingsViewTheModelStorage) {
  // The arguments are c, k and mu. The model stores them in that order, the two flux parameters
  // before the viscosity parameter, so mu is element 2 of the storage.
  TestLaw law(0.25, 0.5, 2.0);
  EXPECT_EQ(law.nFluxParams(), 2u);
  EXPECT_EQ(law.nViscParams(), 1u);
  ASSERT_EQ(law.fluxParams().size(), 2u);
  EXPECT_EQ(law.fluxParams()[1], 0.5);

  Notifier<double>& flux = law.fluxParamsNotifier();
  Notifier<double>& visc = law.viscParamsNotifier();
  EXPECT_EQ(flux.name_, "Flux Params");
  EXPECT_EQ(visc.name_, "Viscosity Params");
  EXPECT_EQ(flux.elementNames_, (std::vector<std::string>{"c", "k"}));
  EXPECT_EQ(visc.values_[0], 2.0);

  // Changed through the settings, the values change in the model's storage,
  // and the model evaluates with them.
  std::istringstream fluxLine(" 2 -1 0"), viscLine(" 3");
  // The flux line starts with the number of values, 2, followed by c = -1 and k = 0; the viscosity
  // line holds its single value without a count.
  flux.read(fluxLine);
  visc.read(viscLine);
  EXPECT_EQ(law.storage_[0], -1.0);
  EXPECT_EQ(law.storage_[2], 3.0);
  Vec G, F;
  ConsLaw<2>::DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law.evaluate(G, DG, D2G, F, DF, D2F, makeVector(1.0, 2.0), 0);
  // With the new c = -1 at (1, 2), F[0] = u*u + c*v = 1 - 2. The old c = 0.25 would give 1.5.
  EXPECT_EQ(F[0], 1.0 - 2.0);
  law.evaluate(B, DB, makeVector(1.0, 2.0), 0);
  EXPECT_EQ(B(1, 1), 3.0);
}

TEST(ConsLaw, ParameterStorageTooShortIsRefused) {
  struct ShortInit : TestLawInit {
    // The law still declares two flux parameters and one viscosity parameter, but only two of the
    // three values are offered, so the base constructor must throw.
    std::span<double> paramsInit() const override { return std::span<double>(storage_).first(2); }
  } init;
  // The empty overrides only make the class concrete. The constructor under test is the inherited
  // one, and it throws before either could be called.
  struct Law : ConsLaw<2> {
    using ConsLaw<2>::ConsLaw;
    void evaluate(DVec&, DMat&, Hessians&, DVec&, DMat&, Hessians&, DVec const&, unsigned) const override {}
    void evaluate(DMat&, Hessians&, DVec const&, unsigned) const override {}
  };
  EXPECT_THROW(Law{init}, std::logic_error);
}

TEST(ConsLaw, DumpAndDefaultHooks) {
  TestLaw law;
  std::ostringstream os;
  os << law;
  std::string const dump = os.str();
  // rfind() with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(dump.rfind("#ConsLaw:\nname: Test\ntype: Theory\nvarNames: u v \n", 0), 0u) << dump;
  EXPECT_NE(dump.find("\nisAccumulationTrivial: 1\n"), std::string::npos);
  EXPECT_NE(dump.find("\nfluxParams: 0 0 \n"), std::string::npos);
  EXPECT_NE(dump.find("\n#params: 0 0 1 \nviscosityMatrixType: Identity\n"), std::string::npos);
  // Both searches stop at the same place when the first "paramNames: " goes on with c, k and mu,
  // the flux names before the viscosity name.
  EXPECT_EQ(dump.find("paramNames: c k mu \n"), dump.find("paramNames: "));

  // Seven distinct values show that the default hook only warns and leaves every output as it was.
  double c[7] = {1, 2, 3, 4, 5, 6, 7};
  testing::internal::CaptureStderr();
  law.hugoniotCoefficients(makeVector(0.0, 0.0), c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: StarShapedHugoniot::hugoniotCoefficients(): not implemented\n");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c[i], i + 1);

  std::vector<double> image = law.paramMapPtr()->image_of(law.fluxParams());
  EXPECT_EQ(image, (std::vector<double>{0.0, 0.0}));
}

// The jets of the shock computations give the derivatives that difference
// quotients give, on the coupled law with a nontrivial accumulation.
TEST(ConsLawJets, RankineHugoniotJetsAgainstDifferenceQuotients) {
  TestLaw law(0.2, 0.3);
  Vec const U0 = makeVector(0.4, 0.3), U = makeVector(0.7, 0.9);

  ShockWave<2>::RHJet rh(law);
  rh.U0_ = U0;
  rh.s_ = 1.3;
  // The constant is the function's own value at U0, so H vanishes there. It is taken after s_ is
  // set, because the Rankine-Hugoniot function depends on the speed.
  rh.c_ = rh.rhFunc(U0);
  Vec H;
  Jet<2, 2>::Jacobian DH;
  Jet<2, 2>::Hessians D2H;
  EXPECT_TRUE(quotients::jacobianAgrees(rh, U));
  rh.evaluate(H, DH, D2H, U0, 0);
  EXPECT_NEAR(VecMat::norm(H), 0.0, 1e-15);
  // Order 2 is more than this jet provides and is refused with an exception.
  EXPECT_THROW(rh.evaluate(H, DH, D2H, U, 2), std::logic_error);

  for (Family family : {Family::Slow, Family::Fast}) {
    ShockWave<2>::RHSonicJet sonic(law);
    // No speed is passed: it is the family's characteristic speed at the moving state, so the
    // derivative of that eigenvalue enters the Jacobian as well.
    sonic.setUp(U0, family);
    EXPECT_TRUE(quotients::jacobianAgrees(sonic, U)) << static_cast<int>(family);
  }
}

TEST(ConsLawJets, EigenvalueGradientAgainstDifferenceQuotients) {
  TestLaw law(0.2, 0.3);
  EigenvaluesExpression<2> const speeds(law);
  for (Family family : {Family::Slow, Family::Fast}) {
    EigenvalueGradientJet<2> const jet(law, family);
    EXPECT_EQ(jet.max_order, 0u);
    for (Vec const x : {makeVector(0.4, 0.3), makeVector(0.9, 0.6), makeVector(0.2, 0.8)}) {
      Vec grad;
      jet.evaluate(grad, x);
      auto const speed = [&](Vec const& y) {
        Eigenvalue e;
        speeds.get(y, e, family);
        return e.real;
      };
      // The speed is a scalar, so the component index is ignored and only the direction k selects
      // an entry of the gradient.
      EXPECT_TRUE(quotients::agree([&](std::size_t, std::size_t k) { return grad[k]; }, speed, x)) << x;
    }
  }
  // A transitional shock belongs to neither characteristic family. The constructor accepts the
  // value, and the error comes only on evaluation.
  EigenvalueGradientJet<2> const wrong(law, Family::Transitional);
  Vec grad;
  EXPECT_THROW(wrong.evaluate(grad, makeVector(0.4, 0.3)), std::out_of_range);
}

TEST(ConsLawExpressions, ClosedFormSpeeds) {
  TestLaw law;
  // Speeds 2p = 2u and 2q = 2(u + v).
  Evs evs;
  jacobianEigenvalues(law, makeVector(0.3, 0.4), evs);
  EXPECT_NEAR(evs[0].real, 0.6, 1e-14);
  EXPECT_NEAR(evs[1].real, 1.4, 1e-14);
  // With v negative, 2(u + v) = 0.2 falls below 2u = 0.6, so the two formulas change places: the
  // result is ordered by size, slower first.
  jacobianEigenvalues(law, makeVector(0.3, -0.2), evs);
  EXPECT_NEAR(evs[0].real, 0.2, 1e-14);
  EXPECT_NEAR(evs[1].real, 0.6, 1e-14);

  // On the line q = q0 of the locus of (0.5, 0.5) the speed is p + p0.
  ShockExpression<2> const rh(law);
  // Both states have q = 1, so the speed is p + p0 = 0.3 + 0.5 = 0.8.
  EXPECT_NEAR(rh.get(makeVector(0.5, 0.5), makeVector(0.3, 0.7)), 0.8, 1e-14);
  Vec const G0 = makeVector(1.0, 2.0);
  // Equal accumulations leave no jump to divide by, and the function returns the large value 1e8
  // instead of a quotient.
  EXPECT_EQ(ShockExpression<2>::get(G0, G0, makeVector(0.0, 1.0), makeVector(3.0, 1.0)), 1e8);
  double num = 0.0, den = 0.0;
  // This form hands back numerator and denominator undivided; here false goes with a usable
  // quotient.
  EXPECT_FALSE(rh.get(makeVector(0.5, 0.5), makeVector(0.3, 0.7), num, den));
  EXPECT_NEAR(num / den, 0.8, 1e-14);

  // Relative to the shock speed, Lax and viscous (B = 2 I) strategies.
  EigenvaluesExpression<2> const expr(law);
  Evs e0, e1;
  double s = 0;
  // The speed s is an output. The speeds 1 and 2 at the first state, and 0.6 and 2 at the second,
  // each have 0.8 subtracted: 0.2 and 1.2, then -0.2 and 1.2.
  expr.get(makeVector(0.5, 0.5), e0, makeVector(0.3, 0.7), e1, s);
  EXPECT_NEAR(s, 0.8, 1e-14);
  EXPECT_NEAR(e0[0].real, 0.2, 1e-14);
  EXPECT_NEAR(e0[1].real, 1.2, 1e-14);
  EXPECT_NEAR(e1[0].real, -0.2, 1e-14);
  EXPECT_NEAR(e1[1].real, 1.2, 1e-14);
  TestLaw viscous(0.0, 0.0, 2.0);
  EigenvaluesExpression<2> const vexpr(viscous);
  vexpr.setUp(ViscosityMatrixType::Constant);
  vexpr.get(makeVector(0.5, 0.5), e0, makeVector(0.3, 0.7), e1, s);
  EXPECT_NEAR(e0[0].real, 0.1, 1e-14);
  EXPECT_NEAR(e1[1].real, 0.6, 1e-14);
}

TEST(ViscSigns, SignStrings) {
  EXPECT_EQ(signsOnSide(realPair(-0.5, 0.0)), "-0");
  // For a complex pair the first character is the sign of the real part and the second is a dot.
  // An imaginary part that is NaN counts as complex too, as the next check shows.
  EXPECT_EQ(signsOnSide(Evs{Eigenvalue{0.3, -1.0}, Eigenvalue{0.3, 1.0}}), "+.");
  EXPECT_EQ(signsOnSide(Evs{Eigenvalue{-0.3, NAN}, Eigenvalue{-0.3, NAN}}), "-.");
  // NaN is neither above zero nor equal to it, and ends up as a minus.
  EXPECT_EQ(singleSign(NAN), '-');
  Evs const A = realPair(0.2, 1.0), B = realPair(-1.0, 0.0);
  EXPECT_EQ(eigenSigns(A, B, Sense::Forward), "++-0");
  // The first argument belongs to the reference side. Backward puts that side on the right, which
  // is the same as swapping the arguments; without a sense, Forward applies.
  EXPECT_EQ(eigenSigns(A, B, Sense::Backward), eigenSigns(B, A, Sense::Forward));
  EXPECT_EQ(eigenSigns(A, B), "++-0");

  Grid<2> grid(Domain<2>(makeVector(0.0, 0.0), makeVector(1.0, 1.0), Shape::Rectangular), {}, {});
  grid.n_points() = VecMat::FixedVector<unsigned long, 2>(11ul);
  Scales<2> scales(grid);
  // Eleven points on a unit side are 0.1 apart. The values bracket the tolerance on that grid:
  // 0.0009 is set to zero, while -0.0011 is left alone.
  Evs near = realPair(0.0009, -0.0011);
  massage(scales, near);
  EXPECT_EQ(near[0].real, 0.0);
  EXPECT_EQ(near[1].real, -0.0011);
}

TEST(ViscSigns, TypesOfSignStrings) {
  struct Case {
    char const* signs;
    // The flag decides strings with the same signs on both sides: "0+0+" is the slow reference
    // state with it and a slow-slow double sonic shock without it.
    bool isRefState;
    ViscSignsType type;
  };
  Case const cases[] = {
      {"????", false, ViscSignsType::Not_Set},
      {"????", true, ViscSignsType::Not_Set},
      {"0+0+", true, ViscSignsType::Slow_RefState},
      {"0+0+", false, ViscSignsType::Slow_Slow_Double_Sonic},
      {"-0-0", true, ViscSignsType::Fast_RefState},
      {"-0-0", false, ViscSignsType::Fast_Fast_Double_Sonic},
      {"+.+.", true, ViscSignsType::Complex_Slow_RefState},
      {"+.+.", false, ViscSignsType::Complex_Right_Transport},
      {"-.-.", true, ViscSignsType::Complex_Fast_RefState},
      {"-.-.", false, ViscSignsType::Complex_Left_Transport},
      {"++-+", false, ViscSignsType::Slow_Shock},
      {"-+--", true, ViscSignsType::Fast_Shock},
      {"-+-+", false, ViscSignsType::Transitional},
      {"++--", false, ViscSignsType::Overcompressive},
      {"++-.", false, ViscSignsType::Complex_Overcompressive},
      {"0.-+", false, ViscSignsType::Slow_Left_Sonic},
      {"-+0.", false, ViscSignsType::Fast_Right_Sonic},
      {"0+-0", false, ViscSignsType::Slow_Fast_Double_Sonic},
      {"-.00", false, ViscSignsType::ATTRACTOR_TO_CENTER},
      {"0000", true, ViscSignsType::CENTER_TO_CENTER},
  };
  for (Case const& c : cases) EXPECT_EQ(viscSignsToViscSignsType(c.signs, c.isRefState), c.type) << c.signs;

  testing::internal::CaptureStderr();
  EXPECT_EQ(viscSignsToViscSignsType("+-+-", false), ViscSignsType::Unrecognized);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: viscSignsToViscSignsType(): unrecognized signs: '+-+-'\n");
}
