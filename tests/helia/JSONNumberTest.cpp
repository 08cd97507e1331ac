#include "helia/JSONNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The text, checked to stay within the 32 chars that the caller gives.
std::string ours(double x) {
  char buffer[64];
  std::memset(buffer, '#', sizeof buffer);
  char* end = jsonNumber(buffer, x);
  for (std::size_t k = 32; k < sizeof buffer; ++k)
    if (buffer[k] != '#') ADD_FAILURE() << "wrote past 32 chars at " << k;
  return std::string(buffer, end);
}

std::string library(double x) {
  char buffer[64];
  return std::string(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, x));
}

double fromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The text is the library's, byte for byte, and reads back as the number.
void expectSame(double x) {
  const std::string text = ours(x);
  ASSERT_EQ(text, library(x)) << "bits " << std::hex << std::bit_cast<std::uint64_t>(x);
  const double back = std::strtod(text.c_str(), nullptr);
  ASSERT_EQ(std::memcmp(&back, &x, sizeof x), 0) << text;
}

}  // namespace

TEST(JSONNumber, EdgeCases) {
  const double d = std::numeric_limits<double>::denorm_min(), m = std::numeric_limits<double>::min(),
               M = std::numeric_limits<double>::max();
  for (double x : {0.0, 1.0, 0.1, 0.5, 1.0 / 3, 2.0 / 3, 1e-4, 1e-5, 9.999999999999999e-5, 1e15, 1e16,
                   999999999999999.9, 123456789012345678.0, 4294967295.0, 4294967296.0, 1e9, 999999999.0,
                   1000000001.0, 1e22, 1e23, 5e-324, 2.2250738585072014e-308, d, m, M, std::nextafter(m, 0.0),
                   std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 0.30000000000000004, 1.7976931348623157e308}) {
    expectSame(x);
    expectSame(-x);
  }
  EXPECT_EQ(ours(-0.0), "-0.0");
  EXPECT_EQ(ours(1.0), "1.0");
  EXPECT_EQ(ours(1e-5), "1e-05");
}

// Doubles of every exponent (random bit patterns), of the unit interval and
// of the integers that take every digit count of the first digit loop.
TEST(JSONNumber, SameTextAsTheLibrary) {
  std::mt19937_64 random(20261217);
  for (int k = 0; k < 300000; ++k) {
    const double x = fromBits(random());
    if (std::isfinite(x)) expectSame(x);
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int k = 0; k < 300000; ++k) expectSame(unit(random));
  for (std::uint64_t p = 1; p < (std::uint64_t{1} << 53); p = p * 3 + 1) {
    expectSame(static_cast<double>(p));
    expectSame(static_cast<double>(p) * 1e-7);
  }
}
