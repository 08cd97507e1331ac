// Named settings: the settings line written and read back for every value
// type, the reading rules of multi-value lines, names and copies.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "StreamCapture.h"
#include "helia/Subscriber.h"
#include "settings/Notifier.h"
#include "settings/NotifierJSON.h"
#include "settings/SettingValueTypes.h"

// Enumerations with their tables outside libZUL, as the other libraries
// define theirs: one with an empty name, one in the toolkit's namespace
// (written to JSON as its number).
enum class Side : std::int32_t { All, GW, WO, OG, Edge };
// An entry's position is its enumerator's value, so the order must follow the enum: Edge is 4 and
// gets the empty fifth entry. A new enumerator needs an entry at its own position. The table is a
// function-local static because callers receive a reference to it.
template <>
std::vector<std::string> const& EnumIO<Side>::enum_names() {
  static std::vector<std::string> const names{"All", "GW", "WO", "OG", ""};
  return names;
}
// The title becomes the end of the setting's name: with the prefix "", a Notifier<Side> writes
// "Boundary Side: ...".
template <>
std::string const& EnumIO<Side>::description() {
  static std::string const title{"Boundary Side"};
  return title;
}

namespace toolkit {
// The values count from 0, so Thick is 2, the number expected in JSON further down.
enum class Width : std::int32_t { Thin, Medium, Thick, Fat };
}
// The names stand in the order of the enumerators, so that value 2 is written as "Thick".
template <>
std::vector<std::string> const& EnumIO<toolkit::Width>::enum_names() {
  static std::vector<std::string> const names{"Thin", "Medium", "Thick", "Fat"};
  return names;
}
template <>
std::string const& EnumIO<toolkit::Width>::description() {
  static std::string const title{"LineWidth"};
  return title;
}

namespace {

// A one-value setting of any kind over `value`.
template <class T>
std::unique_ptr<Notifier<T>> makeSetting(std::string const& name, T& value) {
  // The constructors differ by kind: an enumeration takes its value first and then only a prefix,
  // since its description completes the name. Integers get the full range of T as bounds, so that
  // a case such as 4000000000 is not refused for its size. The notifier views `value` instead of
  // holding a copy, so the variable must outlive it.
  if constexpr (EnumerationValue<T>)
    return std::make_unique<Notifier<T>>(value, name);
  else if constexpr (IntegralValue<T>)
    return std::make_unique<Notifier<T>>(name, value, std::numeric_limits<T>::min(),
                                         std::numeric_limits<T>::max());
  else
    return std::make_unique<Notifier<T>>(name, value);
}

// Writes to a fresh stream and so with the default format of six significant digits:
// 0.000123456789 comes out as 0.000123457.
template <class T>
std::string lineOf(Notifier<T> const& n) {
  std::ostringstream os;
  n.insert(os);
  return os.str();
}

// One case: a setting holding `value` writes `line`; a setting holding
// `start` that reads the text after "name: " of that line writes `back`.
struct LineCase {
  // Becomes the last part of the gtest name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  std::string label;
  // Hides the value type T, so that cases of different types fit into one parameterized suite.
  std::function<void()> check;
};

// gtest finds this by argument-dependent lookup and shows the label where it would otherwise print
// the raw bytes of the struct.
void PrintTo(LineCase const& c, std::ostream* os) { *os << c.label; }

template <class T>
LineCase lineCase(std::string label, std::string name, T value, std::string line, T start,
                  std::string back) {
  // The closure owns copies of both values, and the settings built inside view those copies. It
  // has to be mutable because captured copies are otherwise const and makeSetting takes a T&.
  return {std::move(label), [=]() mutable {
            auto const written = makeSetting(name, value);
            std::string const text = lineOf(*written);
            EXPECT_EQ(text, line);
            auto const reader = makeSetting(name, start);
            // Taken from name_ and not from `name`, because an enumeration's name is longer than
            // what was passed: "Left " becomes "Left Family".
            std::string const prefix = reader->name_ + ": ";
            // rfind with position 0 matches only at the start of the text. The check is fatal
            // because the substr below relies on the prefix being there.
            ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
            // The newline stays in the text, so an empty string value leaves just "\n" to read,
            // and the old value "kept" survives.
            std::istringstream is(text.substr(prefix.size()));
            StreamCapture err(std::cerr);
            reader->extract(is);
            EXPECT_EQ(lineOf(*reader), back);
            EXPECT_EQ(err.str(), "");
          }};
}

class SettingsLine : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, WritesAndReadsBack) { GetParam().check(); }

AxesLabelsToggles toggles(char const* s) { return AxesLabelsToggles{std::string(s)}; }

// Start values such as 1.0 or Family::Slow differ from the written ones, so a reader that did
// nothing would fail. Where `back` differs from `line`, reading loses something: text stops at the
// first blank ("two words" gives "two"). A short flag string fills from the right: "1" for two
// flags is written as "01".
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, SettingsLine,
    testing::Values(
        lineCase<double>("DoubleSixDigits", "Step", 0.000123456789, "Step: 0.000123457\n", 1.0,
                         "Step: 0.000123457\n"),
        lineCase<double>("DoubleSmall", "Tol", 1e-8, "Tol: 1e-08\n", 1.0, "Tol: 1e-08\n"),
        lineCase<double>("DoubleWhole", "N", 25.0, "N: 25\n", 1.0, "N: 25\n"),
        lineCase<double>("DoubleLarge", "Big", 1.23456789e8, "Big: 1.23457e+08\n", 1.0,
                         "Big: 1.23457e+08\n"),
        lineCase<unsigned int>("UnsignedInt", "Count", 4000000000u, "Count: 4000000000\n", 3u,
                               "Count: 4000000000\n"),
        lineCase<unsigned long>("UnsignedLong", "Steps", 12345678901ul, "Steps: 12345678901\n",
                                7ul, "Steps: 12345678901\n"),
        lineCase<bool>("BoolTrue", "Save Curtain", true, "Save Curtain: 1\n", false,
                       "Save Curtain: 1\n"),
        lineCase<bool>("BoolFalse", "Save Curtain", false, "Save Curtain: 0\n", true,
                       "Save Curtain: 0\n"),
        lineCase<std::string>("TextFirstWord", "Label", std::string("two words"),
                              "Label: two words\n", std::string("old"), "Label: two\n"),
        lineCase<std::string>("TextEmpty", "Label", std::string(), "Label: \n",
                              std::string("kept"), "Label: kept\n"),
        lineCase<Family>("EnumWithPrefix", "Left ", Family::Fast, "Left Family: Fast\n",
                         Family::Slow, "Left Family: Fast\n"),
        lineCase<Sense>("EnumPlaceholder", "", Sense::Unrecognized, "Sense: Unrecognized\n",
                        Sense::Forward, "Sense: Unrecognized\n"),
        lineCase<SignsChoice>("EnumPunctuation", "", SignsChoice::MinusMinus,
                              "Signs Choice: --\n", SignsChoice::All, "Signs Choice: --\n"),
        lineCase<OutputStyle>("EnumOutputStyle", "", OutputStyle::MatlabProgram,
                              "Output Style: MatlabProgram\n", OutputStyle::Internal,
                              "Output Style: MatlabProgram\n"),
        lineCase<AxesLabelsToggles>("SixFlags", "Axes", toggles("000001"), "Axes: 000001\n",
                                    toggles("111111"), "Axes: 000001\n"),
        lineCase<CurveAttributes>("FiveFlags", "Hugoniot Attributes",
                                  CurveAttributes{std::string("10110")},
                                  "Hugoniot Attributes: 10110\n", CurveAttributes{},
                                  "Hugoniot Attributes: 10110\n"),
        lineCase<SpeedDisplayChoices>("ThreeFlags", "Speed Display Choices",
                                      SpeedDisplayChoices{std::string("010")},
                                      "Speed Display Choices: 010\n", SpeedDisplayChoices{},
                                      "Speed Display Choices: 010\n"),
        lineCase<AdmissCriteriaEnabled>("TwoFlags", "Admissibility Criteria",
                                        AdmissCriteriaEnabled{std::string("1")},
                                        "Admissibility Criteria: 01\n", AdmissCriteriaEnabled{},
                                        "Admissibility Criteria: 01\n"),
        lineCase<SettingVector2>("Vector2", "Current State", VecMat::makeVector(0.1, 0.2),
                                 "Current State: 0.1 0.2\n", VecMat::makeVector(0.0, 0.0),
                                 "Current State: 0.1 0.2\n"),
        lineCase<SettingVector3>("Vector3SixDigits", "Reference", VecMat::makeVector(1.0, -2.5, 0.123456789),
                                 "Reference: 1 -2.5 0.123457\n", VecMat::makeVector(0.0, 0.0, 0.0),
                                 "Reference: 1 -2.5 0.123457\n")),
    [](testing::TestParamInfo<LineCase> const& info) { return info.param.label; });

// Reading the values part of a line into a setting of two values 10 and 20
// (or one value 10): what the values are afterwards.
struct ExtractCase {
  std::string label;
  // How many values the setting views, from 0 to 2; with 1 the line carries no count.
  std::size_t size;
  std::string text;
  // All values after the read, including those the line did not reach, so its length equals
  // `size`.
  std::vector<double> expected;
};

void PrintTo(ExtractCase const& c, std::ostream* os) { *os << c.label; }

class MultiValueExtract : public testing::TestWithParam<ExtractCase> {};

TEST_P(MultiValueExtract, FollowsTheCount) {
  ExtractCase const& c = GetParam();
  std::vector<double> values{10, 20};
  // Cuts from the end: size 1 leaves {10} and size 0 leaves nothing.
  values.resize(c.size);
  Notifier<double> n("Pair", std::span<double>(values), {"a", "b"});
  std::istringstream is(c.text);
  // Keeps the warnings of cases such as "abc" out of the test output; their text is not checked
  // here.
  StreamCapture err(std::cerr);
  n.extract(is);
  EXPECT_EQ(values, c.expected);
}

// With two values the first number is a count, capped by the size: "3 1 2 3" stores 1 and 2 and
// drops the 3. With one value there is no count, so "1 5.0" stores 1. A number that fails to parse
// becomes 0 and ends the reading: "2 x 4" gives {0, 20}, and the 4 is never reached. A line that
// merely runs out leaves the remaining values alone: "2 5" gives {5, 20}.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiValueExtract,
    testing::Values(ExtractCase{"CountAboveSize", 2, "3 1 2 3", {1, 2}},
                    ExtractCase{"CountBelowSize", 2, "1 7", {7, 20}},
                    ExtractCase{"CountEqualSize", 2, "2 1.5 2.5", {1.5, 2.5}},
                    ExtractCase{"NoCount", 2, "abc", {10, 20}},
                    ExtractCase{"Empty", 2, "", {10, 20}},
                    ExtractCase{"FewerValues", 2, "2 5", {5, 20}},
                    ExtractCase{"OneValueReadsNoCount", 1, "1 5.0", {1}},
                    ExtractCase{"OneValueEmpty", 1, "", {10}},
                    ExtractCase{"NumberFailsToZero", 2, "2 x 4", {0, 20}},
                    ExtractCase{"NoValues", 0, "2 1 2", {}}),
    [](testing::TestParamInfo<ExtractCase> const& info) { return info.param.label; });

// The count is written for two values and for none, but not for a single one, which matches how
// extract reads them.
TEST(Notifier, LineOfSeveralAndOfNoValues) {
  std::vector<unsigned long> values{25, 25};
  Notifier<unsigned long> n("Rarefaction Flow Resol.", std::span<unsigned long>(values),
                            {"x", "y"}, 2, 256);
  EXPECT_EQ(lineOf(n), "Rarefaction Flow Resol.: 2 25 25\n");
  std::vector<Family> families{Family::Slow, Family::Transitional};
  Notifier<Family> f(std::span<Family>(families), {"l", "r"}, "Both ");
  EXPECT_EQ(lineOf(f), "Both Family: 2 Slow Transitional\n");
  Notifier<double> none("Empty", std::span<double>(), {});
  EXPECT_EQ(lineOf(none), "Empty: 0\n");
  std::istringstream is("2 1 2");
  none.extract(is);
  // tellg returns -1 on a failed stream, so 0 also shows that the call set no error.
  EXPECT_EQ(is.tellg(), 0);  // not even the count is read
}

TEST(Notifier, StreamFormatApplies) {
  double v = 0.5;
  Notifier<double> n("X", v);
  std::ostringstream os;
  // insert keeps the caller's precision and flags, so two fixed decimals turn 0.5 into "0.50".
  os.precision(2);
  os << std::fixed;
  n.insert(os);
  EXPECT_EQ(os.str(), "X: 0.50\n");
}

TEST(Notifier, EnumValueOutOfTableThrows) {
  // 7 lies beyond the name table of Sense, and insert must throw instead of writing a line without
  // a valid name.
  auto s = static_cast<Sense>(7);
  Notifier<Sense> n(s, "");
  std::ostringstream os;
  EXPECT_THROW(n.insert(os), std::out_of_range);
}

TEST(Notifier, NamesElementNamesAndBounds) {
  double d = 1;
  unsigned long u = 1;
  bool b = false;
  std::string t;
  CalcMode m = CalcMode::General;
  Family f = Family::Slow;
  Notifier<double> nd("D", d);
  Notifier<unsigned long> nu("U", u, 3, 9);
  Notifier<bool> nb("B", b, false, true);
  Notifier<std::string> nt("T", t);
  Notifier<CalcMode> nm(m, "");
  Notifier<Family> nf(f, "Left ");

  EXPECT_EQ(nd.elementNames_, std::vector<std::string>{"D"});
  EXPECT_EQ(nu.elementNames_, std::vector<std::string>{"U"});
  EXPECT_EQ(nb.elementNames_, std::vector<std::string>{"B"});
  // Text differs from the other one-value settings, which use their own name as the single element
  // name.
  EXPECT_TRUE(nt.elementNames_.empty());
  EXPECT_EQ(nm.name_, "Calculation Mode");
  EXPECT_EQ(nm.elementNames_, std::vector<std::string>{"Calculation Mode"});
  EXPECT_EQ(nf.name_, "Left Family");
  EXPECT_EQ(nf.elementNames_, std::vector<std::string>{"Left Family"});

  // This is the smallest positive normal double, not the most negative one. It does not limit what
  // is read: a double setting accepts 0.
  EXPECT_EQ(nd.lower_, 2.2250738585072014e-308);
  EXPECT_EQ(nd.upper_, 1.7976931348623157e+308);
  EXPECT_EQ(nu.lower_, 3u);
  EXPECT_EQ(nu.upper_, 9u);
  // Both bounds are the same enumerator, so they do not describe the range of CalcMode.
  EXPECT_EQ(nm.lower_, CalcMode::General);
  EXPECT_EQ(nm.upper_, CalcMode::General);
  EXPECT_EQ(nt.lower_, "");

  std::vector<CurveAttributes> attrs(1, CurveAttributes{std::string("00000")});
  Notifier<CurveAttributes> na("Transitional Attributes", std::span<CurveAttributes>(attrs),
                               {"Color", "Arrow", "Line"});
  EXPECT_EQ(na.lower_, CurveAttributes{});
  EXPECT_EQ(na.upper_.to_string(), "11111");
  // Names are kept as given, here three for a single value, so their number need not equal size_.
  EXPECT_EQ(na.elementNames_.size(), 3u);

  EXPECT_EQ(nf.search_string(), "Left Family");
  EXPECT_EQ(nf.publisherId(), "Notifier of Left Family");
  EXPECT_EQ(nd.size_, 1u);
}

// A subscriber that counts what it receives.
class Counter : public Subscriber {
public:
  void receive(Publisher&) override { ++count_; }
  int count_ = 0;
};

TEST(Notifier, CopyViewsTheSameValuesAndKeepsSubscribers) {
  Family f = Family::Slow;
  Notifier<Family> original(f, "");
  Counter c;
  c.subscribe(original);
  // Copied after the subscription, so the copy carries the subscriber with it. Both settings view
  // f, which must outlive them.
  Notifier<Family> copy(original);
  f = Family::Fast;
  EXPECT_EQ(lineOf(copy), "Family: Fast\n");
  copy.notify();
  // One notification through the copy reaches the counter once, although it subscribed only to the
  // original.
  EXPECT_EQ(c.count_, 1);
  copy.values_[0] = Family::Transitional;
  EXPECT_EQ(f, Family::Transitional);
}

TEST(Notifier, StreamOperatorsCallInsertAndExtract) {
  unsigned int v = 1;
  Notifier<unsigned int> n("V", v, 0, 10);
  // Only the value, without "V: ": extraction expects the name to be consumed already, while
  // insertion writes the whole line.
  std::istringstream is("7");
  is >> static_cast<Extractable&>(n);
  EXPECT_EQ(v, 7u);
  std::ostringstream os;
  os << n;
  EXPECT_EQ(os.str(), "V: 7\n");
}

TEST(Notifier, EmptyNameReadsBackOnlyAsItsNumber) {
  Side side = Side::Edge;
  Notifier<Side> n(side, "");
  EXPECT_EQ(lineOf(n), "Boundary Side: \n");
  // Moves away from Edge, so that an unchanged value and a read of Edge can be told apart.
  side = Side::GW;
  std::istringstream empty("");
  n.extract(empty);
  EXPECT_EQ(side, Side::GW);
  // A number selects the enumerator by value, the one way to reach Edge from text.
  std::istringstream number("4");
  n.extract(number);
  EXPECT_EQ(side, Side::Edge);
  // Names match regardless of case: "wo" finds "WO".
  std::istringstream name("wo");
  n.extract(name);
  EXPECT_EQ(side, Side::WO);
}

TEST(Notifier, ToolkitEnumerationWritesNameButJSONNumber) {
  toolkit::Width w = toolkit::Width::Thick;
  Notifier<toolkit::Width> n(w, "");
  EXPECT_EQ(lineOf(n), "LineWidth: Thick\n");
  nlohmann::json j;
  to_json(j, n);
  // JSON gets the value 2 where the settings line has the name "Thick", so the two outputs of one
  // setting differ in form.
  EXPECT_EQ(j.dump(), "2");
  std::istringstream is("fat");
  n.extract(is);
  EXPECT_EQ(w, toolkit::Width::Fat);
}

}  // namespace
