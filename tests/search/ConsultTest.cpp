// The speed consult where the law loses hyperbolicity: the characteristic
// speeds come as a complex pair, written with the sign of the imaginary
// part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "HugoniotFixtures.h"
#include "search/HugoniotSpeeds.h"

using namespace hugoniot_test;

// The test law with k = 0 (G = U) has F = (u^2 + c v, 2 u v + v^2): the
// speeds are 2u + v -/+ sqrt(v^2 + 2 c v), a complex pair where
// v^2 + 2 c v < 0, so for c = -1 wherever 0 < v < 2.
TEST(HugoniotSpeedsConsult, ComplexSpeedsInTheEllipticRegion) {
  AnalyticLaw law(-1.0);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 65));
  s.refState = vec(0.0, -0.2);
  CalcMode mode = CalcMode::General;
  CalcModeSelectorResult<Hugoniot<2>> selector(s.hugoniot, s.hugoniot, mode);
  selector.make();
  SpeedDisplayChoices choices;
  HugoniotSpeeds consult(law, s.scales, selector, choices);
  struct Case {
    V2 guess;
    bool elliptic;
  };
  for (Case const& c : {Case{vec(0.8, 0.12), true}, Case{vec(0.0, -0.8), false}}) {
    consult.startingPoint_ = c.guess;
    consult.endingPoint_ = vec(0.9, 0.9);
    consult.make();
    V2 const p = consult.startingPoint_;
    ASSERT_NE(p[0], c.guess[0]) << "no point found";
    EXPECT_LT(rhResidual(law, s.refState, p), 1e-3);
    std::string const t = consult.text();
    double const v = p[1], real = 2 * p[0] + v, q = v * v - 2 * v;
    double sigma = 0;
    rhResidual(law, s.refState, p, &sigma);
    if (c.elliptic) {
      ASSERT_LT(q, 0.0);
      std::smatch m;
      std::string const number = R"(([-+0-9.e]+))";
      ASSERT_TRUE(std::regex_match(t, m,
                                   std::regex("σ=" + number + ", λ_s=" + number + "-" + number + "i, λ_f=" +
                                              number + R"(\+)" + number + "i")))
          << t;
      EXPECT_NEAR(std::stod(m[1]), sigma, 1e-4);
      EXPECT_NEAR(std::stod(m[2]), real, 1e-4) << t;
      EXPECT_NEAR(std::stod(m[3]), std::sqrt(-q), 1e-4) << t;
      EXPECT_NEAR(std::stod(m[4]), real, 1e-4) << t;
      EXPECT_NEAR(std::stod(m[5]), std::sqrt(-q), 1e-4) << t;
    } else {
      ASSERT_GT(q, 0.0);
      double ss = 0, ls = 0, lf = 0;
      ASSERT_EQ(std::sscanf(t.c_str(), "σ=%lf, λ_s=%lf, λ_f=%lf", &ss, &ls, &lf), 3) << t;
      EXPECT_EQ(t.find('i'), std::string::npos) << t;
      EXPECT_NEAR(ls, real - std::sqrt(q), 1e-4) << t;
      EXPECT_NEAR(lf, real + std::sqrt(q), 1e-4) << t;
    }
  }
}
