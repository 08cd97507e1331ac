// Connection verifiers on decoupled laws (G = U, B = I): each component of
// the profile field is a scalar equation, and a shock has a profile
// exactly when each scalar jump meets Oleinik's chord condition.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "orbits/ExtensionConnectionVerifier.h"
#include "orbits/LaxShockConnectionVerifier.h"

using namespace profiletest;

namespace {

// F = (f(u), v^2/2 + 20 v) with f(u) = u^2/2, u^3 or -u^3.
enum class First { Burgers, Cubic, MinusCubic };

class DecoupledLaw : public TestLawInit, public ConsLaw<2> {
public:
  explicit DecoupledLaw(First first) : ConsLaw<2>(static_cast<TestLawInit const&>(*this)), first_(first) {}

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    double const u = U[0];
    double const v = U[1];
    double f = 0.5 * u * u, df = u, d2f = 1.0;
    if (first_ != First::Burgers) {
      double const sign = first_ == First::Cubic ? 1.0 : -1.0;
      f = sign * u * u * u;
      df = sign * 3 * u * u;
      d2f = sign * 6 * u;
    }
    G = U;
    F = v2(f, 0.5 * v * v + 20 * v);
    if (order >= 1) {
      DG = m2(1, 0, 0, 1);
      DF = m2(df, 0, 0, v + 20);
    }
    if (order >= 2) {
      D2G[0] = m2(0, 0, 0, 0);
      D2G[1] = m2(0, 0, 0, 0);
      D2F[0] = m2(d2f, 0, 0, 0);
      D2F[1] = m2(0, 0, 0, 1);
    }
  }
  void evaluate(DMat& B, Hessians& DB, DVec const& /*U*/, unsigned order) const override {
    B = m2(1, 0, 0, 1);
    if (order >= 1) DB = Hessians();
  }

private:
  First first_;
};

// A complete shock from left to right with the given speed.
ShockWave<2> shock(ConsLaw<2> const& law, Scales<2> const& scales, V2 left, V2 right, double speed, Sense sense) {
  ShockWave<2> s;
  s.sense_ = sense;
  s.refState_ = sense == Sense::Forward ? left : right;
  s.oppState_ = sense == Sense::Forward ? right : left;
  s.shockSpeed_ = speed;
  s.setSigns(law, scales);
  s.isValid_ = true;
  return s;
}

struct Verify {
  Verify(ConsLaw<2> const& law, double lo, double hi) : setup(law, lo, hi, 60) {}
  ProfileSetup setup;
  CurveAttributes attributes;
  bool stepwise = false;
  Family family = Family::Slow;
  ShockWave<2> bound;
};

}  // namespace

// The Lax shocks of the Burgers-type law: answers that do not depend on
// the sense the caller gave.
struct LaxCase {
  char const* name;
  V2 left, right;
  double speed;
  char const* signs;
  bool connected;
};
void PrintTo(LaxCase const& c, std::ostream* os) { *os << c.name; }

LaxCase const laxCases[] = {
    {"one_shock", v2(1, 0), v2(0, 0), 0.5, "++-+", true},
    {"two_shock", v2(0, 1), v2(0, 0), 20.5, "-+--", true},
    {"expansive", v2(1, 0), v2(2, 0), 1.5, "-+++", false},
};

class LaxShocks : public testing::TestWithParam<LaxCase> {};

TEST_P(LaxShocks, ConnectedWhateverTheSense) {
  LaxCase const& c = GetParam();
  DecoupledLaw law(First::Burgers);
  Verify v(law, -0.5, 2.5);
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    v.bound = shock(law, v.setup.scales, c.left, c.right, c.speed, sense);
    ASSERT_EQ(v.bound.viscSigns_, c.signs);
    LaxShockConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                           v.setup.config, v.attributes, v.bound, v.stepwise);
    std::string const err = captureStderr([&] { verifier.make(); });
    EXPECT_EQ(verifier.isConnected(), c.connected) << c.name << " sense " << static_cast<int>(sense);
    if (!c.connected) {
      EXPECT_NE(err.find("WARNING: LaxShockConnectionVerifier<2>::defineManifold(): unrecognized viscosity signs: "
                         "-+++\n"),
                std::string::npos)
          << err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Burgers, LaxShocks, testing::ValuesIn(laxCases),
                         [](testing::TestParamInfo<LaxCase> const& info) { return std::string(info.param.name); });

// The sonic shocks of cubic fluxes connect in the first pass.
TEST(ExtensionConnectionVerifier, SonicShocksOfCubicFluxesConnectInTheFirstPass) {
  struct Case {
    First first;
    V2 left, right;
    double speed;
    char const* signs;
  } const cases[] = {
      {First::Cubic, v2(-2, 0), v2(1, 0), 3.0, "++0+"},
      {First::MinusCubic, v2(1, 0), v2(-2, 0), -3.0, "0+-+"},
  };
  for (Case const& c : cases) {
    DecoupledLaw law(c.first);
    Verify v(law, -2.5, 1.5);
    v.bound = shock(law, v.setup.scales, c.left, c.right, c.speed, Sense::Forward);
    ASSERT_EQ(v.bound.viscSigns_, c.signs);
    ExtensionConnectionVerifier<2> verifier(v.setup.registry.factory, law, v.setup.scales, v.setup.boundary,
                                            v.setup.config, v.attributes, v.bound, v.family, v.stepwise);
    verifier.make();
    EXPECT_TRUE(verifier.isConnected()) << c.signs;
    EXPECT_FALSE(verifier.secondPassRan()) << c.signs;
  }
}
