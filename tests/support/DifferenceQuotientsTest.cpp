// The shared derivative check: it accepts exact derivatives of functions
// with large values and derivatives, and refuses a derivative that is off
// by far less than the old fixed tolerances allowed; the one-sided form
// serves a function with a kink; the stream capture gives the stream back.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "DifferenceQuotients.h"
#include "StreamCapture.h"

namespace {

using X = std::vector<double>;

// f(x, y) = (exp(x) sin(y), x^3 y), with its exact Jacobian.
X f(X const& p) { return {std::exp(p[0]) * std::sin(p[1]), p[0] * p[0] * p[0] * p[1]}; }
double df(X const& p, std::size_t i, std::size_t k) {
  if (i == 0) return k == 0 ? std::exp(p[0]) * std::sin(p[1]) : std::exp(p[0]) * std::cos(p[1]);
  return k == 0 ? 3 * p[0] * p[0] * p[1] : p[0] * p[0] * p[0];
}

TEST(DifferenceQuotients, ExactDerivativesAgreeAtSmallAndLargeCoordinates) {
  for (X const& p : {X{0.3, -0.7}, X{5.0, 2.0}, X{-40.0, 1e3}, X{1e-9, 0.0}}) {
    EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t k) { return df(p, i, k); }, f, p)) << p[0];
  }
}

TEST(DifferenceQuotients, ASlightlyWrongDerivativeIsRefused) {
  X const p{0.3, -0.7};
  for (double relative : {1e-6, -1e-7}) {
    auto const wrong = [&](std::size_t i, std::size_t k) {
      return df(p, i, k) * (i == 1 && k == 0 ? 1 + relative : 1);
    };
    ::testing::AssertionResult const r = quotients::agree(wrong, f, p);
    EXPECT_FALSE(r) << relative;
    EXPECT_NE(std::string(r.message()).find("d/dx_0 of component 1"), std::string::npos) << r.message();
  }
  // A derivative that is not a number is refused as well.
  EXPECT_FALSE(quotients::agree([](std::size_t, std::size_t) { return std::nan(""); }, f, p));
}

TEST(DifferenceQuotients, OneSidedQuotientsServeAKink) {
  // |x| at 0 has the one-sided derivatives +1 and -1; the central quotient
  // gives 0.
  auto const g = [](X const& p) { return std::fabs(p[0]); };
  X const zero{0.0};
  EXPECT_TRUE(quotients::agree([](std::size_t, std::size_t) { return 1.0; }, g, zero, 1,
                               {quotients::Side::Forward}));
  EXPECT_TRUE(quotients::agree([](std::size_t, std::size_t) { return -1.0; }, g, zero, 1,
                               {quotients::Side::Backward}));
  EXPECT_FALSE(quotients::agree([](std::size_t, std::size_t) { return 1.0; }, g, zero));
}

TEST(DifferenceQuotients, StepAndToleranceScaleWithTheCoordinate) {
  double const eps = std::numeric_limits<double>::epsilon();
  EXPECT_DOUBLE_EQ(quotients::step(0.5), std::cbrt(eps));
  EXPECT_DOUBLE_EQ(quotients::step(-100.0), 100 * std::cbrt(eps));
  EXPECT_DOUBLE_EQ(quotients::step(3.0, quotients::Side::Forward), 3 * std::sqrt(eps));
  EXPECT_DOUBLE_EQ(quotients::tolerance(10.0, 2.0), quotients::safety * std::cbrt(eps * eps) * 100 * 2);
}

TEST(StreamCapture, CapturesAndGivesTheBufferBack) {
  std::streambuf* const own = std::cerr.rdbuf();
  {
    StreamCapture capture(std::cerr);
    std::cerr << "one\ntwo";
    EXPECT_EQ(capture.str(), "one\ntwo");
  }
  EXPECT_EQ(std::cerr.rdbuf(), own);
  {
    InputFrom input("3 rest");
    int n = 0;
    std::cin >> n;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(input.rest(), " rest");
  }
  EXPECT_EQ(occurrences("a\nb\n\n", "\n"), 3);
  EXPECT_EQ(countLines("WARNING: a\nERROR: b\nWARNING: c\n", "WARNING: "), 2);
}

}  // namespace
