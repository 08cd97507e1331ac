// Bit sets of flags: text and JSON forms.

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "settings/FlagSets.h"

namespace {

struct FlagReadCase {
  std::string input;
  std::string initial;
  std::string expected;  // the value written back
  bool fails;
  std::string rest;
};

void PrintTo(FlagReadCase const& c, std::ostream* os) { *os << c.input; }

class AxesLabelsRead : public testing::TestWithParam<FlagReadCase> {};

// Takes at most six characters 0 or 1 and stops at the first other one. Fewer digits fill the low
// end: "10" becomes 000010. "012" yields 01, stored as 000001, and leaves "2"; a seventh digit
// also stays unread. If no digit is found, failbit is set and the old flags remain.
TEST_P(AxesLabelsRead, ReadsUpToSixFlags) {
  FlagReadCase const& c = GetParam();
  AxesLabelsToggles t{c.initial};
  std::istringstream is(c.input);
  is >> t;
  EXPECT_EQ(is.fail(), c.fails);
  std::ostringstream os;
  os << t;
  EXPECT_EQ(os.str(), c.expected);
  // Comes after the fail check, since it resets the flag that check looks at.
  is.clear();
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(is), {}), c.rest);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxesLabelsRead,
                         testing::Values(FlagReadCase{"000001", "111111", "000001", false, ""},
                                         FlagReadCase{"10", "111111", "000010", false, ""},
                                         FlagReadCase{"11", "000000", "000011", false, ""},
                                         FlagReadCase{"x", "101010", "101010", true, "x"},
                                         FlagReadCase{"", "101010", "101010", true, ""},
                                         FlagReadCase{"1111111", "000000", "111111", false, "1"},
                                         FlagReadCase{"  101 next", "000000", "000101", false,
                                                  " next"},
                                         FlagReadCase{"012", "111111", "000001", false, "2"}));

// Flag 0 is the rightmost character and flag 5 the leftmost, hence 100001. A default-built set has
// all its flags on, unlike a plain std::bitset.
TEST(FlagSets, WriteHighestFlagFirst) {
  AxesLabelsToggles t{std::string("000000")};
  t.set(0);
  t.set(5);
  AdmissCriteriaEnabled a{std::string("01")};
  std::ostringstream os;
  os << t << ' ' << AxesLabelsToggles{} << ' ' << CurveAttributes{} << ' '
     << SpeedDisplayChoices{} << ' ' << a;
  EXPECT_EQ(os.str(), "100001 111111 11111 111 01");
  EXPECT_TRUE(a.test(0));
  EXPECT_FALSE(a.test(1));
}

TEST(FlagSets, JSONForms) {
  // The one-digit text sets flag 0 only; writing pads to the full width of two, giving "01".
  EXPECT_EQ(nlohmann::json(AdmissCriteriaEnabled{std::string("1")}), nlohmann::json("01"));
  EXPECT_EQ(nlohmann::json(CurveAttributes{}).dump(), "\"11111\"");

  AxesLabelsToggles t{std::string("000000")};
  // Nine digits are given and the first six are used, so the result equals the default set.
  from_json(nlohmann::json("111111111"), t);
  EXPECT_EQ(t, AxesLabelsToggles{});
  t = AxesLabelsToggles{std::string("000000")};
  from_json(nlohmann::json("100001x?"), t);  // characters past six are ignored
  EXPECT_EQ(t.to_string(), "100001");
}

// The text is checked before the set is replaced: the bad digit in "12" throws and the old flags
// stay, even though the first digit was valid. A JSON value that is not a string is refused with
// the library's type error.
TEST(FlagSets, JSONReadFailuresKeepValue) {
  AxesLabelsToggles t{std::string("000101")};
  EXPECT_THROW(from_json(nlohmann::json("12"), t), std::invalid_argument);
  EXPECT_EQ(t.to_string(), "000101");
  EXPECT_THROW(from_json(nlohmann::json(3), t), nlohmann::json::type_error);
  EXPECT_EQ(t.to_string(), "000101");
  from_json(nlohmann::json(""), t);
  EXPECT_EQ(t.to_string(), "000000");
  EXPECT_EQ(nlohmann::json("011").get<SpeedDisplayChoices>().to_string(), "011");
}

}  // namespace
