/*
 * Checks fixed-size vectors and matrices through construction, arithmetic, products, index checks
 * and their text and JSON forms, and the copying of a list into a vector. Many expectations
 * compare printed text, so they also depend on the format that TextForm pins down: blanks between
 * elements, line breaks between rows. Targets of failing reads are filled with a sentinel first,
 * which shows how far a read got before it failed.
 */
#include <cmath>
#include <limits>
#include <list>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "numerics/basics/Convert.h"
#include "numerics/basics/FixedVector.h"
#include "TestVectors.h"

using namespace VecMat;
using V3 = FixedVector<double, 3>;

namespace {
// Prints at the default precision of six significant digits, so it suits short values; the
// round-trip tests set 17 digits or go through JSON.
template <class T>
std::string text(T const& x) {
  std::ostringstream os;
  os << x;
  return os.str();
}
}  // namespace

TEST(FixedVector, ConstructionZeroFillAndSpan) {
  V3 zero;
  for (double x : zero) EXPECT_EQ(x, 0.0);
  FixedVector<double, 3> fill(1.5);
  for (double x : fill) EXPECT_EQ(x, 1.5);
  std::vector<double> values{1, 2, 3, 4};
  // The span may be longer than the vector: the first three of four values are taken. A shorter
  // one stops the program, as IndexBeyondSizeStops shows.
  FixedVector<double, 3> fromSpan{std::span<double const>(values)};
  EXPECT_EQ(text(fromSpan), "1 2 3");
  FixedVector<unsigned long, 5> u;
  u = 7ul;
  for (unsigned long x : u) EXPECT_EQ(x, 7ul);
  FixedMatrix<double, 2, 2> m{std::span<double const>(values)};
  EXPECT_EQ(m(1, 0), 3.0);  // row-major
  FixedVector<FixedMatrix<double, 2, 2>, 2> tensor(m);
  // Each slot holds its own copy of m, and adding the tensor to itself must double every entry:
  // (1, 1) goes from 4 to 8.
  tensor += tensor;
  EXPECT_EQ(tensor[1](1, 1), 8.0);
}

TEST(FixedVector, Arithmetic) {
  V2 a = v2(1, 2), b = v2(3, -4);
  EXPECT_EQ(a + b, v2(4, -2));
  EXPECT_EQ(a - b, v2(-2, 6));
  EXPECT_EQ(2.0 * a, v2(2, 4));
  // Between two vectors, * is the dot product: 1 * 3 + 2 * (-4) = -5.
  EXPECT_EQ(a * b, -5.0);
  EXPECT_EQ(sqr_norm(b), 25.0);
  EXPECT_EQ(norm(b), 5.0);
  V2 c = a;
  c /= 2.0;
  EXPECT_EQ(c, v2(0.5, 1));
  FixedVector<unsigned long, 3> i(1ul), j(2ul);
  EXPECT_EQ((i + j)[2], 3ul);
}

TEST(FixedVector, NaNIsUnequalToItself) {
  V2 a = v2(std::numeric_limits<double>::quiet_NaN(), 0);
  EXPECT_FALSE(a == a);
}

TEST(FixedVector, LinePointEndsOfSegment) {
  V3 a(1.0), b;
  b[2] = 4;
  V3 out;
  // The direction comes first, then the start point; the result is a + t (b - a). With a = (1, 1,
  // 1) and b = (0, 0, 4), t = 0.5 gives (0.5, 0.5, 2.5).
  linePoint(b - a, a, out, 0.0);
  EXPECT_EQ(out, a);
  linePoint(b - a, a, out, 1.0);
  EXPECT_EQ(out, b);
  linePoint(b - a, a, out, 0.5);
  EXPECT_EQ(text(out), "0.5 0.5 2.5");
}

TEST(FixedMatrix, Products) {
  FixedMatrix<double, 2, 3> A;
  FixedMatrix<double, 3, 2> B;
  double k = 1;
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      A(i, j) = k;
      // k is raised only after both writes, so B(j, i) is exactly twice A(i, j). The first product
      // entry is then 2 * (1 + 4 + 9) = 28.
      B(j, i) = 2 * k++;
    }
  // A = [[1 2 3] [4 5 6]], B = 2 A^T.
  FixedMatrix<double, 2, 2> P = A * B;
  EXPECT_EQ(text(P), "28 64\n64 154");
  FixedVector<double, 3> x(1.0);
  EXPECT_EQ(text(A * x), "6 15");
  // A vector on the left acts as a row, so (1, 1) adds up the columns; the ones on the right above
  // add up the rows.
  EXPECT_EQ(text(v2(1, 1) * A), "5 7 9");
  FixedMatrix<double, 2, 2> I;
  I(0, 0) = I(1, 1) = 1;
  EXPECT_EQ(text(I), "1 0\n0 1");
  EXPECT_EQ(text(2.0 * I + I), "3 0\n0 3");
}

TEST(FixedVector, TextForm) {
  EXPECT_EQ(text(V2()), "0 0");
  EXPECT_EQ(text(FixedVector<double, 1>(2.5)), "2.5");
  std::ostringstream os;
  os.precision(3);
  os << v2(1.0 / 3, 2);
  EXPECT_EQ(os.str(), "0.333 2");
}

TEST(FixedVector, TextRoundTripAtStreamPrecision) {
  FixedVector<double, 4> v;
  v[0] = 1.0 / 3;
  v[1] = -2.5e-7;
  v[2] = 1e12 / 7;
  v[3] = 0;
  std::stringstream ss;
  ss.precision(17);
  ss << v;
  FixedVector<double, 4> w(9.0);
  ss >> w;
  // Reading the last number may run into the end of the text, which sets eof without being a
  // failure.
  EXPECT_TRUE(ss || ss.eof());
  EXPECT_EQ(v, w);
  FixedVector<unsigned long, 2> u;
  std::istringstream("3 4") >> u;
  EXPECT_EQ(text(u), "3 4");
}

TEST(FixedVector, ShortInputFailsAndKeepsLaterElements) {
  V3 v(7.0);
  // Reading the 2 reaches the end of the text, so the third read fails without storing anything.
  std::istringstream is("1 2");
  is >> v;
  EXPECT_TRUE(is.fail());
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(v[2], 7.0);
}

TEST(FixedVector, JsonForm) {
  nlohmann::json j = v2(0.5, 0.25);
  EXPECT_EQ(j.dump(), R"({"data_":[0.5,0.25]})");
  FixedVector<unsigned long, 2> u;
  u[0] = 3;
  u[1] = 4;
  EXPECT_EQ(nlohmann::json(u).dump(), R"({"data_":[3,4]})");
  V2 back = j.get<V2>();
  EXPECT_EQ(back, v2(0.5, 0.25));
}

TEST(FixedVector, JsonRoundTripAtDoublePrecision) {
  V2 v = v2(1.0 / 3, -std::sqrt(2.0) * 1e-9);
  V2 w;
  // The JSON writer emits enough digits to restore the same double, so the comparison can be
  // exact.
  from_json(nlohmann::json::parse(nlohmann::json(v).dump()), w);
  EXPECT_EQ(v, w);
}

TEST(FixedVector, JsonReadErrors) {
  struct Case {
    char const* text;
    bool outOfRange;  // else a type error
    double first;     // element 0 after the failure
  };
  // A missing key or element is out of range; a value of the wrong kind is a type error. Elements
  // are stored as they are read, so a failure at element 1 leaves element 0 already set to 1.
  Case const cases[] = {
      {R"({"x":[1,2]})", true, 9},
      {R"({"data_":[1]})", true, 1},
      {R"({"data_":5})", false, 9},
      {R"({"data_":[1,"a"]})", false, 1},
  };
  for (Case const& c : cases) {
    V2 v(9.0);
    auto const j = nlohmann::json::parse(c.text);
    if (c.outOfRange)
      EXPECT_THROW(from_json(j, v), nlohmann::json::out_of_range) << c.text;
    else
      EXPECT_THROW(from_json(j, v), nlohmann::json::type_error) << c.text;
    EXPECT_EQ(v[0], c.first) << c.text;
    EXPECT_EQ(v[1], 9.0) << c.text;
  }
}

TEST(FixedVectorDeathTest, IndexBeyondSizeStops) {
  V2 v;
  std::size_t i = 2;
  // Index 2 is the first one past the end. The empty pattern accepts whatever message the stop
  // prints.
  EXPECT_DEATH(v[i] = 1.0, "");
  FixedMatrix<double, 2, 2> m;
  EXPECT_DEATH(m(2, 0) = 1.0, "");
  std::vector<double> one{1.0};
  EXPECT_DEATH(V2{std::span<double const>(one)}, "");
}

TEST(Convert, ListToVector) {
  std::list<V2> l{v2(1, 2), v2(3, 4)};
  std::vector<V2> v(5);
  // The target takes the length of the list: five elements become two, and an empty list leaves it
  // empty.
  convert(l, v);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1], v2(3, 4));
  std::vector<double> d{1, 2, 3};
  convert(std::list<double>{}, d);
  EXPECT_TRUE(d.empty());
}
